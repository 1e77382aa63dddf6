/*
 * Puts trees, plants, decorations and rocks into the world and compares the object list, the
 * balance, the tooltips and the tile grid with what each step is expected to leave. An object
 * enters through a place call or a load call and waits out its settle time in settle(). It leaves
 * through sweep(), or because add_tiles() gives its cell a new occupant. The refund checks read
 * the balance again after placing, so the price paid earlier stays out of the difference. Outcomes
 * also depend on shared state: the kind of the cell in the tile grid, and game_running.
 */
#include "world/scenery/scenery_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/scenery/scenery_fixture.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;
using SCENERY_TYPES = IdRefs::SCENERY_TYPES;
using TILES = TileMapRef::TILES;
using TOOLS = IdRefs::TOOLS;

class SceneryManagerTest : public SceneryFixture {
  protected:
    // Lets a test choose the kind at run time. Only a decoration takes a direction, and W will do
    // here because no caller of this helper looks at it. The switch has no default, so a value
    // outside the four kinds places nothing.
    void place(SCENERY_TYPES type, Vec2 at) {
        switch (type) {
            case SCENERY_TYPES::TREE:
                return scenery.place_tree(at, &tree);
            case SCENERY_TYPES::VEGETATION:
                return scenery.place_vegetation(at, &plant);
            case SCENERY_TYPES::DECORATION:
                return scenery.place_decoration(at, &decoration, IdRefs::DIRECTIONS::W);
            case SCENERY_TYPES::ROCK:
                return scenery.place_rock(at, &rock);
        }
    }
};

// One row of the ground rule: a kind of scenery, the tile it is tried on, and whether an object
// results.
struct CellCase {
    SCENERY_TYPES type;
    std::optional<TILES> ground;  // none: a cell outside the grid
    bool placed;
};

class SceneryCellRule : public SceneryManagerTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(SceneryCellRule, StandsOnlyWhereItsKindMay) {
    const CellCase& rule = GetParam();
    const Cell cell = rule.ground ? Cell{3, 3} : Cell{TileMapRef::kHalfSide, 0};
    // The ground is laid before the object, because a new occupant removes trees and plants
    // already on its cell, and the row would then test removal instead of placing. FREE is
    // skipped, as the cell starts out free.
    if (rule.ground && *rule.ground != TILES::FREE) add_tiles({cell}, *rule.ground);
    place(rule.type, centre_of(cell));
    EXPECT_EQ(count(rule.type), rule.placed ? 1u : 0u);
}

// Read by kind: trees and plants take water but not built ground, a decoration takes free ground
// but not water, and a rock is accepted in each of its rows, even outside the grid.
INSTANTIATE_TEST_SUITE_P(Kinds, SceneryCellRule,
                         ::testing::Values(CellCase{SCENERY_TYPES::TREE, TILES::FREE, true},
                                           CellCase{SCENERY_TYPES::TREE, TILES::WATER, true},
                                           CellCase{SCENERY_TYPES::TREE, TILES::PATH, false},
                                           CellCase{SCENERY_TYPES::TREE, TILES::BUILDING, false},
                                           CellCase{SCENERY_TYPES::TREE, std::nullopt, false},
                                           CellCase{SCENERY_TYPES::VEGETATION, TILES::WATER, true},
                                           CellCase{SCENERY_TYPES::VEGETATION, TILES::SHELTER, false},
                                           CellCase{SCENERY_TYPES::VEGETATION, std::nullopt, false},
                                           CellCase{SCENERY_TYPES::DECORATION, TILES::FREE, true},
                                           CellCase{SCENERY_TYPES::DECORATION, TILES::WATER, false},
                                           CellCase{SCENERY_TYPES::DECORATION, std::nullopt, false},
                                           CellCase{SCENERY_TYPES::ROCK, TILES::PATH, true},
                                           CellCase{SCENERY_TYPES::ROCK, TILES::WATER, true},
                                           CellCase{SCENERY_TYPES::ROCK, std::nullopt, true}));

