/*
 * Plays the game clock and watches how living animals behave: the state picked from their needs,
 * walking, eating, resting, shelters, swimming, placement and the way back to storage. A typical
 * test places an animal with chosen needs, waits for one decision with decide(), then steps the
 * clock until the state changes. Those step loops have an upper limit, so a stuck animal fails a
 * check and does not hang the run. State shared through the fixture, such as ids, tooltips and the
 * work queue, is cleared or varied where one step could hide the result of the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/animal_feed.h"
#include "animals/animal_fixture.h"
#include "animals/animal_storage_manager.h"
#include "engine/log.h"
#include "services/zoo_manager.h"
#include "world/shelters/shelter.h"

namespace zoo {
namespace {

using engine::Cell;
using testing::rect_cells;
using S = ANIMAL_STATES;
using SPECIES = IdRefs::ANIMAL_SPECIES;

// A 6 x 6 enclosure whose path runs along y = 0.
class AnimalTest : public testing::AnimalFixture {
  protected:
    AnimalTest() : enclosure(&build({0, -6}, {5, -1})) {}

    // Plays until the decision timer has fired once more.
    void decide() { play(Animal::kDecisionSeconds + 0.1); }
    AnimalFeed& feed_spot(Cell cell, int meals) {
        AnimalFeed* feed = enclosure->add_new_feed_instance(cell);
        feed->set_meal_count(meals);
        return *feed;
    }

    Enclosure* enclosure;
};

TEST(AnimalSprites, RowsComeInPairsPerVariationAndGender) {
    struct Case {
        int variation;
        IdRefs::ANIMAL_GENDERS gender;
        bool separate;
        int row;
    };
    using G = IdRefs::ANIMAL_GENDERS;
    // Without separate sprites a variation takes two rows and gender is ignored: variation 3
    // starts at (3 - 1) x 2 = 4. With separate sprites it takes four, the male pair first: a
    // female of variation 4 starts at (4 - 1) x 4 + 2 = 14.
    for (const Case& c :
         {Case{1, G::FEMALE, false, 0}, Case{3, G::MALE, false, 4}, Case{1, G::MALE, true, 0},
          Case{1, G::FEMALE, true, 2}, Case{2, G::MALE, true, 4}, Case{4, G::FEMALE, true, 14}})
        EXPECT_EQ(base_sprite_row(c.variation, c.gender, c.separate), c.row)
            << "variation " << c.variation << (c.separate ? " separate" : "");
    EXPECT_EQ(animation_column(S::EATING), 4);
    EXPECT_EQ(animation_column(S::SWIMMING), 8);
    EXPECT_EQ(animation_column(S::DEAD), 10);
}

TEST_F(AnimalTest, EachDecisionFollowsTheNeedsInOrder) {
    struct Case {
        const char* name;
        double hunger, rest, play;
        S expected;
    };
    int id = 1;
    // The numbers are hunger, rest and play, where a high value means a satisfied need. The first
    // case is low on both rest and play and must rest, which fixes their order.
    for (const Case& c : {Case{"tired before bored", 95, 10, 40, S::RESTING},
                          Case{"bored", 95, 95, 50, S::RUNNING}, Case{"content", 95, 95, 95, S::IDLE}}) {
        Animal& animal = *place(SPECIES::ZEBRA, {2, -3}, state(id++, c.hunger, c.rest, c.play));
        decide();
        const S state = animal.current_state();
        // A content animal may have begun to wander by the time it is looked at, so both states
        // count.
        if (c.expected == S::IDLE)
            EXPECT_TRUE(state == S::IDLE || state == S::WANDER) << c.name;
        else
            EXPECT_EQ(state, c.expected) << c.name;
        animal.send_to_storage();
        play(0.1);
    }
}

TEST_F(AnimalTest, AHungryAnimalGoesToAFeedSpotWithMealsOrCallsAZookeeper) {
    Animal& animal = *place(SPECIES::ZEBRA, {1, -5}, state(1, 20));
    decide();
    EXPECT_TRUE(enclosure->is_in_work_queue()) << "no feed spot at all";
    // Emptied by hand, so the next check needs a fresh call and not the one left from before.
    enclosure->remove_from_work_queue();

    AnimalFeed& empty = feed_spot({4, -2}, 0);
    decide();
    EXPECT_TRUE(enclosure->is_in_work_queue()) << "only an empty spot";
    EXPECT_TRUE(animal.current_state() == S::IDLE || animal.current_state() == S::WANDER);

    empty.set_meal_count(10);
    decide();
    ASSERT_EQ(animal.current_state(), S::MOVING_TOWARDS_FOOD);
    EXPECT_EQ(animal.target_feed(), &empty);
    for (int step = 0; step < 60 * 30 && animal.current_state() == S::MOVING_TOWARDS_FOOD; ++step)
        play(engine::GameClock::kStepSeconds);
    ASSERT_EQ(animal.current_state(), S::EATING);
    EXPECT_EQ(empty.meal_count(), 9) << "one meal";
    // By the time the animal eats, the meal is already taken and the feed spot is no longer its
    // target.
    EXPECT_EQ(animal.target_feed(), nullptr);
    for (int step = 0; step < 60 * 120 && animal.current_state() == S::EATING; ++step)
        play(engine::GameClock::kStepSeconds);
    EXPECT_GT(animal.needs_hunger(), Animal::kFilledAbove);
    EXPECT_EQ(empty.meal_count(), 9) << "eating on takes no further meal";
}

TEST_F(AnimalTest, ARunnerThatGetsHungryStopsAndGoesToEatAtItsNextDecision) {
    // Starts 5 above the hunger limit and low on play, so the first decision is to run and hunger
    // falls below the limit during the run.
    Animal& animal = *place(SPECIES::ZEBRA, {1, -5}, state(1, Animal::kHungryBelow + 5.0, 95, 10));
    feed_spot({4, -2}, 10);
    decide();
    ASSERT_EQ(animal.current_state(), S::RUNNING);
    for (int step = 0; step < 60 * 10 && animal.current_state() == S::RUNNING; ++step)
        play(engine::GameClock::kStepSeconds);
    // Together these two checks tell why the run ended: hunger crossed its limit while play was
    // still short of full.
    EXPECT_LT(animal.needs_hunger(), Animal::kHungryBelow);
    EXPECT_LT(animal.needs_play(), Animal::kFilledAbove) << "stopped before it had played its fill";
    decide();
    EXPECT_EQ(animal.current_state(), S::MOVING_TOWARDS_FOOD);
}

TEST_F(AnimalTest, AFeedSpotThatEmptiesOnTheWaySendsTheAnimalBackToIdle) {
    // Animal and feed spot stand in opposite corners, so the walk is long enough to empty the spot
    // while it is under way.
    Animal& animal = *place(SPECIES::ZEBRA, {0, -6}, state(1, 20));
    AnimalFeed& feed = feed_spot({5, -1}, 1);
    decide();
    ASSERT_EQ(animal.current_state(), S::MOVING_TOWARDS_FOOD);
    feed.set_meal_count(0);
    for (int step = 0; step < 60 * 30 && animal.current_state() == S::MOVING_TOWARDS_FOOD; ++step)
        play(engine::GameClock::kStepSeconds);
    EXPECT_TRUE(animal.current_state() == S::IDLE || animal.current_state() == S::WANDER);
}

TEST_F(AnimalTest, RestingStopsTheDecayAndDroppingsComeWhenTheNeedRunsOut) {
    Animal& animal = *place(SPECIES::ZEBRA, {2, -3}, state(1, 60, 10, 95));
    decide();
    ASSERT_EQ(animal.current_state(), S::RESTING);
    const double hunger = animal.needs_hunger();
    play(20.0);
    EXPECT_DOUBLE_EQ(animal.needs_hunger(), hunger);
    // The 2.0 allows for the rest lost before the decision came; after it the need rises by
    // kRestingFill a second for 20 seconds.
    EXPECT_NEAR(animal.needs_rest(), 10.0 - 2.0 + 20.0 * Animal::kRestingFill, 1.0);

    // Ends the rest, since the decay is stopped while resting and the dropping need would not run
    // out.
    animal.set_needs_rest(95.0);
    play(1.0);
    animal.set_needs_dropping(1.2);
    play(2.0);
    ASSERT_EQ(enclosure->droppings().size(), 1u);
    EXPECT_GT(animal.needs_dropping(), 95.0);
    EXPECT_GT(enclosure->polution_level(), 0.0);
}

TEST_F(AnimalTest, AWalkerFacesTheWayItGoes) {
    Animal& animal = *place(SPECIES::ZEBRA, {2, -3}, state(1, 95, 95, 20));
    animal.change_state(S::RUNNING);
    int moving_steps = 0;
    for (int step = 0; step < 60 * 20; ++step) {
        play(engine::GameClock::kStepSeconds);
        const engine::Vec2 direction = animal.direction();
        if (animal.current_state() != S::RUNNING) continue;
        // The sprites are flipped when going right, and on a purely vertical step x is 0 and the
        // flip is not checked. Rows work the same way: the base row is for going up, the next one
        // for going down.
        if (direction.x != 0.0) EXPECT_EQ(animal.flip_h(), direction.x > 0.0);
        if (direction.y > 0.0) EXPECT_EQ(animal.sprite_y(), animal.base_sprite_y() + 1);
        if (direction.y < 0.0) EXPECT_EQ(animal.sprite_y(), animal.base_sprite_y());
        if (direction.x != 0.0 || direction.y != 0.0) ++moving_steps;
        EXPECT_TRUE(enclosure->cells().contains(TileMapRef::position_to_cell(animal.position())));
    }
    // Without this count the checks above could pass on an animal that stood still.
    EXPECT_GT(moving_steps, 60) << "it ran";
}

TEST_F(AnimalTest, NoMovingStateWithoutADecisionHoldsTheAnimalForEver) {
    Animal& animal = zebra({2, -3});
    animal.change_state(S::RESTING);  // its walk ends: a mate seeker whose partner left
    animal.change_state(S::MOVING_TOWARDS_MATE);
    // Looks at the state 1 second before the waiting limit and 1 second after it, so both giving
    // up early and not giving up are caught.
    play(Animal::kMateWaitSeconds - 1.0);
    EXPECT_EQ(animal.current_state(), S::MOVING_TOWARDS_MATE);
    play(2.0);
    EXPECT_NE(animal.current_state(), S::MOVING_TOWARDS_MATE);
}

TEST_F(AnimalTest, PlacementIsRefusedOutsideAGatedSafeEnclosureOfTheSameSpecies) {
    Enclosure& gateless = build({10, -6}, {13, -1});
    gateless.remove_entrance();
    Enclosure& weak = build({20, -6}, {23, -1});
    // Tries the fences below the zebra's minimum level; the last one that fits stays, and any of
    // them makes the enclosure unsafe for zebras.
    for (const fence_resource& fence : content_manager().fences)
        if (fence.fence_level < species(SPECIES::ZEBRA).minimum_fence_level) weak.update_fence(fence);
    play(0.5);
    tooltips.clear();
    // This zebra makes the first enclosure a zebra enclosure, without which the capybara below
    // would not be refused for mixing.
    zebra({2, -3}, 1);

    struct Case {
        SPECIES species;
        Cell cell;
        const char* tooltip;
    };
    int id = 10;
    for (const Case& c : {Case{SPECIES::ZEBRA, {-20, -20}, "TOOLTIP_REQUIRES_ENCLOSURE"},
                          Case{SPECIES::ZEBRA, {11, -3}, "TOOLTIP_REQUIRES_ENTRANCE"},
                          Case{SPECIES::CAPYBARA, {3, -3}, "TOOLTIP_NO_ANIMAL_MIXING"},
                          Case{SPECIES::ZEBRA, {21, -3}, "TOOLTIP_ENCLOSURE_NOT_SAFE"}}) {
        tooltips.clear();
        EXPECT_EQ(place(c.species, c.cell, state(id++)), nullptr) << c.tooltip;
        EXPECT_EQ(tooltips, std::vector<std::string>{tr(c.tooltip)});
    }
    EXPECT_EQ(animals.animal_count(), 1u);
    EXPECT_NE(place(SPECIES::ZEBRA, {4, -4}, state(id++)), nullptr) << "the same species joins";
}

TEST_F(AnimalTest, AStoredAnimalPlacedByTheToolKeepsItsIdAndLeavesStorage) {
    AnimalStorageManager& storage = animal_storage_manager();
    storage.start();
    auto record = storage.create_animal(species(SPECIES::ZEBRA), IdRefs::ANIMAL_SOURCES::STORE);
    // Read before the record is moved into storage, since the local pointer is empty afterwards.
    const int id = record->id;
    storage.add_animal_data(std::move(record), false);
    std::vector<int> placed;
    connections.push_back(
        signal_bus().animal_placed.connect([&placed](int animal) { placed.push_back(animal); }));

    Animal* animal = animals.spawn_stored_animal(TileMapRef::cell_to_position({2, -3}), id);
    ASSERT_NE(animal, nullptr);
    EXPECT_EQ(animal->id, id);
    EXPECT_EQ(placed, std::vector<int>{id});
    EXPECT_EQ(storage.current_stored_count(), 0);
    EXPECT_EQ(enclosure->enclosure_species(), &species(SPECIES::ZEBRA));
    EXPECT_EQ(enclosure->enclosure_name(), tr(species(SPECIES::ZEBRA).tr_name));
    EXPECT_EQ(zoo_manager().animal_count(), 1);

    engine::LogCapture log;
    // The first placement used the record up, so the same id finds nothing; the call returns null
    // and logs once.
    EXPECT_EQ(animals.spawn_stored_animal(TileMapRef::cell_to_position({3, -3}), id), nullptr);
    EXPECT_EQ(log.count("no longer in storage"), 1) << "a tap with a record gone does nothing";
}

TEST_F(AnimalTest, AStoredEggKeepsItsMonthsAsAnEgg) {
    Animal* egg = place(SPECIES::ZEBRA, {2, -3},
                        {{"id", 7}, {"is_egg", true}, {"is_infant", true}, {"months_as_egg", 2}});
    ASSERT_NE(egg, nullptr);

    const auto record = animal_storage_manager().store_existing_animal(*egg);

    EXPECT_TRUE(record->is_egg);
    EXPECT_EQ(record->months_as_egg, 2);
    EXPECT_EQ(record->get_saved_data()["months_as_egg"], 2) << "and its saved form, from which it is placed";
}

TEST_F(AnimalTest, ARemovedEnclosureStoresTheLivingEvenPastTheLimitAndDropsTheDead) {
    AnimalStorageManager& storage = animal_storage_manager();
    // Storage is full before the enclosure goes, so the living zebra has to pass the limit to be
    // kept.
    for (int i = 0; i < AnimalStorageManager::maximum_storage; ++i)
        storage.add_animal_data(storage.create_animal(species(SPECIES::ZEBRA), IdRefs::ANIMAL_SOURCES::STORE),
                                false);
    Animal& living = zebra({1, -3}, 100);
    Animal& dead = zebra({3, -3}, 101);
    dead.die(IdRefs::CAUSE_OF_DEATH::DISEASE);
    EXPECT_EQ(enclosure->dead_animals().size(), 1u);

    const std::vector<Cell> cells = enclosure->cells().ordered();
    enclosures.remove_enclosure_cells(cells);
    play(0.1);
    EXPECT_EQ(storage.current_stored_count(), AnimalStorageManager::maximum_storage + 1);
    EXPECT_EQ(animals.animal_count(), 0u);
    EXPECT_EQ(zoo_manager().animal_count(), 0);
    (void)living;
}

TEST_F(AnimalTest, AnAnimalOnCellsThatLeaveMovesOntoAValidCell) {
    Animal& animal = zebra({5, -6});
    // The animal stands in a corner of the 6 cells taken away; 30 of the 36 remain for it to move
    // to.
    enclosures.remove_enclosure_cells(rect_cells({4, -6}, {5, -4}));
    play(0.5);
    const Cell cell = TileMapRef::position_to_cell(animal.position());
    EXPECT_TRUE(enclosure->cells().contains(cell));
    EXPECT_FALSE(tile_map_ref().is_invalid_enclosure_tile(cell));
}

TEST_F(AnimalTest, AZebraLeapsIntoTheStableToRestAndOutWhenRested) {
    Shelter* stable = shelters.build_shelter(&content_manager().shelters.at(IdRefs::SHELTERS::SMALL_STABLE),
                                             {2, -4}, IdRefs::DIRECTIONS::E);
    ASSERT_NE(stable, nullptr) << ::testing::PrintToString(tooltips);
    play(0.5);
    Animal& animal = *place(SPECIES::ZEBRA, {4, -2}, state(1, 95, 10, 95));
    decide();
    for (int step = 0; step < 60 * 40 && !animal.is_inside_shelter(); ++step)
        play(engine::GameClock::kStepSeconds);
    ASSERT_TRUE(animal.is_inside_shelter());
    EXPECT_EQ(animal.current_state(), S::RESTING);
    EXPECT_EQ(animal.target_shelter(), stable);
    EXPECT_EQ(animal.z_index(), stable->shelter_interior_z_index());

    // Sets the need by hand and does not wait for it to fill; the animal then has to leave the
    // shelter by itself.
    animal.set_needs_rest(95.0);
    for (int step = 0; step < 60 * 10 && animal.is_inside_shelter(); ++step)
        play(engine::GameClock::kStepSeconds);
    EXPECT_FALSE(animal.is_inside_shelter());
    EXPECT_TRUE(animal.current_state() == S::IDLE || animal.current_state() == S::WANDER);
}

// A capybara enclosure whose middle is a lake; a zebra's beside it.
class SwimmingTest : public AnimalTest {
  protected:
    SwimmingTest() {
        // The points go once round a square in order, from {1, -5} by {4, -5}, {4, -2} and {1, -2}
        // back to {1, -4}, without naming a cell twice. The square lies one cell inside the
        // enclosure's edge, so a rim stays dry to walk on.
        std::vector<engine::Vec2> ring;
        for (int x = 1; x <= 4; ++x) ring.push_back(TileMapRef::cell_to_position({x, -5}));
        for (int y = -4; y <= -2; ++y) ring.push_back(TileMapRef::cell_to_position({4, y}));
        for (int x = 3; x >= 1; --x) ring.push_back(TileMapRef::cell_to_position({x, -2}));
        for (int y = -3; y >= -4; --y) ring.push_back(TileMapRef::cell_to_position({1, y}));
        EXPECT_NE(water.create_water_body(ring), nullptr);
        play(0.5);
    }
    static bool in_water(const Animal& animal) {
        return tile_map_ref().is_water_tile(TileMapRef::position_to_cell(animal.position()));
    }
};

TEST_F(SwimmingTest, ACapybaraSwimsInTheLakeAndKeepsOutOfItForAWhileAfter) {
    Animal& capybara = *place(SPECIES::CAPYBARA, {0, -6}, state(1, 95, 95, 20));
    int swims = 0;
    // Far enough in the past for the first swim to pass the waiting check.
    double left_water_at = -100.0;
    for (int step = 0; step < 60 * 240; ++step) {
        const bool was_swimming = capybara.is_swimming();
        play(engine::GameClock::kStepSeconds);
        const double now = step * engine::GameClock::kStepSeconds;
        if (capybara.is_swimming() && !was_swimming) {
            ++swims;
            EXPECT_GE(now - left_water_at, Animal::kNoSwimSeconds - 0.05) << "back in the water too soon";
        }
        if (was_swimming && !capybara.is_swimming()) left_water_at = now;
        if (capybara.is_swimming()) {
            EXPECT_EQ(capybara.current_state(), S::SWIMMING);
            EXPECT_EQ(capybara.sprite_x(), animation_column(S::SWIMMING));
        }
    }
    // Needs a second swim, since the waiting time is tested only between two swims.
    EXPECT_GT(swims, 1);
}

TEST_F(SwimmingTest, AZebraNeverStepsIntoTheWater) {
    Animal& zebra = *place(SPECIES::ZEBRA, {0, -6}, state(1, 95, 95, 20));
    for (int step = 0; step < 60 * 120; ++step) {
        play(engine::GameClock::kStepSeconds);
        // Stops at the first wet step, so one wrong path does not fill the log with thousands of
        // failures.
        ASSERT_FALSE(in_water(zebra)) << "step " << step;
        EXPECT_FALSE(zebra.is_swimming());
    }
}

}  // namespace
}  // namespace zoo
