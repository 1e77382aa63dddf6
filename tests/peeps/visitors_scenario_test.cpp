#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "animals/animal_feed.h"
#include "core/played_scene.h"
#include "peeps/peep_manager.h"
#include "peeps/score_manager.h"
#include "services/finance_manager.h"
#include "world/tile_map_ref.h"

namespace zoo::testing {
namespace {

using E = IdRefs::REVIEW_ELEMENT_IDS;
using REASON = IdRefs::GROUP_REASON_TO_LEAVE;
using SPECIES = IdRefs::ANIMAL_SPECIES;

// A new savanna zoo: a 40-cell path loop from the gate around two enclosures, 4 zebras in one and
// 3 giraffes in the other, each kept fed; the gate opens and visitors come.
class VisitorsScenario : public PlayedScene {
  protected:
    static constexpr double kPhaseSeconds = 15 * 60.0;

    // The saved zoo, compared as its start-up leaves it: before the scene's first frames.
    void enter_saved_zoo_scene() {
        game_manager().is_load_game = true;
        save_manager().set_save_file(std::string(kZooName) + ".json");
        scene_ = std::make_unique<GameScene>();
        scene_->main.start_up();
        finish_start_up();
    }
    void build_zoo() {
        std::vector<engine::Cell> loop;
        for (int x = -1; x <= 9; ++x) loop.insert(loop.end(), {{x, 34}, {x, 44}});
        for (int y = 35; y <= 43; ++y) loop.insert(loop.end(), {{-1, y}, {9, y}});
        ASSERT_EQ(loop.size(), 40u);
        main().path_manager.build_path(loop, 1);
        play(5.0);
        Enclosure& zebras = enclosure(35);
        Enclosure& giraffes = enclosure(40);
        play(1.0);
        stock(zebras, SPECIES::ZEBRA, 4);
        stock(giraffes, SPECIES::KORDOFAN_GIRAFFE, 3);
        feed(zebras);
        feed(giraffes);
        play(1.0);
    }
    Enclosure& enclosure(int north) {
        std::vector<engine::Cell> cells;
        for (int x = 0; x <= 8; ++x)
            for (int y = north; y < north + 4; ++y) cells.push_back({x, y});
        main().enclosure_manager.build_enclosure(
            {.cells = cells, .fence = &content_manager().fences.at(IdRefs::FENCE_TYPES::STEEL)});
        play(0.5);
        return *main().enclosure_manager.get_enclosure_by_cell({0, north});
    }
    void stock(Enclosure& enclosure, SPECIES species, int count) {
        for (int i = 0; i < count; ++i) {
            const engine::Cell cell{1 + 2 * i, enclosure.cells().ordered().front().y + 1 + i % 2};
            const engine::Json state = {{"id", zoo_manager().generate_animal_id()},
                                        {"needs_hunger", 95.0},
                                        {"needs_rest", 95.0},
                                        {"needs_play", 95.0},
                                        {"months_of_life", 80}};
            ASSERT_TRUE(main().animal_manager.spawn_animal(TileMapRef::cell_to_position(cell),
                                                           content_manager().animals.at(species), state));
        }
    }
    // A feed spot on the first cell from the middle that takes one, filled again whenever it runs low.
    void feed(Enclosure& enclosure) {
        const auto& cells = enclosure.cells().ordered();
        for (std::size_t index = cells.size() / 2; index < cells.size(); ++index) {
            AnimalFeed* spot = enclosure.add_new_feed_instance(cells[index]);
            if (!spot) continue;
            spot->fill();
            refills_.push_back(spot->running_out.connect([spot] { spot->fill(); }));
            return;
        }
        ADD_FAILURE() << "no cell takes a feed spot";
    }
    Main& main() { return scene_->main; }
    PeepManager& peeps() { return main().peep_manager; }

    // Plays the phase step by step: each new group's spawn wait is checked against the formula, each
    // group's visit when it leaves.
    void play_phase(double seconds, double price) {
        zoo_manager().update_entrance_price(price);
        std::size_t known = peeps().peep_groups().size();
        for (double played = 0.0; played < seconds; played += engine::GameClock::kStepSeconds) {
            const int guests_before = peeps().get_peep_count();
            play(engine::GameClock::kStepSeconds);
            const auto& groups = peeps().peep_groups();
            if (groups.size() > known && !watched_.contains(groups.back()->id)) {
                const int attractiveness = score_manager().zoo_attractiveness;
                const double wait = peeps().spawn_wait_time();
                EXPECT_TRUE(wait == PeepManager::spawn_wait(attractiveness, guests_before) ||
                            wait == PeepManager::spawn_wait(attractiveness, peeps().get_peep_count()))
                    << "wait " << wait << " at " << guests_before << " guests";
                ++spawned;
            }
            if (!groups.empty()) watch(*groups.back(), price);
            known = groups.size();
            int inside = 0;
            for (const auto& group : groups) inside += group->is_initialized() ? *group->peep_count : 0;
            ASSERT_EQ(peeps().get_peep_count(), inside);
        }
    }
    void watch(PeepGroup& group, double price) {
        if (!watched_.insert(group.id).second) return;
        connections_.push_back(group.peep_group_left.connect([this, price](PeepGroup& left) {
            const GroupReviewController& review = left.review();
            if (!left.has_entered_zoo) {
                ++refused;
                EXPECT_DOUBLE_EQ(left.spent_money, 0.0);
                EXPECT_EQ(review.group_reason_for_leaving, REASON::EXPENSIVE_ENTRANCE);
                EXPECT_EQ(review.submitted_reviews, 0);
                return;
            }
            ++visits;
            admitted_guests += *left.peep_count;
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
            EXPECT_EQ(review.submitted_reviews, 1);
        }));
    }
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
    std::vector<engine::Connection> refills_;
    std::vector<engine::Connection> connections_;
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
        saved.clear();
        for (const auto& group : peeps().peep_groups())
            if (group->is_initialized()) saved[group->id] = *group->peep_count;
    });
    const double income_before = entrance_income();
    play_phase(kPhaseSeconds, 10.0);
    EXPECT_GT(spawned, 100);
    EXPECT_GT(visits, 20);
    EXPECT_EQ(refused, 0) << "at 10 every group pays";
    double paid_inside = 0.0;
    for (const auto& group : peeps().peep_groups()) paid_inside += group->spent_money;
    EXPECT_DOUBLE_EQ(entrance_income() - income_before, 10.0 * admitted_guests + paid_inside);

    scene_->main.on_back_to_menu();
    finish_saving();
    snapshot.disconnect();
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
