/*
 * Plays a zoo with an open gate for two phases, with a save and a reload in between, and checks
 * the visitors' flow against the books. play_phase advances one clock step at a time, compares the
 * guest count with the groups and hands the newest group to watch. The handler that watch connects
 * does the checks when the group leaves, and it fills the counters that the test reads afterwards.
 * The counters and the watched ids belong to the fixture, so they last through the change of
 * scene.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "peeps/score_manager.h"
#include "peeps/visitor_zoo_scene.h"
#include "services/finance_manager.h"

namespace zoo::testing {
namespace {

using E = IdRefs::REVIEW_ELEMENT_IDS;
using REASON = IdRefs::GROUP_REASON_TO_LEAVE;
using SPECIES = IdRefs::ANIMAL_SPECIES;

class VisitorsScenario : public VisitorZooScene {
  protected:
    static constexpr double kPhaseSeconds = 15 * 60.0;
    // An entrance price that seems worth it also once the reviews have brought the stars down.
    static constexpr double kPaidByAll = 5.0;

    // The saved zoo, compared as its start-up leaves it: before the scene's first frames.
    void enter_saved_zoo_scene() {
        // The load flag and the file name have to be set before start_up runs. No time is played
        // here, so the groups can be compared exactly with those of the save.
        game_manager().is_load_game = true;
        save_manager().set_save_file(std::string(kZooName) + ".json");
        scene_ = std::make_unique<GameScene>();
        scene_->main.start_up();
        finish_start_up();
    }
    // Plays the phase step by step: each new group's spawn wait is checked against the formula, each
    // group's visit when it leaves.
    void play_phase(double seconds, double price) {
        zoo_manager().update_entrance_price(price);
        std::size_t known = peeps().peep_groups().size();
        for (double played = 0.0; played < seconds; played += engine::GameClock::kStepSeconds) {
            const int guests_before = peeps().get_peep_count();
            play(engine::GameClock::kStepSeconds);
            const auto& groups = peeps().peep_groups();
            // A group counts as new when the list has grown and its id is unknown. If one group
            // leaves in the same step as another arrives, the size stays equal and the arrival is
            // not counted, so spawned is a lower bound.
            if (groups.size() > known && !watched_.contains(groups.back()->id)) {
                const int attractiveness = score_manager().zoo_attractiveness;
                const double wait = peeps().spawn_wait_time();
                // The wait may be worked out before or after the step's other changes to the guest
                // count, so the formula's result for either count is accepted.
                EXPECT_TRUE(wait == PeepManager::spawn_wait(attractiveness, guests_before) ||
                            wait == PeepManager::spawn_wait(attractiveness, peeps().get_peep_count()))
                    << "wait " << wait << " at " << guests_before << " guests";
                ++spawned;
            }
            if (!groups.empty()) watch(*groups.back(), price);
            known = groups.size();
            int inside = 0;
            // A group that is not initialized yet has no part in the guest count, so it adds 0 to
            // the sum.
            for (const auto& group : groups) inside += group->is_initialized() ? *group->peep_count : 0;
            ASSERT_EQ(peeps().get_peep_count(), inside);
        }
    }
    void watch(PeepGroup& group, double price) {
        // play_phase passes the newest group at each step; the insert lets only the first call for
        // an id connect a handler. The price of that first call is the one the visit is checked
        // against.
        if (!watched_.insert(group.id).second) return;
        connections_.push_back(group.peep_group_left.connect([this, price](PeepGroup& left) {
            const GroupReviewController& review = left.review();
            if (!left.has_entered_zoo) {
                ++refused;
                EXPECT_DOUBLE_EQ(left.spent_money, 0.0);
                EXPECT_EQ(review.group_reason_for_leaving, REASON::EXPENSIVE_ENTRANCE);
                return;
            }
            ++visits;
            EXPECT_EQ(score_manager().review_list().back().review_elements, review.ordered_elements())
                << "the newest review is the group's";
            admitted_guests += *left.peep_count;
            // The entrance is the only spending expected here: a group of 3 at 5.0 must have spent
            // 15.0.
            EXPECT_DOUBLE_EQ(left.spent_money, price * *left.peep_count);
            EXPECT_TRUE(review.contains(E::SEEN_TOO_FEW_ANIMALS)) << "two species at most";
            EXPECT_EQ(review.contains(E::SEEN_ALL_DESIRED_ANIMALS), left.group_desired_destinations.empty());
            double rating = 0.0;
            for (const SPECIES species : left.observed_animals) {
                EXPECT_TRUE(species == SPECIES::ZEBRA || species == SPECIES::KORDOFAN_GIRAFFE);
                rating += content_manager().animals.at(species).animal_rating;
            }
            EXPECT_DOUBLE_EQ(left.observed_species_rating_sum, rating);
            EXPECT_NE(review.group_reason_for_leaving, REASON::EXPENSIVE_ENTRANCE);
        }));
    }
    // Adds the running month to the closed ones, so the sum does not depend on how many months
    // have turned during a phase. A month without entrance income adds nothing.
    double entrance_income() const {
        double sum = 0.0;
        const auto add = [&sum](const MonthRecord& month) {
            if (const double* booked = month.income.find(IdRefs::PAYMENT_ADD_TYPES::ENTRANCE)) sum += *booked;
        };
        for (const MonthRecord& month : finance_manager().monthly_stats()) add(month);
        add(finance_manager().current_month_stats());
        return sum;
    }

    int spawned = 0;
    int visits = 0;
    int refused = 0;
    int admitted_guests = 0;

  private:
    std::set<int> watched_;
    std::vector<engine::Connection> connections_;
    // Only a group that turned back leaves for an expensive entrance, and such a group reviews nothing.
    engine::Connection reviews_checked_ = score_manager().reviews_changed.connect([] {
        EXPECT_NE(score_manager().review_list().back().reason_for_leaving, REASON::EXPENSIVE_ENTRANCE);
    });
};

TEST_F(VisitorsScenario, GroupsComePayWatchLeaveAndComeBackFromASave) {
    enter(false);
    build_zoo();
    ScoreManager& score = score_manager();
    score.calculate_animal_rating();  // as the month's turn does, once every animal is placed
    EXPECT_EQ(score.animal_rating, 266);
    EXPECT_EQ(score.zoo_attractiveness, 166);
    EXPECT_NEAR(zoo_manager().entrance_perceived_value(), 14.628, 1e-9);
    zoo_manager().zoo_entrance_open = true;

    std::map<int, int> saved;  // the groups of the last save, as the snapshot took them
    engine::Connection snapshot = signal_bus().update_cached_positions.connect([this, &saved] {
        // Each save starts the map afresh, so only the groups of the last one remain for the
        // comparison.
        saved.clear();
        for (const auto& group : peeps().peep_groups())
            if (group->is_initialized()) saved[group->id] = *group->peep_count;
    });
    const double income_before = entrance_income();
    play_phase(kPhaseSeconds, kPaidByAll);
    EXPECT_GT(spawned, 100);
    EXPECT_GT(visits, 20);
    EXPECT_EQ(refused, 0) << "at " << kPaidByAll << " every group pays, at " << score.star_score()
                          << " stars";
    // Groups still inside have paid but are not in admitted_guests, which grows only when a group
    // leaves. With 30 guests gone and 4 inside, the income at 5.0 is 150 + 20 = 170.
    double paid_inside = 0.0;
    for (const auto& group : peeps().peep_groups()) paid_inside += group->spent_money;
    EXPECT_DOUBLE_EQ(entrance_income() - income_before, kPaidByAll * admitted_guests + paid_inside);

    scene_->main.on_back_to_menu();
    finish_saving();
    // The handler reads the groups through scene_, which is empty after the reset, and a later
    // signal would overwrite the saved map.
    snapshot.disconnect();
    // Assigning a new scene would build it while the old one still exists, so the old one is
    // destroyed first.
    scene_.reset();
    enter_saved_zoo_scene();
    std::map<int, int> loaded;
    for (const auto& group : peeps().peep_groups())
        if (group->is_initialized()) loaded[group->id] = *group->peep_count;
    EXPECT_EQ(loaded, saved);

    for (const auto& group : peeps().peep_groups()) watch(*group, 15.0);
    refused = 0;
    play_phase(kPhaseSeconds, 15.0);
    EXPECT_GT(refused, 0) << "at 15 some groups turn back";
}

}  // namespace
}  // namespace zoo::testing
