/*
 * Checks that visitor groups survive saving and loading, and that damaged group records are cut
 * down to usable values. The first test plays a full round: it spawns groups, marks two of them,
 * takes their records, leaves the scene and enters the saved zoo to compare group by group. The
 * second hands read_peep_group_data a block of JSON directly, without a scene, and looks at what
 * is dropped, limited or replaced by a default.
 */
#include "peeps/peep_group_data.h"

#include <gtest/gtest.h>

#include "core/new_zoo.h"
#include "peeps/peep_manager.h"

namespace zoo::testing {
namespace {

using SPECIES = IdRefs::ANIMAL_SPECIES;

class PeepGroupDataTest : public GameSceneFixture {};

TEST_F(PeepGroupDataTest, GroupsComeBackFromTheSaveFileAsTheyWere) {
    enter_new_zoo();
    finish_start_up();
    PeepManager& spawner = main().peep_manager;
    for (int i = 0; i < 3; ++i) spawner.debug_spawn_peeps();
    play(1.0);
    // An ASSERT, because the lines below index the first two groups.
    ASSERT_EQ(spawner.peep_groups().size(), 3u);
    PeepGroup& inside = *spawner.peep_groups()[0];
    inside.has_entered_zoo = true;
    inside.observed_animals = {SPECIES::ZEBRA, SPECIES::KORDOFAN_GIRAFFE};
    inside.observed_animals_happiness_sum = 1.8;
    inside.observed_species_rating_sum = 40.0;
    inside.spent_money = 30.0;
    // Added twice, so the rating compared after loading also depends on how often an element was
    // added.
    inside.review().add_review_element(IdRefs::REVIEW_ELEMENT_IDS::SAW_DEAD_ANIMAL);
    inside.review().add_review_element(IdRefs::REVIEW_ELEMENT_IDS::SAW_DEAD_ANIMAL);
    PeepGroup& unpaid = *spawner.peep_groups()[1];
    unpaid.has_entered_zoo = false;
    // Sent before the records are taken, so whatever the groups refresh on this signal is already
    // in them.
    signal_bus().update_cached_positions.emit();
    // Records, guest count and stars are taken by value here, because the groups belong to the
    // scene that is left next. The references to the two groups must not be used after that.
    const std::vector<PeepGroupRecord> before = spawner.saved_peep_groups();
    const int guests = spawner.get_peep_count();
    const double stars = inside.review().calculate_star_score();
    leave_game_scene();

    enter_saved_zoo();
    finish_start_up();
    // The manager is fetched again, since the saved zoo runs in a new scene.
    PeepManager& restored = main().peep_manager;
    ASSERT_EQ(restored.peep_groups().size(), before.size());
    EXPECT_EQ(restored.get_peep_count(), guests);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Groups are matched by index, so loading also has to keep their order.
        const PeepGroup& group = *restored.peep_groups()[i];
        EXPECT_EQ(group.id, before[i].id);
        EXPECT_EQ(group.peep_count, before[i].peep_count);
        EXPECT_EQ(group.observed_animals, before[i].observed_animals);
        EXPECT_DOUBLE_EQ(group.needs_hunger(), before[i].needs_hunger);
        // The record's tolerance is optional because loaded data may lack it; a record taken from
        // a live group has one, so it is read without a check.
        EXPECT_DOUBLE_EQ(group.min_utility_score_tolerance, *before[i].min_utility_score_tolerance);
        EXPECT_EQ(group.favorite_animal, before[i].favorite_animal);
    }
    const PeepGroup& back = *restored.peep_groups()[0];
    EXPECT_DOUBLE_EQ(back.observed_animals_happiness_sum, 1.8);
    EXPECT_DOUBLE_EQ(back.review().calculate_star_score(), stars);
    EXPECT_FALSE(back.moving_towards_entrance);
    EXPECT_TRUE(restored.peep_groups()[1]->moving_towards_entrance)
        << "an unpaid group goes back to the gate";
    // Three groups have taken ids, so the counter must not come back at a value that would give
    // one of them out again.
    EXPECT_GE(zoo_manager().next_peep_group_id(), 3);
}

TEST_F(PeepGroupDataTest, LoadedRecordsAreChecked) {
    // The first record has its position and needs but bad values among the rest, the second has
    // little more than a position, and the third is not an object at all. Just the first may come
    // through.
    const engine::Json block = {
        {"1",
         {{"id", 4},
          {"x_pos", 10.0},
          {"y_pos", 20.0},
          {"peep_count", 9},
          {"needs_rest", 50.0},
          {"needs_hunger", 60.0},
          {"needs_toilet", 70.0},
          {"min_product_level", 7},
          {"observed_animals", {0, 9999, "x"}},
          {"bought_items", {0, 500}},
          {"visited_buildings", {3, -2}},
          {"min_utility_score_tolerance", "nan"},
          {"spent_money", "lots"}}},
        {"2", {{"x_pos", 0.0}}},
        {"3", 5},
    };
    const std::vector<PeepGroupRecord> groups = read_peep_group_data(block, content_manager());
    ASSERT_EQ(groups.size(), 1u);
    const PeepGroupRecord& group = groups.front();
    // Numbers beyond the range are pulled to its edge and not refused: 9 visitors become 6, and
    // product level 7 becomes 3.
    EXPECT_EQ(group.peep_count, 6);
    EXPECT_EQ(group.min_product_level, 3);
    // Lists are checked entry by entry: id 0 is the capybara and stays, while the unknown id 9999
    // and the text are dropped without losing the list.
    EXPECT_EQ(group.observed_animals, std::vector<SPECIES>{SPECIES::CAPYBARA});
    EXPECT_EQ(group.bought_items.size(), 1u);
    EXPECT_EQ(group.visited_buildings, std::vector<int>{3});
    EXPECT_FALSE(group.min_utility_score_tolerance) << "drawn anew";
    // Text where a number belongs reads as the default of zero.
    EXPECT_DOUBLE_EQ(group.spent_money, 0.0);
    EXPECT_TRUE(group.has_entered_zoo) << "absent: inside";
    EXPECT_DOUBLE_EQ(group.observed_animals_happiness_sum, 0.0);
}

}  // namespace
}  // namespace zoo::testing
