/*
 * Exercises laying and removing paths in a world fixture, checking tile shapes, money, the tile
 * types left behind and the order of the signals sent. Tests go through lay and bulldoze, or call
 * build_path directly where the pacing is the subject, and read the result back from the tile map,
 * the path manager and the balance. While the game runs, a build is spread over game time, so
 * after build_path the clock has to be moved with play or finish_work before the far cells exist.
 * Tests that compare signals call record_events after their setup, which keeps the list down to
 * the step under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "services/effects.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using testing::rect_cells;
using TILES = TileMapRef::TILES;

class PathManagerTest : public testing::WorldFixture {
  protected:
    // The bus's path events in the order they come, with the cell where there is one.
    void record_events() {
        SignalBus& bus = signal_bus();
        // Makes a handler that puts its label before the cell, so path_changed at (1, 0) is
        // recorded as "changed 1,0". Only the pointer to the label is captured, so it has to
        // outlive the connection, as the string literals below do.
        const auto with_cell = [this](const char* name) {
            return [this, name](Cell cell) {
                events.push_back(std::string(name) + " " + std::to_string(cell.x) + "," +
                                 std::to_string(cell.y));
            };
        };
        connections.push_back(bus.path_changed.connect(with_cell("changed")));
        connections.push_back(bus.path_erased.connect(with_cell("erased")));
        connections.push_back(
            bus.peep_navigation_changed.connect([this] { events.push_back("navigation"); }));
        // Records how many cells were reported, not which ones.
        connections.push_back(bus.path_layer_updated.connect([this](const std::vector<Cell>& cells) {
            events.push_back("updated " + std::to_string(cells.size()));
        }));
        connections.push_back(bus.path_built.connect([this] { events.push_back("built"); }));
    }

    // Where the effects of this kind still play, oldest first.
    static std::vector<engine::Vec2> smoke_at(EFFECT_TYPES type) {
        std::vector<engine::Vec2> positions;
        for (const OneShotEffect& effect : effects().one_shot_effects()) {
            if (effect.type == type) positions.push_back(effect.position);
        }
        return positions;
    }

    std::vector<std::string> events;
    // Declared after events, so it is destroyed before the list that the handlers write to.
    std::vector<engine::Connection> connections;
};

// All cases share one world and are laid far enough apart not to touch. A new case needs cells of
// its own, since a stray neighbour would change the columns.
TEST_F(PathManagerTest, ShapesFollowTheNeighbours) {
    // The columns list need not name each laid cell: the run along x leaves out (-19, 0).
    struct Case {
        const char* name;
        std::vector<Cell> cells;
        std::vector<std::pair<Cell, int>> columns;
    };
    // y grows to the south. In the L, (11, 0) has (10, 0) to its west and (11, 1) to its south,
    // which gives column 5; in the T, (21, 0) has east, west and south, which gives 7. A lone cell
    // is laid with column 1.
    const Case cases[] = {
        {"lone cell", {{-30, 0}}, {{{-30, 0}, 1}}},
        {"run along x", rect_cells({-20, 0}, {-17, 0}), {{{-20, 0}, 0}, {{-18, 0}, 0}, {{-17, 0}, 0}}},
        {"run along y", rect_cells({-10, 0}, {-10, 3}), {{{-10, 0}, 1}, {{-10, 2}, 1}, {{-10, 3}, 1}}},
        {"crossing",
         {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}},
         {{{0, 0}, 2}, {{1, 0}, 0}, {{-1, 0}, 0}, {{0, 1}, 1}, {{0, -1}, 1}}},
        {"L of three", {{10, 0}, {11, 0}, {11, 1}}, {{{11, 0}, 5}, {{10, 0}, 0}, {{11, 1}, 1}}},
        {"T", {{20, 0}, {21, 0}, {22, 0}, {21, 1}}, {{{21, 0}, 7}, {{20, 0}, 0}, {{21, 1}, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lay(c.cells, 1);
        for (const auto& [cell, column] : c.columns) {
            EXPECT_EQ(tile_map_ref().get_path_atlas(cell), (Cell{column, 1})) << cell.x << "," << cell.y;
            EXPECT_TRUE(tile_map_ref().is_path_tile(cell));
        }
    }
}

TEST_F(PathManagerTest, LayingChargesTenPerCellAndAnnouncesTheBuildAtItsEnd) {
    std::vector<double> tooltips;
    engine::Connection money_texts =
        signal_bus().money_tooltip.connect([&](double amount, bool earned, engine::Vec2) {
            EXPECT_FALSE(earned);
            tooltips.push_back(amount);
        });
    record_events();
    // (0, 0) and (1, 0) are each laid before their east neighbour exists, so they are announced a
    // second time once it does. (2, 0) comes last, with its west neighbour already in place, and
    // is announced once.
    lay({{0, 0}, {1, 0}, {2, 0}}, 2);

    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney - 30.0);
    EXPECT_EQ(tooltips, (std::vector<double>{10.0, 10.0, 10.0}));
    const std::vector<engine::Vec2> puffs = smoke_at(EFFECT_TYPES::SMOKE2);
    // Has to stop the test on a mismatch, because the loop below indexes three puffs.
    ASSERT_EQ(puffs.size(), 3u) << "one puff at each paid cell";
    for (int x = 0; x < 3; ++x)
        EXPECT_LT(puffs[x].distance_to(TileMapRef::cell_to_position({x, 0})), 1.0) << "drifting up slowly";
    // Each cell's shape as it is laid, then the noted neighbours, then the build's events.
    EXPECT_EQ(events, (std::vector<std::string>{"changed 0,0", "changed 1,0", "changed 2,0", "changed 0,0",
                                                "changed 1,0", "navigation", "updated 3", "built"}));
}

TEST_F(PathManagerTest, ABuildIsPacedOverGameTimeAndDoesNotWaitForTheCaller) {
    const std::vector<Cell> cells = rect_cells({0, 0}, {19, 0});
    int built = 0;
    engine::Connection counting = signal_bus().path_built.connect([&] { ++built; });
    path_manager->build_path(cells, 1);

    // 20 cells wait 0.05 / 2 s each: at least half a second in all.
    EXPECT_EQ(path_manager->work_in_progress(), 1u);
    // The first cell is laid inside the call itself, before any game time passes; the second
    // already has to wait.
    EXPECT_TRUE(path_manager->get_path_overlap(std::vector<Cell>{{0, 0}}));
    EXPECT_FALSE(path_manager->get_path_overlap(std::vector<Cell>{{1, 0}}));
    // 0.4 s is short of the half second that 20 cells need, so the last cell cannot be there yet.
    // The further 1.0 s brings the total to 1.4 s, well past the end.
    play(0.4);
    EXPECT_FALSE(path_manager->get_path_overlap(std::vector<Cell>{{19, 0}}));
    EXPECT_EQ(built, 0);
    play(1.0);
    EXPECT_EQ(path_manager->work_in_progress(), 0u);
    EXPECT_EQ(built, 1);
    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney - 200.0);
    EXPECT_EQ(column_at({19, 0}), 0);
}

// The rows y = 0 and y = 5 do not touch, so each keeps the straight column 0, and the atlas row
// tells which build laid the cell. Two times 10 cells at 10 make the 200.
TEST_F(PathManagerTest, TwoBuildsRunSideBySide) {
    path_manager->build_path(rect_cells({0, 0}, {9, 0}), 1);
    path_manager->build_path(rect_cells({0, 5}, {9, 5}), 2);
    EXPECT_EQ(path_manager->work_in_progress(), 2u);
    finish_work();
    EXPECT_EQ(tile_map_ref().get_path_atlas({9, 0}), (Cell{0, 1}));
    EXPECT_EQ(tile_map_ref().get_path_atlas({9, 5}), (Cell{0, 2}));
    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney - 200.0);
}

TEST_F(PathManagerTest, TheSameTypeAgainCostsNothingAnotherTypeRelaysAndKeepsTheShapes) {
    const std::vector<Cell> cells{{0, 0}, {1, 0}, {1, 1}};
    lay(cells, 1);
    const double after_first = money();
    record_events();
    lay(cells, 1);
    EXPECT_DOUBLE_EQ(money(), after_first);
    // No cell is announced as changed, yet the closing signals still come, and "updated 3" counts
    // the cells asked for although none was relaid.
    EXPECT_EQ(events, (std::vector<std::string>{"navigation", "updated 3", "built"}));

    // Another type costs the full 10 per cell again, with nothing back for the old one. The corner
    // (1, 0) keeps column 5 while its row goes from 1 to 4.
    lay(cells, 4);
    EXPECT_DOUBLE_EQ(money(), after_first - 30.0);
    EXPECT_EQ(tile_map_ref().get_path_atlas({1, 0}), (Cell{5, 4}));
    EXPECT_EQ(tile_map_ref().get_path_atlas({0, 0}), (Cell{0, 4}));
    EXPECT_EQ(tile_map_ref().get_path_atlas({1, 1}), (Cell{1, 4}));
}

TEST_F(PathManagerTest, TheBalanceMayFallBelowZero) {
    // Leaves a balance of 5; the 5 by 3 block then costs 150, which gives -145.
    finance_manager().remove_money(FinanceManager::kStartingMoney - 5.0,
                                   IdRefs::PAYMENT_REMOVE_TYPES::CONSTRUCTION);
    lay(rect_cells({0, 0}, {4, 2}), 1);
    EXPECT_EQ(path_manager->get_path_tile_count(),
              static_cast<int>(PathManager::gate_path_cells().size()) + 15);
    EXPECT_DOUBLE_EQ(money(), -145.0);
}

TEST_F(PathManagerTest, CellsThatCannotTakeAPathAreSkippedAndNotCharged) {
    tile_map_ref().change_occupied_tiles(std::vector<Cell>{{1, 0}}, TILES::DECORATION);
    tile_map_ref().change_occupied_tiles(std::vector<Cell>{{2, 0}}, TILES::WATER);
    // Two of the five cells are paid for, (0, 0) and (44, 0). x = 45 already lies beyond the
    // columns that take a path.
    lay({{0, 0}, {1, 0}, {2, 0}, {44, 0}, {45, 0}}, 1);
    EXPECT_FALSE(path_manager->get_path_overlap(std::vector<Cell>{{1, 0}, {2, 0}, {45, 0}}));
    EXPECT_EQ(tile_map_ref().get_tile_type({1, 0}), TILES::DECORATION);
    EXPECT_EQ(tile_map_ref().get_tile_type({2, 0}), TILES::WATER);
    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney - 20.0);
}

TEST_F(PathManagerTest, LayingClearsWhatStoodOnTheCell) {
    std::vector<Cell> cleared;
    engine::Connection clearing =
        tile_map_ref().new_occupied_tile.connect([&](Cell cell) { cleared.push_back(cell); });
    lay({{3, 3}}, 1);
    // Guards front(), which is undefined on an empty vector. Only the first report is compared, so
    // later ones do not matter here.
    ASSERT_FALSE(cleared.empty());
    EXPECT_EQ(cleared.front(), (Cell{3, 3}));
}

TEST_F(PathManagerTest, APathBesideABuildingFloorConnectsToIt) {
    const std::vector<Cell> floor{{0, 0}, {1, 0}};
    lay(floor, PathManager::kBuildingFloorRow);
    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney);
    EXPECT_TRUE(tile_map_ref().is_path_tile({0, 0}));
    // Comes after the floor is laid, since a cell already marked BUILDING refuses to be laid, as
    // the second lay of the floor shows.
    tile_map_ref().change_occupied_tiles(floor, TILES::BUILDING);

    lay({{2, 0}}, 1);
    EXPECT_EQ(tile_map_ref().get_path_atlas({2, 0}), (Cell{0, 1}));
    EXPECT_EQ(tile_map_ref().get_path_atlas({1, 0}), (Cell{0, 0}));

    // The bulldozer leaves floors alone, and a path is never laid over one.
    bulldoze({{0, 0}, {1, 0}, {2, 0}});
    lay(floor, 2);
    EXPECT_EQ(tile_map_ref().get_path_atlas({1, 0}), (Cell{0, 0}));
    EXPECT_EQ(tile_map_ref().get_tile_type({1, 0}), TILES::BUILDING);
    // 10 paid and 3 refunded, both for (2, 0); the two floor cells move no money in either
    // direction.
    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney - 10.0 + 3.0);
}

TEST_F(PathManagerTest, RemovingTheMiddleOfARunLeavesTheEndsWithTheirShapes) {
    lay(rect_cells({0, 0}, {2, 0}), 1);
    record_events();
    bulldoze({{1, 0}});
    EXPECT_EQ(tile_map_ref().get_path_atlas({1, 0}), TileLayer::kNoAtlas);
    EXPECT_EQ(tile_map_ref().get_tile_type({1, 0}), TILES::FREE);
    // Both ends now stand alone but keep column 0, whereas a lone cell that is newly laid gets
    // column 1.
    EXPECT_EQ(column_at({0, 0}), 0);
    EXPECT_EQ(column_at({2, 0}), 0);
    // Removal announces the erased cell first, then the neighbours it reshapes, and navigation
    // last. A build sends navigation before its "updated" and ends with "built".
    EXPECT_EQ(events, (std::vector<std::string>{"erased 1,0", "changed 2,0", "changed 0,0", "updated 1",
                                                "navigation"}));
}

TEST_F(PathManagerTest, RemovalRefundsThreeForEachPathCellOnly) {
    lay({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}, 1);
    const double before = money();
    record_events();
    // The sweep covers 10 cells, of which 6 hold a path: 6 times 3 gives the 18.
    bulldoze(rect_cells({0, 0}, {4, 1}));
    EXPECT_DOUBLE_EQ(money(), before + 18.0);
    EXPECT_EQ(smoke_at(EFFECT_TYPES::SMOKE).size(), 6u) << "one puff at each removed cell, none elsewhere";
    // Counts by prefix because the neighbours of removed cells may add "changed" entries in
    // between.
    EXPECT_EQ(std::ranges::count_if(events, [](const std::string& e) { return e.starts_with("erased"); }), 6);
    EXPECT_EQ(events.back(), "navigation");
}

TEST_F(PathManagerTest, WhileTheGameIsNotRunningLayingIsFreeImmediateAndSilent) {
    game_manager().game_running = false;
    record_events();
    path_manager->build_path(rect_cells({0, 0}, {9, 0}), 1);
    // Nothing is left to wait for, so the cells can be read without moving the clock.
    EXPECT_EQ(path_manager->work_in_progress(), 0u);
    EXPECT_EQ(column_at({9, 0}), 0);
    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney);
    // Shapes are still announced cell by cell; anything else, such as "navigation" or "built",
    // would be counted here.
    EXPECT_EQ(std::ranges::count_if(events, [](const std::string& e) { return !e.starts_with("changed"); }),
              0);
}

TEST_F(PathManagerTest, TheGatesPathsAreLaidFromTheStart) {
    for (const Cell cell : PathManager::gate_path_cells()) {
        EXPECT_TRUE(tile_map_ref().is_path_tile(cell));
        EXPECT_EQ(tile_map_ref().get_path_atlas(cell).y, PathManager::kGatePathRow);
    }
    EXPECT_EQ(column_at({0, 41}), 2);   // inside the walk
    EXPECT_EQ(column_at({-2, 43}), 3);  // the plaza's north-west corner has east and south neighbours
}

TEST_F(PathManagerTest, ARemovedPlazaCellStaysOutOfBoundsAndTakesOnlyAPathAgain) {
    bulldoze({{0, 44}, {-2, 43}});
    // A removed cell inside the zoo turns FREE, but one of the plaza goes back to OUT_OF_BOUNDS
    // and so still counts as occupied.
    EXPECT_EQ(tile_map_ref().get_tile_type({0, 44}), TILES::OUT_OF_BOUNDS);
    EXPECT_TRUE(tile_map_ref().is_occupied_tile({0, 44}));
    EXPECT_TRUE(tile_map_ref().is_invalid_enclosure_tile({-2, 43}));
    // The gate's own paths refund 3 each like bought ones, which puts the balance above the
    // starting money.
    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney + 6.0);

    // The floor row is refused on this cell while the path row 1 below is accepted, so the check
    // depends on what is being laid.
    lay({{0, 44}}, PathManager::kBuildingFloorRow);
    EXPECT_FALSE(path_manager->get_path_overlap(std::vector<Cell>{{0, 44}}));
    lay({{0, 44}}, 1);
    EXPECT_TRUE(tile_map_ref().is_path_tile({0, 44}));
    EXPECT_EQ(tile_map_ref().get_path_atlas({0, 44}), (Cell{8, 1}));  // east, west and north
}

TEST_F(PathManagerTest, LeavingTheGameSceneEndsTheWorkInProgress) {
    path_manager->build_path(rect_cells({0, 0}, {19, 0}), 1);
    const std::span<const Cell> gate = PathManager::gate_path_cells();
    path_manager->remove_path({gate.begin(), gate.end()});
    signal_bus().exiting_game_scene.emit();
    EXPECT_EQ(path_manager->work_in_progress(), 0u);
    // Two seconds would be ample for the 20 cells, so a build that survived the signal would show
    // up in the layer. The layer is expected to be empty of the gate's paths too.
    play(2.0);
    EXPECT_TRUE(tile_map_ref().layers().path.empty());
    EXPECT_EQ(tile_map_ref().get_occupied_cells().size(), 10u);
}

TEST_F(PathManagerTest, BuildIntersectionsOnACellWithoutATileDoesNothing) {
    record_events();
    path_manager->build_intersections({7, 7});
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(path_manager->get_path_overlap(std::vector<Cell>{{7, 7}}));
}

}  // namespace
}  // namespace zoo