TEST_F(SceneryManagerTest, ATreeIsChargedWhateverTheBalanceAndTheOthersAreRefused) {
    spend_all();
    // The tree goes last, so the three refusals happen at a balance of zero and not at one the
    // tree has already pushed below it.
    for (const SCENERY_TYPES type :
         {SCENERY_TYPES::VEGETATION, SCENERY_TYPES::DECORATION, SCENERY_TYPES::ROCK, SCENERY_TYPES::TREE})
        place(type, centre_of({2, 2}));
    EXPECT_EQ(scenery.objects().size(), 1u);
    EXPECT_EQ(count(SCENERY_TYPES::TREE), 1u);
    // From a balance of 0, a tree costing 30 would leave -30. The refused kinds take nothing.
    EXPECT_DOUBLE_EQ(money(), -tree.cost);
    // One tooltip for each of the three refusals and none for the tree. They carry no position.
    EXPECT_EQ(tooltips, std::vector<Tooltip>(3, Tooltip{tr("TOOLTIP_NOT_ENOUGH_MONEY"), std::nullopt}));
}

TEST_F(SceneryManagerTest, NewObjectsAreChargedTheirCost) {
    const double before = money();
    // The offset of 100 units per enum value puts the kinds on separate cells: cells are 32 units
    // high, so each step moves a little over three cells along both axes. On a shared cell, a
    // refusal or a tree's refund could enter the sum.
    for (const SCENERY_TYPES type :
         {SCENERY_TYPES::VEGETATION, SCENERY_TYPES::DECORATION, SCENERY_TYPES::ROCK, SCENERY_TYPES::TREE})
        place(type, centre_of({2, 2}) + Vec2{0.0, 100.0 * static_cast<int>(type)});
    EXPECT_DOUBLE_EQ(before - money(), plant.cost + decoration.cost + rock.cost + tree.cost);
}

TEST_F(SceneryManagerTest, TreesOnOneCellAllStandInItsListAndCountInTheirEnclosure) {
    Enclosure& enclosure = build_enclosure({0, 0}, {1, 1});
    // Offsets of 8 units stay well inside a cell, which reaches 32 units to each side of its
    // centre, so all three trees share {0, 0}.
    for (const double dx : {-8.0, 0.0, 8.0}) scenery.place_tree(centre_of({0, 0}) + Vec2{dx, 0.0}, &tree);
    scenery.place_vegetation(centre_of({1, 1}), &plant);
    settle();
    play(0.2);
    EXPECT_EQ(trees_on({0, 0}), 3u);
    EXPECT_EQ(enclosure.enclosure_trees().tree_count, 3);
    EXPECT_EQ(enclosure.enclosure_trees().species.at(tree.id), 3);
    EXPECT_EQ(enclosure.enclosure_trees().biomes.at(IdRefs::BIOMES::ARID), 3);
    // Three trees over the four cells of the 2 x 2 enclosure: a weight of 2 would give 3 * 2 / 4 =
    // 1.5. The plant on {1, 1} adds nothing to this figure.
    EXPECT_DOUBLE_EQ(enclosure.vegetation_coverage(), 3 * tree.vegetation_weight / 4.0);
    for (const SceneryTree* placed : scenery.objects_of<SceneryTree>())
        EXPECT_TRUE(placed->atlas_y == 2 || placed->atlas_y == 3);
}

TEST_F(SceneryManagerTest, TreesAndPlantsAnnounceThemselvesOnceSettled) {
    scenery.place_tree(centre_of({4, 4}), &tree);
    scenery.place_vegetation(centre_of({5, 5}), &plant);
    scenery.place_rock(centre_of({6, 6}), &rock);
    // Stops 0.05 seconds short of the settle wait, to show that nothing is announced early.
    play(SceneryManager::kSettleSeconds - 0.05);
    EXPECT_TRUE(vegetation_placed.empty());
    settle();
    // The exact list also proves that the rock stays silent and that the order of placing is kept.
    EXPECT_EQ(vegetation_placed, (std::vector<Vec2>{centre_of({4, 4}), centre_of({5, 5})}));
}

