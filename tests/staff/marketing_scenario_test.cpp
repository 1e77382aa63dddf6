/*
 * Plays one zoo with two social-media studios through thirteen month turns and checks what their
 * marketing campaigns cost, add to the zoo rating and change in new visitor groups. Signal
 * listeners collect payments, notices, staff reviews and photos while the game is stepped half a
 * second at a time, and a snapshot is taken at each month's turn. After the loop the snapshots are
 * compared with figures worked out by hand. A save made after the fifth turn is then loaded into a
 * second run, where the month is turned directly to show that the remaining payments and the end
 * of the campaigns come out the same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "peeps/peep_group.h"
#include "peeps/score_manager.h"
#include "persistence/save_manager.h"
#include "services/finance_manager.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"
#include "staff/marketing/marketing_manager.h"
#include "staff/social_media_staff.h"
#include "staff/staff_manager.h"
#include "staff/staff_zoo_scene.h"
#include "world/enclosures/enclosure.h"

namespace zoo {
namespace {

using IdRefs::MARKETING_CAMPAIGNS;
using IdRefs::MARKETING_FOCUSES;
using IdRefs::PAYMENT_REMOVE_TYPES;
using IdRefs::STAFF_TYPES;
using States = IdRefs::SocialMediaStates;

// Both campaigns together: the test expects one booking of 470 a turn, not two smaller ones.
constexpr double kCampaignsMonthly = 470.0;  // a web ad campaign and pamphlets
constexpr double kStudioCost = 9000.0;
constexpr double kStudiosUpkeep = 2 * 300.0;
// Seconds of game time. Long enough for 13 month turns, for 8 posts at 250 s (the last at 2000)
// and for 5 posts at 400 s (the last at 2000 too).
constexpr double kPlayedFromHire = 2100.0;

const marketing_campaign_resource& reach(MARKETING_CAMPAIGNS id) {
    return *std::ranges::find(content_manager().marketing_campaigns, id, &marketing_campaign_resource::id);
}
const marketing_focus_resource& focus(MARKETING_FOCUSES id) {
    return *std::ranges::find(content_manager().marketing_focuses, id, &marketing_focus_resource::id);
}
// Total booked under this type in the current month. A type without a booking has no entry, which
// counts as 0.
double spent(PAYMENT_REMOVE_TYPES type) {
    const double* paid = finance_manager().current_month_stats().expenditures.find(type);
    return paid ? *paid : 0.0;
}

// The campaign payments booked, one amount per booking.
class CampaignPayments {
  public:
    // The lambda holds `this`, so a watcher has to stay at the address where it was built.
    CampaignPayments() : watching_(finance_manager().current_month_changed.connect([this] { look(); })) {}
    std::vector<double> amounts;

  private:
    // Turns a running monthly total into single amounts by taking the difference from the last
    // total seen. A signal caused by another kind of expense leaves the total as it was and adds
    // nothing.
    void look() {
        const int month = finance_manager().current_month_stats().month;
        // Totals start again with the month. Without this reset a payment of 470 following one of
        // 470 in the previous month would give a difference of 0 and be missed.
        if (month != month_) booked_ = 0.0;
        month_ = month;
        const double booked = spent(PAYMENT_REMOVE_TYPES::MARKETING_CAMPAIGN);
        if (booked != booked_) amounts.push_back(booked - booked_);
        booked_ = booked;
    }
    // Month and total start from what is already booked, so earlier payments don't count as new.
    // Both are declared before the connection and are therefore set before the first signal can
    // arrive.
    int month_ = finance_manager().current_month_stats().month;
    double booked_ = spent(PAYMENT_REMOVE_TYPES::MARKETING_CAMPAIGN);
    engine::Connection watching_;
};

// Where the campaigns' end was told.
class CampaignNotices {
  public:
    CampaignNotices()
        : watching_(signal_bus().notification.connect([this](const std::string& text, engine::Vec2 at) {
              // Compared with the translated text, so other notifications are passed over whatever
              // the language.
              if (text == tr("NOTIFICATION_CAMPAIGN_ENDED")) places.push_back(at);
          })) {}
    std::vector<engine::Vec2> places;

  private:
    engine::Connection watching_;
};

// What new visitor groups drew: the shares of those asking for product levels 1 and 3, and of those
// preferring restaurants.
struct NewGroupDraws {
    double level_one = 0.0;
    double level_three = 0.0;
    double restaurants = 0.0;
};

// The shares a draw from `floor` to 100 gives: levels 1 up to 60, 3 from 86; restaurants from 70.
NewGroupDraws expected_draws(int product_floor, int restaurant_floor) {
    const auto share = [](int from, int to, int floor) {
        // Counts the whole numbers from the higher of `from` and `floor` up to `to`, out of the
        // 101 - floor that can be drawn. With floor 32, level 1 gets 32 to 60, 29 of 69 or 0.42,
        // and level 3 gets 86 to 100, 15 of 69 or 0.22. A floor thus shrinks the level 1 share and
        // raises the level 3 share.
        return static_cast<double>(to - std::max(from, floor) + 1) / (101 - floor);
    };
    return {share(0, PeepGroup::kLevelOneUpTo, product_floor),
            share(PeepGroup::kLevelTwoUpTo + 1, 100, product_floor),
            share(PeepGroup::kPrefersRestaurantsFrom, 100, restaurant_floor)};
}

// The staff zoo with the social-media studios A and B south of its path, and the month's figures read after
// every service has heard the month's turn.
class MarketingScenario : public testing::StaffZooScene {
  protected:
    static constexpr int kSampledGroups = 500;

    // The figures at one moment, copied by value so that turns can be compared after the loop.
    // Payments and notices are counts since the fixture was built, while upkeep is the current
    // month's total.
    struct Turn {
        double rating_increase;
        int product_chance;
        int restaurant_chance;
        int zoo_rating;
        int animal_rating;
        double upkeep;
        std::size_t campaigns;
        std::size_t payments;
        std::size_t notices;
    };

    MarketingScenario() {
        // Has to carry the two studios (18000), 13 campaign payments (6110) and 600 upkeep a
        // month, besides the staff.
        finance_manager().add_money(60000.0, IdRefs::PAYMENT_ADD_TYPES::GRANT);
        zoo_manager().toggle_zoo_entrance_open();  // visitors come
    }

    // A member of the studio hired from a new candidate with these skills.
    static Staff& hire(StaffStation& studio, double efficiency, double decision, double work_speed) {
        StaffData candidate;
        candidate.generate_new_staff(STAFF_TYPES::SOCIAL_MEDIA, 0);
        candidate.skill_task_efficiency = efficiency;
        candidate.skill_decision = decision;
        candidate.skill_task_speed = work_speed;
        signal_bus().hire_staff.emit(&candidate, &studio);
        return *staff_manager().find_staff(STAFF_TYPES::SOCIAL_MEDIA, studio.staff().back());
    }

    // kSampledGroups new groups made at the spawn point, gone once they have set up.
    NewGroupDraws sample_new_groups() {
        std::vector<PeepGroup*> groups;
        for (int i = 0; i < kSampledGroups; ++i)
            groups.push_back(main_->peep_manager.instantiate_peep_group());
        run_->play(PeepGroup::kSetUpSeconds + 0.05);
        NewGroupDraws shares;
        for (PeepGroup* group : groups) {
            // Adds a bool, 1 or 0, so the fields are counts until the division below turns them
            // into shares.
            shares.level_one += group->min_product_level == 1;
            shares.level_three += group->min_product_level == 3;
            shares.restaurants += group->prefers_restaurants;
            main_->peep_manager.on_peep_group_left(*group);
        }
        run_->play(0.1);
        for (double* share : {&shares.level_one, &shares.level_three, &shares.restaurants})
            *share /= kSampledGroups;
        return shares;
    }
    // The save through the worker, copied aside from the autosaves that follow; the copy's file name.
    std::string save_aside(const std::string& name) {
        const std::filesystem::path written =
            save_manager().current_save_path().parent_path() / run_->save_game();
        const std::filesystem::path copy = written.parent_path() / (name + written.extension().string());
        // Without copy options this throws if the target exists, so a name can be used once per
        // save folder.
        std::filesystem::copy_file(written, copy);
        return copy.filename().string();
    }
    static void expect_draws(const NewGroupDraws& drawn, const NewGroupDraws& expected) {
        constexpr double kSampleSpread = 0.06;  // about 2.5 standard deviations of a share of 500
        EXPECT_NEAR(drawn.level_one, expected.level_one, kSampleSpread);
        EXPECT_NEAR(drawn.level_three, expected.level_three, kSampleSpread);
        EXPECT_NEAR(drawn.restaurants, expected.restaurants, kSampleSpread);
    }

    Turn turn_now() const {
        const MarketingManager& marketing = marketing_manager();
        return {marketing.marketing_rating_increase,
                marketing.minimum_product_level_chance,
                marketing.minimum_prefer_restaurants_chance,
                score_manager().zoo_rating,
                score_manager().animal_rating,
                spent(PAYMENT_REMOVE_TYPES::FACILITY_MAINTENANCE),
                marketing.active_campaigns().size(),
                payments_.amounts.size(),
                notices_.places.size()};
    }

    // Built after the base fixture and before the constructor body, so both listen from before the
    // grant is paid and the entrance opened.
    CampaignPayments payments_;
    CampaignNotices notices_;
};

// Casting to a reference throws std::bad_cast for a member with another kind of behaviour, which
// fails the test at once.
bool in_office(const Staff& member) {
    return dynamic_cast<const SocialMediaStaff&>(*member.staff_behavior()).is_in_office();
}

// Each photo is taken at a view point of an enclosure facing its central point.
void expect_facing_an_enclosure(const Staff& member) {
    for (const auto& [id, entry] : zoo_manager().zoo_enclosures()) {
        const Enclosure* enclosure = entry.node.get();
        if (!enclosure) continue;
        for (const engine::Vec2 view : enclosure->enclosure_view_positions()) {
            if (view.distance_to(member.position) >= 4.0) continue;
            const engine::Vec2 towards = enclosure->enclosure_central_point() - view;
            const engine::Vec2 facing = member.direction();
            EXPECT_NEAR(facing.x, towards.x / towards.length(), 1e-9);
            EXPECT_NEAR(facing.y, towards.y / towards.length(), 1e-9);
            return;
        }
    }
    ADD_FAILURE() << "a photo away from every view point, at " << member.position.x << ", "
                  << member.position.y;
}

// Follows both campaigns from creation to their end in one run, because billing, rating, staff
// skills and visitor draws influence one another across month turns. Studio A gets two members and
// studio B stays empty, which gives a staffed and an unstaffed campaign side by side.
TEST_F(MarketingScenario, TwoStudiosCampaignsBilledRatedSavedAndTheirStaffAtWork) {
    MarketingManager& marketing = marketing_manager();
    const double money = finance_manager().current_money();
    StaffStation& studio_a = build_station(IdRefs::BUILDINGS::SOCIAL_MEDIA_BUILDING, {6, 33});
    StaffStation& studio_b = build_station(IdRefs::BUILDINGS::SOCIAL_MEDIA_BUILDING, {16, 33});
    EXPECT_DOUBLE_EQ(money - finance_manager().current_money(), 2 * kStudioCost);
    // Kept as plain numbers because the ids are needed again after the first run, and the studios
    // with it, is gone.
    const int a_id = studio_a.id;
    const int b_id = studio_b.id;

    Staff& first = hire(studio_a, 0.8, 0.8, 1.2);
    // Origin of the review times. The clock does not move before the second hire, so it holds for
    // both members.
    const double hired_at = game_clock().now();
    marketing.create_campaign(reach(MARKETING_CAMPAIGNS::WEB_AD_CAMPAIGN),
                              focus(MARKETING_FOCUSES::ZOO_PRODUCT_QUALITY), a_id);
    marketing.create_campaign(reach(MARKETING_CAMPAIGNS::PAMPHLETS), focus(MARKETING_FOCUSES::ZOO_MEALS),
                              b_id);
    // Looked up once both campaigns exist, and read only before the first turn; the thirteenth
    // turn takes the campaigns off the active list.
    const MarketingCampaign& campaign_a = *marketing.find_campaign(a_id);
    const MarketingCampaign& campaign_b = *marketing.find_campaign(b_id);
    EXPECT_DOUBLE_EQ(campaign_a.campaign_rating, 40.0);
    EXPECT_DOUBLE_EQ(campaign_a.minimum_product_level_chance, 32.0);
    EXPECT_DOUBLE_EQ(campaign_b.campaign_rating, 2.0) << "unstaffed";
    EXPECT_DOUBLE_EQ(campaign_b.minimum_prefer_restaurants_chance, 5.0);
    // 40 from the staffed studio and 2 from the empty one.
    EXPECT_DOUBLE_EQ(marketing.marketing_rating_increase, 42.0);
    EXPECT_TRUE(payments_.amounts.empty()) << "nothing paid before the month's turn";

    Staff& second = hire(studio_a, 1.0, 1.0, 0.75);
    // Hiring changes the campaign's multipliers immediately, yet the manager's sums stay at 42, 32
    // and 5 until the month turns. The snapshot that follows pins down this delay.
    EXPECT_DOUBLE_EQ(campaign_a.staff_skill_rating_multiplier, 1.125) << "refreshed at once";
    EXPECT_DOUBLE_EQ(campaign_a.staff_skill_focus_multiplier, 1.125);
    const Turn before = turn_now();
    EXPECT_DOUBLE_EQ(before.rating_increase, 42.0) << "the sums wait for the next application";
    EXPECT_EQ(before.product_chance, 32);
    EXPECT_EQ(before.restaurant_chance, 5);
    expect_draws(sample_new_groups(), expected_draws(32, 5));

    std::vector<Turn> turns;
    // The later checks expect the first snapshot to hold the first payment and the new sums, so
    // this slot has to run after the services have handled the same signal.
    const engine::Connection turned =
        time_manager().on_pass_month.connect([&] { turns.push_back(turn_now()); });
    std::vector<double> staff_reviews;
    // Runs on visitors' reviews too. The star score must be the plain mean of the list after each
    // change, and a post is timed only when the newest entry is a staff review.
    const engine::Connection reviewed = score_manager().reviews_changed.connect([&] {
        const auto& reviews = score_manager().review_list();
        double stars = 0.0;
        for (const Review& review : reviews) stars += review.star_score;
        EXPECT_DOUBLE_EQ(score_manager().star_score(), stars / static_cast<double>(reviews.size()));
        if (!reviews.back().staff_review) return;
        EXPECT_EQ(reviews.back().star_score, 5);
        staff_reviews.push_back(game_clock().now() - hired_at);
    });
    std::map<const Staff*, int> photos;
    std::vector<engine::Connection> photographing;
    for (Staff* member : {&first, &second})
        photographing.push_back(member->staff_behavior()->apply_animation.connect(
            [&photos, member](IdRefs::STAFF_ANIMATIONS shown) {
                if (shown != IdRefs::STAFF_ANIMATIONS::TAKING_PICTURES) return;
                ++photos[member];
                expect_facing_an_enclosure(*member);
            }));

    std::map<const Staff*, int> office_visits;
    int most_inside = 0;
    int emptied = 0;
    std::string saved_file;
    std::map<int, int> saved_levels;  // by group id
    bool sampled_after_turn = false;
    // Ends just past 2100 s. The next posts would be due at 2250 and 2400 s, so a small overrun
    // changes no count.
    while (game_clock().now() - hired_at < kPlayedFromHire + 0.5) {
        // State before the step, so that an entry or an emptied studio shows as a difference
        // across it. The half-second step is far shorter than an office stay, so a visit can't
        // slip between two looks.
        std::map<const Staff*, bool> inside;
        for (const Staff* member : {&first, &second}) inside[member] = in_office(*member);
        const int was_inside = studio_a.number_of_peeps_inside();
        run_->play(0.5);
        int working = 0;
        for (const Staff* member : {&first, &second}) {
            const bool now = in_office(*member);
            office_visits[member] += now && !inside[member];
            working += now;
        }
        EXPECT_EQ(studio_a.number_of_peeps_inside(), working) << "occupied exactly while someone is in";
        EXPECT_EQ(studio_b.number_of_peeps_inside(), 0);
        most_inside = std::max(most_inside, working);
        emptied += was_inside > 0 && working == 0;
        // The flag keeps this to one sample although the turn count stays at 1 for many steps. The
        // raised floor of 45 gives 16 of 56 or 0.29 for level 1 and 15 of 56 or 0.27 for level 3.
        if (turns.size() == 1 && !sampled_after_turn) {
            sampled_after_turn = true;
            expect_draws(sample_new_groups(), expected_draws(45, 5));
        }
        // The empty file name serves as the flag for saving once. Levels are noted right after the
        // save; a group missing from the file does no harm, since only ids found in both runs are
        // compared.
        if (turns.size() == 5 && saved_file.empty()) {
            saved_file = save_aside("after_five_turns");
            for (const auto& group : main_->peep_manager.peep_groups())
                saved_levels[group->id] = group->min_product_level;
        }
    }

    // Billing: one payment a turn for both, 13 in all; the 13th ends both, each told at its studio.
    ASSERT_GE(turns.size(), 13u);
    // Compared exactly: the amounts are whole numbers, so the differences between totals carry no
    // rounding.
    EXPECT_EQ(payments_.amounts, std::vector<double>(13, kCampaignsMonthly));
    EXPECT_DOUBLE_EQ(std::accumulate(payments_.amounts.begin(), payments_.amounts.end(), 0.0), 6110.0);
    for (std::size_t k = 0; k < turns.size(); ++k) {
        SCOPED_TRACE("turn " + std::to_string(k + 1));
        const Turn& turn = turns[k];
        // The run may include turns after the thirteenth; for these the counts have to stay at 13
        // payments, no campaigns and 2 notices.
        EXPECT_EQ(turn.payments, std::min<std::size_t>(k + 1, 13));
        EXPECT_EQ(turn.campaigns, k + 1 < 13 ? 2u : 0u);
        EXPECT_EQ(turn.notices, k + 1 < 13 ? 0u : 2u);
        EXPECT_DOUBLE_EQ(turn.upkeep, kStudiosUpkeep);
        // The score rates the zoo before the campaigns are billed: each turn's rating adds the last sum.
        const double last_sum = k == 0 ? before.rating_increase : turns[k - 1].rating_increase;
        // The sum is cut to a whole number before it is added: 58.25 raises the second turn's
        // rating by 58.
        EXPECT_EQ(turn.zoo_rating, turn.animal_rating + static_cast<int>(last_sum));
    }
    EXPECT_EQ(turns[0].zoo_rating, turns[0].animal_rating + 42);
    // 56.25 from studio A and the unchanged 2 from studio B. The 56.25 fits 50 x 1.125, as the
    // earlier 40 fits 50 x 0.8; likewise the product chance goes from 40 x 0.8 = 32 to 40 x 1.125
    // = 45.
    EXPECT_DOUBLE_EQ(turns[0].rating_increase, 58.25);
    EXPECT_EQ(turns[0].product_chance, 45);
    EXPECT_EQ(turns[0].restaurant_chance, 5);
    EXPECT_EQ(turns[1].zoo_rating, turns[1].animal_rating + 58);
    EXPECT_DOUBLE_EQ(turns[12].rating_increase, 0.0);
    EXPECT_EQ(turns[12].product_chance, 0);
    EXPECT_EQ(turns[12].restaurant_chance, 0);
    const auto* registered_a = zoo_manager().social_media_stations().find(a_id);
    const auto* registered_b = zoo_manager().social_media_stations().find(b_id);
    ASSERT_TRUE(registered_a && registered_b);
    // The order matters as well: the end is told for A, created first, and then for B.
    EXPECT_EQ(notices_.places, (std::vector<engine::Vec2>{registered_a->position, registered_b->position}));

    // Posts every 250 s (member 1) and every 400 s (member 2) from the hire, counted in the star score.
    std::vector<double> expected_reviews;
    // The two series meet at 2000 s, so that time appears twice in the sorted list and two posts
    // are expected there.
    for (int k = 1; k <= 8; ++k) expected_reviews.push_back(250.0 * k);
    for (int k = 1; k <= 5; ++k) expected_reviews.push_back(400.0 * k);
    std::ranges::sort(expected_reviews);
    ASSERT_EQ(staff_reviews.size(), expected_reviews.size());
    for (std::size_t i = 0; i < staff_reviews.size(); ++i)
        EXPECT_NEAR(staff_reviews[i], expected_reviews[i], 0.05);

    for (const Staff* member : {&first, &second}) {
        EXPECT_GT(photos[member], 0) << member->staff_data.personal_name;
        EXPECT_GT(office_visits[member], 0) << member->staff_data.personal_name;
    }
    EXPECT_GE(most_inside, 1);
    EXPECT_LE(most_inside, 2);
    EXPECT_GT(emptied, 0) << "the studio empties when its last member comes out";

    // The save after the 5th turn, loaded in a new game: 7 months left, 8 payments to come.
    ASSERT_FALSE(saved_file.empty());
    // These connections hang on the members' own signals, so they are dropped before the run that
    // owns the members. From here on nothing may use the references to staff, studios or campaigns
    // taken above.
    photographing.clear();
    run_.reset();
    // Uses the same root folder, so the copied save is found by its file name alone.
    testing::HeadlessRun reload(root_.path());
    Main& loaded = reload.enter_saved_game(saved_file);
    reload.finish_cover();
    // Created after loading, so their starting totals are those of the restored month and the
    // first amount seen is the first new payment.
    const CampaignPayments payments;
    const CampaignNotices notices;
    const auto& restored = marketing_manager().active_campaigns();
    ASSERT_EQ(restored.size(), 2u);
    EXPECT_EQ(restored[0].building_id, a_id);
    EXPECT_EQ(restored[1].building_id, b_id);
    // Five of thirteen payments are made. A campaign with 0 months left is still billed once more,
    // so 7 left means 8 payments.
    for (const MarketingCampaign& campaign : restored) EXPECT_EQ(campaign.remaining_months, 7);
    EXPECT_EQ(staff_manager()
                  .station_list()
                  .at(IdRefs::STATION_TYPES::SOCIAL_MEDIA_BUILDING)
                  .at(a_id)
                  ->staff()
                  .size(),
              2u);
    std::size_t kept = 0;
    for (const auto& group : loaded.peep_manager.peep_groups()) {
        const auto saved = saved_levels.find(group->id);
        if (saved == saved_levels.end()) continue;
        EXPECT_EQ(group->min_product_level, saved->second) << "group " << group->id;
        ++kept;
    }
    // Guards against a comparison that passes because no group matched.
    EXPECT_GT(kept, 0u) << "restored groups keep their levels";
    for (int turn = 1; turn <= 8; ++turn) {
        SCOPED_TRACE("loaded turn " + std::to_string(turn));
        // Turns the month directly without playing, so the eight turns need no game time and no
        // new visitors or posts get in between.
        time_manager().on_month_pass();
        EXPECT_EQ(payments.amounts, std::vector<double>(static_cast<std::size_t>(turn), kCampaignsMonthly));
        EXPECT_EQ(marketing_manager().active_campaigns().size(), turn < 8 ? 2u : 0u);
        EXPECT_EQ(notices.places.size(), turn < 8 ? 0u : 2u);
    }
}

}  // namespace
}  // namespace zoo
