/*
 * Follows a shop through selling, restocking, the turn of the month, visitor feedback and saving,
 * using the game's real building and product records. Expected sums are worked out from those
 * records, so they hold when the content is rebalanced. The helpers put up a building and sell it
 * down to a chosen stock, and most money checks compare a figure before and after one action,
 * because setting up a stall already books income and expenses. The two last tests go wider: one
 * builds each kind in each facing, the other feeds damaged data back in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/building.h"
#include "buildings/building_manager.h"
#include "core/content_manager.h"
#include "services/finance_manager.h"
#include "services/time_manager.h"
#include "world/tile_map_ref.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using IdRefs::BUILDINGS;
using IdRefs::DIRECTIONS;
using IdRefs::PRODUCTS;
using PAY_IN = IdRefs::PAYMENT_ADD_TYPES;
using PAY_OUT = IdRefs::PAYMENT_REMOVE_TYPES;

const product_resource& product(PRODUCTS id) { return *content_manager().products.find(id); }

const building_resource& record(BUILDINGS id) {
    // The records are spread over five lists, so each is searched in turn and the first match
    // wins.
    for (const auto* list :
         {&content_manager().eateries, &content_manager().restaurants, &content_manager().services,
          &content_manager().shops, &content_manager().administration}) {
        if (const building_resource* found = list->find(id)) return *found;
    }
    // Throwing fails the test at once, where a reference to nothing could not be returned.
    throw std::runtime_error("no building record");
}

class ShopBuildingTest : public testing::WorldFixture {
  protected:
    Building& build(BUILDINGS id, engine::Cell start = {10, 10}, DIRECTIONS facing = DIRECTIONS::E) {
        Building* building = manager.build_building(&record(id), start, facing);
        EXPECT_NE(building, nullptr);
        return *building;
    }
    // A new offer starts at full stock, so the wanted level is reached by selling the rest. Auto
    // restock has to be off first, or the stall would fill up again as soon as it fell below ten.
    // These sales count in the stall's figures: its sell count is already max_stock - stock when a
    // test gets it.
    Building& ice_cream_stall_with_cones(int stock) {
        Building& stall = build(BUILDINGS::ICE_CREAM_STALL);
        stall.add_product(product(PRODUCTS::ICE_CREAM_CONE));
        stall.toggle_auto_restock(PRODUCTS::ICE_CREAM_CONE, false);
        sell(stall, PRODUCTS::ICE_CREAM_CONE, product(PRODUCTS::ICE_CREAM_CONE).max_stock - stock);
        return stall;
    }
    static void sell(Building& building, PRODUCTS id, int units) {
        // Sells singly, as each sale is then a group of one that needs just one unit in stock. A
        // failed assertion leaves only this helper, not the test that called it.
        for (; units > 0; --units) ASSERT_TRUE(building.buy(id, 1));
    }
    static int stock(const Building& building, PRODUCTS id) { return building.find_offer(id)->current_stock; }
    static double booked_out(PAY_OUT type) {
        // A type that has had no payment this month has no entry, which counts as zero.
        const double* paid = finance_manager().current_month_stats().expenditures.find(type);
        return paid ? *paid : 0.0;
    }
    static double booked_in(PAY_IN type) {
        const double* paid = finance_manager().current_month_stats().income.find(type);
        return paid ? *paid : 0.0;
    }

    BuildingManager manager{*path_manager};
};

TEST_F(ShopBuildingTest, AGroupBuysForEveryMemberOrNotAtAll) {
    Building& stall = ice_cream_stall_with_cones(3);
    const double earned = stall.shop_earning_data().lifetime;
    // Four are asked for and three are there: the sale is refused as a whole, with no part sale,
    // no change in stock and no income.
    EXPECT_FALSE(stall.buy(PRODUCTS::ICE_CREAM_CONE, 4));
    EXPECT_EQ(stock(stall, PRODUCTS::ICE_CREAM_CONE), 3);
    EXPECT_DOUBLE_EQ(stall.shop_earning_data().lifetime, earned);

    stall.update_product_price(PRODUCTS::ICE_CREAM_CONE, 4.0);
    const double income = booked_in(PAY_IN::FOOD_PRODUCT);
    EXPECT_TRUE(stall.buy(PRODUCTS::ICE_CREAM_CONE, 3));
    EXPECT_EQ(stock(stall, PRODUCTS::ICE_CREAM_CONE), 0);
    // Three cones at the new price of 4.0 make 12, booked both in the zoo's finances and in the
    // stall's own earnings.
    EXPECT_DOUBLE_EQ(booked_in(PAY_IN::FOOD_PRODUCT) - income, 12.0);
    EXPECT_DOUBLE_EQ(stall.shop_earning_data().lifetime - earned, 12.0);
    const ProductStats& stats = stall.shop_product_data().at(PRODUCTS::ICE_CREAM_CONE);
    // The helper sold max_stock - 3 and the group took the last 3, so the count equals a full
    // stock. The refused group of four adds nothing.
    EXPECT_DOUBLE_EQ(stats.current_month.sell_count, product(PRODUCTS::ICE_CREAM_CONE).max_stock);
    EXPECT_FALSE(stall.buy(PRODUCTS::ICE_CREAM_CONE, 1)) << "without restocking the stock runs out";
    EXPECT_FALSE(stall.buy(PRODUCTS::MILK_SHAKE, 1)) << "not on offer";
}

TEST_F(ShopBuildingTest, AutoRestockRefillsBelowTenAndChargesOnlyWhatIsMissing) {
    const product_resource& cone = product(PRODUCTS::ICE_CREAM_CONE);
    Building& stall = build(BUILDINGS::ICE_CREAM_STALL);
    const double before_offer = money();
    stall.add_product(cone);
    EXPECT_DOUBLE_EQ(before_offer - money(), cone.max_stock * cone.stock_cost) << "a new offer is stocked";
    EXPECT_DOUBLE_EQ(stall.find_offer(PRODUCTS::ICE_CREAM_CONE)->current_price, cone.base_sell_value);

    // Stops right at the limit: with ten left, restocking must not have started yet.
    sell(stall, PRODUCTS::ICE_CREAM_CONE, cone.max_stock - 10);
    EXPECT_EQ(stock(stall, PRODUCTS::ICE_CREAM_CONE), 10) << "ten left is not below ten";
    const double restocks = booked_out(PAY_OUT::RESTOCK);
    // This sale leaves nine, which sets off the refill within the same call. Only max_stock - 9
    // units are paid for, not a whole new stock.
    ASSERT_TRUE(stall.buy(PRODUCTS::ICE_CREAM_CONE, 1));
    EXPECT_EQ(stock(stall, PRODUCTS::ICE_CREAM_CONE), cone.max_stock);
    EXPECT_DOUBLE_EQ(booked_out(PAY_OUT::RESTOCK) - restocks, (cone.max_stock - 9) * cone.stock_cost);

    const double full = money();
    stall.replenish_item_stock(PRODUCTS::ICE_CREAM_CONE);
    EXPECT_DOUBLE_EQ(money(), full) << "a full offer restocks for nothing";
}

TEST_F(ShopBuildingTest, OffersKeepTheRecordsOrderAndPricesStayWithinRange) {
    Building& stall = build(BUILDINGS::ICE_CREAM_STALL);
    // Added in the opposite order to the record, so finding the cone in first place shows that the
    // order of adding does not matter.
    stall.add_product(product(PRODUCTS::MILK_SHAKE));
    stall.add_product(product(PRODUCTS::ICE_CREAM_CONE));
    ASSERT_EQ(stall.available_products().size(), 2u);
    EXPECT_EQ(stall.available_products()[0].product->id, PRODUCTS::ICE_CREAM_CONE);
    // Prices are held between 0 and 50: 60 becomes 50, -1 becomes 0, and 2.4 is kept as it is.
    for (const auto& [asked, kept] :
         std::vector<std::pair<double, double>>{{60.0, 50.0}, {-1.0, 0.0}, {2.4, 2.4}}) {
        stall.update_product_price(PRODUCTS::MILK_SHAKE, asked);
        EXPECT_DOUBLE_EQ(stall.find_offer(PRODUCTS::MILK_SHAKE)->current_price, kept) << asked;
    }
    stall.remove_product(PRODUCTS::MILK_SHAKE);
    EXPECT_EQ(stall.find_offer(PRODUCTS::MILK_SHAKE), nullptr);
    // Taking a product off the offer drops its statistics too, unlike restoring saved data that
    // lacks the offer.
    EXPECT_FALSE(stall.shop_product_data().contains(PRODUCTS::MILK_SHAKE));
}

TEST_F(ShopBuildingTest, TheMonthRollsTheFiguresAndPaysTheUpkeep) {
    Building& stall = ice_cream_stall_with_cones(20);
    Building& toilet = build(BUILDINGS::SMALL_BATHROOM, {14, 10});
    // Read before the month turns; it holds the earnings from the cones the helper sold.
    const double sold = stall.shop_earning_data().current_month;
    const double balance = money();
    // Called directly, so the month turns without playing through its days and nothing else moves
    // the balance in between.
    time_manager().on_pass_month();

    const double maintenance = product(PRODUCTS::ICE_CREAM_CONE).maintenance;
    EXPECT_DOUBLE_EQ(balance - money(), maintenance + toilet.building_res->base_maintenance)
        << "the eatery pays its products, the toilet its facility";
    EXPECT_DOUBLE_EQ(stall.shop_earning_data().previous_month, sold);
    EXPECT_DOUBLE_EQ(stall.shop_earning_data().current_month, 0.0);
    // The new month already carries the upkeep, so the figures must roll over first and the charge
    // come after. The other way round, it would land in the previous month.
    EXPECT_DOUBLE_EQ(stall.shop_expenditure_data().current_month, maintenance);
    const ProductStats& stats = stall.shop_product_data().at(PRODUCTS::ICE_CREAM_CONE);
    // Compares the whole period, so a sale count or income left over from the old month would fail
    // here too.
    EXPECT_EQ(stats.current_month, (ProductPeriod{.maintenance_expenditure = maintenance}));
    EXPECT_DOUBLE_EQ(stats.previous_month.sell_count, product(PRODUCTS::ICE_CREAM_CONE).max_stock - 20);
    // The toilet's upkeep leaves the zoo's balance but is not entered in the building's own
    // figures.
    EXPECT_DOUBLE_EQ(toilet.shop_expenditure_data().current_month, 0.0);
}

TEST_F(ShopBuildingTest, SouvenirSalesAreBookedAsSouvenirs) {
    Building& stall = build(BUILDINGS::SOURVENIR_STALL);
    stall.add_product(product(PRODUCTS::STICKERS));
    const double before = booked_in(PAY_IN::SOUVENIR_PRODUCT);
    ASSERT_TRUE(stall.buy(PRODUCTS::STICKERS, 2));
    // The price was never changed, so two packs sell at the record's base value.
    EXPECT_DOUBLE_EQ(booked_in(PAY_IN::SOUVENIR_PRODUCT) - before,
                     2 * product(PRODUCTS::STICKERS).base_sell_value);
}

TEST_F(ShopBuildingTest, FeedbackKeepsTheNewestHundredAndOne) {
    Building& stall = build(BUILDINGS::ICE_CREAM_STALL);
    stall.add_peep_modifier(IdRefs::PEEP_THOUGHTS::EMPTY_SHOP);
    // With the first thought this makes 102 entries, one more than is kept. The front is the
    // oldest, so finding TOO_EXPENSIVE there shows that the EMPTY_SHOP thought was the one
    // dropped.
    for (int i = 0; i < 101; ++i) stall.add_peep_modifier(IdRefs::PEEP_THOUGHTS::TOO_EXPENSIVE);
    EXPECT_EQ(stall.peep_thoughts().size(), Building::kFeedbackKept);
    EXPECT_EQ(stall.peep_thoughts().front(), IdRefs::PEEP_THOUGHTS::TOO_EXPENSIVE);
}

TEST_F(ShopBuildingTest, EveryKindHasEntrancesAndSaleSpotsOnItsFloor) {
    // Enough money for the whole catalogue, so that no placement is refused for want of funds.
    finance_manager().add_to_balance(1e6);
    int built = 0;
    for (const auto* list :
         {&content_manager().eateries, &content_manager().restaurants, &content_manager().services,
          &content_manager().shops, &content_manager().administration}) {
        for (const building_resource& res : *list) {
            for (const DIRECTIONS facing : res.possible_directions) {
                SCOPED_TRACE(res.name + " facing " + std::string(IdRefs::name_of(facing)));
                // Lays the buildings out in rows of twelve, six cells apart, so they do not get in
                // each other's way. Building number 13 goes to column 1 of row 1, at {-30, -30}.
                Building* building =
                    manager.build_building(&res, {-36 + 6 * (built % 12), -36 + 6 * (built / 12)}, facing);
                ++built;
                ASSERT_NE(building, nullptr);
                for (const auto* spots : {&building->enter_positions(), &building->sell_positions()}) {
                    ASSERT_FALSE(spots->empty());
                    for (const engine::Vec2 spot : *spots) {
                        // Entrances and sale spots are world positions, so each is turned into a
                        // cell and looked for in the footprint. A spot off the floor would send
                        // visitors to a place outside the building.
                        EXPECT_NE(
                            std::ranges::find(building->used_coordinates, TileMapRef::position_to_cell(spot)),
                            building->used_coordinates.end());
                    }
                }
            }
        }
    }
}

TEST_F(ShopBuildingTest, SavedShopDataComesBackHeldWithinItsLimits) {
    Building& stall = ice_cream_stall_with_cones(20);
    stall.update_product_price(PRODUCTS::ICE_CREAM_CONE, 2.4);
    const engine::Json saved = stall.shop_data();
    Building& copy = build(BUILDINGS::ICE_CREAM_STALL, {14, 10});
    // The copy has no offers of its own, so whatever it holds afterwards comes from the saved
    // block.
    copy.restore_data(saved);
    EXPECT_EQ(copy.shop_data(), saved);

    // Works on a copy, so that the intact block can still lend its parts below.
    engine::Json damaged = saved;
    engine::Json& cone = damaged["product_data"]["products"]["0"];
    cone["current_stock"] = 1000;
    cone["current_price"] = -3.0;
    // A well-formed offer for a product this stall's record does not list; it must be dropped,
    // leaving the cone as the only offer.
    damaged["product_data"]["products"]["3"] = {{"product_id", 3}, {"current_stock", 5}};  // not sold here
    // Borrows the cone's figures so that the entry is valid in form and only its product is out of
    // place.
    damaged["shop_stats"]["shop_product_stats"]["3"] = saved["shop_stats"]["shop_product_stats"]["0"];
    copy.restore_data(damaged);
    ASSERT_EQ(copy.available_products().size(), 1u);
    // The stock of 1000 is cut to the product's maximum, and the price of -3 is raised to 0.
    EXPECT_EQ(stock(copy, PRODUCTS::ICE_CREAM_CONE), product(PRODUCTS::ICE_CREAM_CONE).max_stock);
    EXPECT_DOUBLE_EQ(copy.find_offer(PRODUCTS::ICE_CREAM_CONE)->current_price, 0.0);
    EXPECT_TRUE(copy.shop_product_data().contains(PRODUCTS::PROFITEROLE)) << "statistics stay";

    // A string where an object belongs. The single offer from the restore before must still be
    // there, not be cleared away.
    copy.restore_data(engine::Json("not a shop"));
    EXPECT_EQ(copy.available_products().size(), 1u) << "a bad block changes nothing";
}

}  // namespace
}  // namespace zoo
