/*
 * Runs a zoo with a food stall, a souvenir shop and a bathroom for half an hour of game time and
 * compares two separate accounts of it. One is tallied here by watching every group step by step;
 * the other is what the finance manager, the shops and the score manager recorded. Amounts booked
 * before the gate opens are read first and subtracted later, so building costs do not disturb the
 * comparison. The visits vary, so activity is checked with lower bounds but money against the
 * tallies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <type_traits>
#include <vector>

#include "buildings/building.h"
#include "peeps/score_manager.h"
#include "peeps/shops_zoo_scene.h"
#include "services/finance_manager.h"
#include "services/time_manager.h"

namespace zoo::testing {
namespace {

using PAY_IN = IdRefs::PAYMENT_ADD_TYPES;
using PAY_OUT = IdRefs::PAYMENT_REMOVE_TYPES;

class ShopsScenario : public ShopsZooScene {
  protected:
    // The tally multiplies by this price, so the gate has to charge the same throughout the run.
    static constexpr double kEntrancePrice = 10.0;
    static constexpr double kPlayedSeconds = 30 * 60.0;

    // Each step: the guest count is those inside; who sits, who uses the toilet; each group's entrance and
    // purchases are noted when it leaves, or at the end for those still about.
    void play_watched(double seconds) {
        for (double played = 0.0; played < seconds; played += engine::GameClock::kStepSeconds) {
            play(engine::GameClock::kStepSeconds);
            int inside = 0;
            for (const auto& group : peeps().peep_groups()) {
                // Groups are watched before the set-up check, so that one leaving early is still
                // noticed.
                watch(*group);
                // A group not yet set up has no member count to read and is not among the guests.
                if (!group->is_initialized()) continue;
                inside += *group->peep_count;
                if (group->group_state == group_states::RESTING) rested.insert(group->id);
                if (group->group_state == group_states::USING_TOILET) used_toilet.insert(group->id);
                if (group->holding_item) ate.insert(group->id);
            }
            ASSERT_EQ(peeps().get_peep_count(), inside);
        }
        // Groups still here have not sent their leaving signal, so this adds them once and counts
        // none twice.
        for (const auto& group : peeps().peep_groups())
            if (group->is_initialized()) note_spending(*group);
    }
    void watch(PeepGroup& group) {
        // The insert fails for an id already seen, which keeps a group from being connected, and
        // its spending noted, more than once.
        if (!watched_.insert(group.id).second) return;
        connections_.push_back(group.peep_group_left.connect([this](PeepGroup& left) {
            note_spending(left);
            // A group that never got in leaves no review, so there is nothing to compare.
            if (!left.has_entered_zoo) return;
            ++left_with_review;
            // This holds only if the group's review is stored before this handler runs.
            EXPECT_EQ(score_manager().review_list().back().review_elements, left.review().ordered_elements())
                << "the group's own review is the newest";
        }));
    }
    void note_spending(const PeepGroup& group) {
        // Entrance is paid per member and each product is bought for every member: a group of 3
        // with two different products adds 30.0 and 3 units of each.
        if (group.has_entered_zoo) entrances += kEntrancePrice * *group.peep_count;
        for (const product_resource* bought : group.peep_group_inventory)
            units_sold[bought->id] += *group.peep_count;
    }

    // Over every month's record, the current one too.
    template <typename PaymentType>
    static double booked(PaymentType type) {
        double sum = 0.0;
        for (const MonthRecord& month : months()) {
            const double* amount = nullptr;
            // Income and expenditures are keyed by different enums, so only the lookup that fits
            // the type is compiled.
            if constexpr (std::is_same_v<PaymentType, PAY_IN>) {
                amount = month.income.find(type);
            } else {
                amount = month.expenditures.find(type);
            }
            // A month without such a payment has no entry, and find() gives null.
            if (amount) sum += *amount;
        }
        return sum;
    }
    static std::vector<MonthRecord> months() {
        // The finished months are copied, so adding the current one leaves the manager's own list
        // as it was.
        std::vector<MonthRecord> all = finance_manager().monthly_stats();
        all.push_back(finance_manager().current_month_stats());
        return all;
    }

    // Filled from the groups alone, never from the books, so that the two can be compared.
    double entrances = 0.0;
    std::map<PRODUCTS, int> units_sold;
    std::set<int> rested, used_toilet, ate;
    int left_with_review = 0;

  private:
    std::set<int> watched_;
    std::vector<engine::Connection> connections_;
};

TEST_F(ShopsScenario, GroupsEatSitUseTheToiletBuyAndLeaveAndTheBooksAgree) {
    enter(false);
    build_zoo();
    build_shops();
    ScoreManager& score = score_manager();
    score.calculate_animal_rating();
    // Species 60 + 140 + 275, animals a tenth of 4 x 60 + 3 x 140 + 2 x 275; the vacant lot's ratio 0.5 and
    // five stars' 1.25.
    EXPECT_EQ(score.animal_rating, 596);
    // The rating is 475 + 121 = 596, and 596 x 0.5 x 1.25 = 372.5 is cut to 372.
    EXPECT_EQ(score.zoo_attractiveness, 372);

    // Every cost booked so far is left out: only what the visits and months bring counts.
    const double entrance_before = booked(PAY_IN::ENTRANCE);
    const double food_before = booked(PAY_IN::FOOD_PRODUCT);
    const double souvenirs_before = booked(PAY_IN::SOUVENIR_PRODUCT);
    const double restock_before = booked(PAY_OUT::RESTOCK);
    const double shop_upkeep_before = booked(PAY_OUT::SHOP_MAINTENANCE);
    const double facility_upkeep_before = booked(PAY_OUT::FACILITY_MAINTENANCE);
    // Copied now because each offer's current stock changes with sales and restocking.
    std::map<PRODUCTS, int> stock_at_start;
    for (const Building* shop : {stall, souvenirs})
        for (const ProductOffer& offer : shop->available_products())
            stock_at_start[offer.product->id] = offer.current_stock;
    int months_passed = 0;
    const engine::Connection month_counter = time_manager().on_pass_month.connect([&] { ++months_passed; });
    // The price and the gate come after the starting amounts are read, so no visit can fall into
    // them.
    zoo_manager().update_entrance_price(kEntrancePrice);
    zoo_manager().zoo_entrance_open = true;

    play_watched(kPlayedSeconds);

    EXPECT_GE(months_passed, 14);
    EXPECT_GT(left_with_review, 10);
    EXPECT_FALSE(ate.empty());
    EXPECT_FALSE(rested.empty());
    EXPECT_FALSE(used_toilet.empty());
    EXPECT_GT(units_sold[PRODUCTS::STICKERS] + units_sold[PRODUCTS::TSHIRT], 0) << "souvenirs were bought";

    EXPECT_DOUBLE_EQ(booked(PAY_IN::ENTRANCE) - entrance_before, entrances);
    double food = 0.0;
    double souvenir_money = 0.0;
    double restocked = 0.0;
    double upkeep = 0.0;
    // Each shop's sales are added up on their own and then go to food or souvenirs, while
    // restocking and upkeep are summed over both shops.
    for (const Building* shop : {stall, souvenirs}) {
        double sales = 0.0;
        for (const ProductOffer& offer : shop->available_products()) {
            const product_resource& product = *offer.product;
            const int sold = units_sold[product.id];
            const ProductStats& stats = shop->shop_product_data().at(product.id);
            EXPECT_EQ(stats.lifetime.sell_count, sold) << IdRefs::name_of(product.id);
            // Multiplying all units by the current price relies on prices staying the same during
            // the run.
            EXPECT_DOUBLE_EQ(stats.lifetime.value, sold * offer.current_price) << IdRefs::name_of(product.id);
            sales += sold * offer.current_price;
            // What was sold and what stands now was bought in, beyond the stock at the start.
            restocked += (sold + offer.current_stock - stock_at_start[product.id]) * product.stock_cost;
            // Every product on offer costs its maintenance once a month, whether it sold or not.
            upkeep += months_passed * product.maintenance;
        }
        EXPECT_DOUBLE_EQ(shop->shop_earning_data().lifetime, sales);
        (shop == stall ? food : souvenir_money) = sales;
    }
    EXPECT_DOUBLE_EQ(booked(PAY_IN::FOOD_PRODUCT) - food_before, food);
    EXPECT_DOUBLE_EQ(booked(PAY_IN::SOUVENIR_PRODUCT) - souvenirs_before, souvenir_money);
    // Sums of many bookings may round differently from one product, hence the small tolerance.
    // With 20 in stock at the start, 50 sold and 10 left, 40 units were bought in.
    EXPECT_NEAR(booked(PAY_OUT::RESTOCK) - restock_before, restocked, 1e-6);
    EXPECT_NEAR(booked(PAY_OUT::SHOP_MAINTENANCE) - shop_upkeep_before, upkeep, 1e-6);
    EXPECT_NEAR(booked(PAY_OUT::FACILITY_MAINTENANCE) - facility_upkeep_before,
                months_passed * bathroom->building_res->base_maintenance, 1e-6);
    EXPECT_EQ(zoo_manager().peep_count(), peeps().get_peep_count());

    // The star score is the mean of the kept reviews, and the attractiveness follows it.
    double stars = 0.0;
    for (const Review& review : score.review_list()) stars += review.star_score;
    // Has to stop the test before the division below when there are no reviews.
    ASSERT_FALSE(score.review_list().empty());
    EXPECT_DOUBLE_EQ(score.star_score(), stars / static_cast<double>(score.review_list().size()));
    // The 0.5 holds while the zoo is still at the vacant lot level. With a rating of 596 and a
    // mean of 4.0 this gives 298.
    EXPECT_EQ(score.zoo_attractiveness,
              static_cast<int>(score.zoo_rating * 0.5 * std::clamp(score.star_score(), 0.25, 5.0) * 0.25));
}

}  // namespace
}  // namespace zoo::testing