TEST_F(SceneryManagerTest, TheSceneryBulldozerRemovesTreesPlantsAndRocksAndRefundsHalfATree) {
    scenery.place_tree(centre_of({2, 2}), &tree);
    scenery.place_vegetation(centre_of({2, 2}), &plant);
    scenery.place_rock(centre_of({2, 2}), &rock);
    scenery.place_decoration(centre_of({3, 2}), &decoration, IdRefs::DIRECTIONS::S);
    settle();
    // Read after the four purchases, so the difference below is the refund alone.
    const double before = money();
    sweep(TOOLS::BULLDOZER_SCENERY, {2, 2});
    // Sweeps the decoration's cell too, to show that this tool passes over it.
    sweep(TOOLS::BULLDOZER_SCENERY, {3, 2});
    EXPECT_EQ(scenery.objects().size(), 1u);
    EXPECT_EQ(count(SCENERY_TYPES::DECORATION), 1u);
    EXPECT_EQ(trees_on({2, 2}), 0u);
    EXPECT_DOUBLE_EQ(money() - before, tree.cost / 2.0);
}

TEST_F(SceneryManagerTest, TheFixtureBulldozerRemovesADecorationAndFreesItsCell) {
    // The offset {5, 3} is still inside the cell: 5 / 32 + 3 / 16 is about 0.34, and the edge lies
    // at 1. The stored position must snap to the centre.
    scenery.place_decoration(centre_of({2, 2}) + Vec2{5.0, 3.0}, &decoration, IdRefs::DIRECTIONS::N);
    ASSERT_EQ(count(SCENERY_TYPES::DECORATION), 1u);
    EXPECT_EQ(scenery.objects().front()->cached_position, centre_of({2, 2}));
    EXPECT_EQ(tile_map_ref().get_tile_type({2, 2}), TILES::DECORATION);
    const double before = money();
    sweep(TOOLS::BULLDOZER_FIXTURE, {2, 2});
    EXPECT_TRUE(scenery.objects().empty());
    EXPECT_EQ(tile_map_ref().get_tile_type({2, 2}), TILES::FREE);
    EXPECT_DOUBLE_EQ(money(), before);
}

// Also within their settle wait.
TEST_F(SceneryManagerTest, ANewOccupantRemovesTreesAndPlantsButNotRocks) {
    scenery.place_tree(centre_of({2, 2}), &tree);
    scenery.place_vegetation(centre_of({2, 2}), &plant);
    scenery.place_rock(centre_of({2, 2}), &rock);
    const double before = money();
    // Follows the placing with no settle() between, so the objects are still waiting when their
    // cell is taken.
    add_tiles({{2, 2}}, TILES::SHELTER);
    settle();
    EXPECT_EQ(scenery.objects().size(), 1u);
    EXPECT_EQ(count(SCENERY_TYPES::ROCK), 1u);
    EXPECT_EQ(trees_on({2, 2}), 0u);
    EXPECT_DOUBLE_EQ(money() - before, tree.cost / 2.0);
    // The settle wait has passed by now, so an object removed during it must not announce itself
    // afterwards.
    EXPECT_TRUE(vegetation_placed.empty());
}

TEST_F(SceneryManagerTest, ADecorationClearsTheTreesOnItsCell) {
    scenery.place_tree(centre_of({2, 2}), &tree);
    settle();
    scenery.place_decoration(centre_of({2, 2}), &decoration, IdRefs::DIRECTIONS::E);
    play(engine::GameClock::kStepSeconds);
    EXPECT_EQ(count(SCENERY_TYPES::TREE), 0u);
    EXPECT_EQ(count(SCENERY_TYPES::DECORATION), 1u);
}

TEST_F(SceneryManagerTest, WhileTheGameIsNotRunningNothingRemovesTreesOrPlants) {
    game_manager().game_running = false;
    scenery.place_tree(centre_of({2, 2}), &tree);
    scenery.place_vegetation(centre_of({2, 2}), &plant);
    add_tiles({{2, 2}}, TILES::WATER);
    // Playing on shows that the removal is not merely put off until the objects settle.
    settle();
    EXPECT_EQ(scenery.objects().size(), 2u);
    EXPECT_EQ(trees_on({2, 2}), 1u);
}

TEST_F(SceneryManagerTest, OnlyATreeThatGoesWhileOnScreenLeavesTheTreeCount) {
    scenery.place_tree(centre_of({2, 2}), &tree);
    scenery.place_tree(centre_of({4, 4}), &tree);
    // Visibility is reported by hand, which brings the counter to 2 before either cell changes.
    for (SceneryTree* placed : scenery.objects_of<SceneryTree>()) placed->on_visibility_entered();
    SoundscapeManager::ScreenCount& trees_in_screen = soundscape_manager().trees_in_screen;
    EXPECT_EQ(trees_in_screen.value(), 2);
    // With the game stopped, the tree on {2, 2} survives its new path and stays counted. Once it
    // runs again, the tree on {4, 4} goes and the count drops from 2 to 1.
    game_manager().game_running = false;
    add_tiles({{2, 2}}, TILES::PATH);
    EXPECT_EQ(trees_in_screen.value(), 2);
    game_manager().game_running = true;
    add_tiles({{4, 4}}, TILES::PATH);
    EXPECT_EQ(trees_in_screen.value(), 1);
}

TEST_F(SceneryManagerTest, RestoredObjectsKeepTheirRowsAndAreNeitherTestedNorCharged) {
    // With nothing left to spend, a load that went through the purchase path would show up as a
    // refusal, a tooltip or a changed balance.
    spend_all();
    const double before = money();
    scenery.on_load_scenery(SCENERY_TYPES::TREE, &tree, {.position = centre_of({1, 1}), .atlas_y = 7});
    scenery.on_load_scenery(SCENERY_TYPES::TREE, &tree, {.position = centre_of({1, 2})});
    scenery.on_load_scenery(SCENERY_TYPES::VEGETATION, &plant,
                            {.position = centre_of({1, 3}), .random_y = 1});
    scenery.on_load_scenery(SCENERY_TYPES::VEGETATION, &plant, {.position = centre_of({1, 4})});
    scenery.on_load_scenery(SCENERY_TYPES::DECORATION, &decoration, {.position = centre_of({1, 5})});
    scenery.on_load_scenery(SCENERY_TYPES::ROCK, &rock, {.position = centre_of({1, 6})});
    scenery.on_load_scenery(SCENERY_TYPES::ROCK, nullptr, {.position = centre_of({1, 7})});
    const std::vector<SavedScenery> saved = scenery.saved_scenery();
    // Seven loads give six objects: the entry with a null resource is dropped. The entries keep
    // their load order, which the indexes below rely on.
    ASSERT_EQ(saved.size(), 6u);
    EXPECT_EQ(saved[0].atlas_y, 7);
    EXPECT_EQ(saved[1].atlas_y, 0);
    EXPECT_EQ(saved[2].random_y, 1);
    // No row was given for this plant, so the test can only bound it. The tree without a row, just
    // above, gets exactly 0.
    EXPECT_TRUE(saved[3].random_y >= 0 && saved[3].random_y <= 2);
    EXPECT_EQ(saved[4].direction, IdRefs::DIRECTIONS::S);
    EXPECT_EQ(saved[5].res, rock.path);
    EXPECT_DOUBLE_EQ(money(), before);
    EXPECT_TRUE(tooltips.empty());
    // The dropped entry uses up no id, so the counter stands at 6 and not 7.
    EXPECT_EQ(zoo_manager().next_scenery_id(), 6);
}

}  // namespace
}  // namespace zoo::testing
