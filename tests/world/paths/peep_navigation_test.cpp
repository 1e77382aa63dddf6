/*
 * Checks which cells visitors can walk and how the navigation area follows the path layer. The
 * area is rebuilt on peep_navigation_changed, which tests emit by hand when they have laid nothing
 * or have changed tile types directly. Routes are then asked for between cells, before and after a
 * stretch is removed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using testing::rect_cells;

class PeepNavigationTest : public testing::WorldFixture {
  protected:
    // Answers from the last rebuild of the area, so the signal has to come before the question.
    bool route_exists(Cell from, Cell to) const {
        return peep_navigation->navigation().find_path(from, to).has_value();
    }
};

TEST_F(PeepNavigationTest, TheNavigationAreaIsKnownOnlyAfterItsFirstRebuild) {
    EXPECT_EQ(tile_map_ref().get_navigation_rid(), nullptr);
    signal_bus().peep_navigation_changed.emit();
    EXPECT_EQ(tile_map_ref().get_navigation_rid(), &peep_navigation->navigation());
    // Destroying the owner has to withdraw the pointer from the tile map, or it would be left
    // dangling.
    peep_navigation.reset();
    EXPECT_EQ(tile_map_ref().get_navigation_rid(), nullptr);
}

TEST_F(PeepNavigationTest, TheRoadLeadsFromTheSpawnPointThroughTheGate) {
    signal_bus().peep_navigation_changed.emit();
    const Cell spawn = TileMapRef::position_to_cell(PeepNavigation::spawn_point());
    const Cell exit = TileMapRef::position_to_cell(PeepNavigation::exit_point());
    EXPECT_EQ(spawn, (Cell{0, 48}));
    EXPECT_TRUE(peep_navigation->navigation().is_walkable(exit));
    EXPECT_TRUE(route_exists(spawn, {0, 39}));
    EXPECT_TRUE(route_exists({0, 39}, exit));
    // The gate's paths end at (0, 39); the next cell north is walkable only once a path is laid
    // there.
    EXPECT_FALSE(peep_navigation->navigation().is_walkable({0, 38}));
}

TEST_F(PeepNavigationTest, BuildingFloorsAreWalkable) {
    lay(rect_cells({0, 38}, {0, 36}), 1);
    lay(std::vector<Cell>{{0, 35}, {1, 35}}, PathManager::kBuildingFloorRow);
    tile_map_ref().change_occupied_tiles(std::vector<Cell>{{0, 35}, {1, 35}}, TileMapRef::TILES::BUILDING);
    // The types were changed without the path manager, so the rebuild has to be asked for; it must
    // take BUILDING cells as walkable.
    signal_bus().peep_navigation_changed.emit();
    EXPECT_TRUE(route_exists({0, 48}, {1, 35}));
}

// A visitor's road: an L of 30 path cells from the gate's walk, then a gap bulldozed into it.
TEST_F(PeepNavigationTest, AnLShapedPathFromTheGateCarriesVisitorsUntilItIsCut) {
    // 19 cells north, y from 20 to 38, and 11 east make the 30, at 10 each.
    const std::vector<Cell> north = rect_cells({0, 20}, {0, 38});
    const std::vector<Cell> east = rect_cells({1, 20}, {11, 20});
    ASSERT_EQ(north.size() + east.size(), 30u);
    lay(north, 1);
    lay(east, 1);

    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney - 300.0);
    EXPECT_EQ(column_at({0, 38}), 1);
    EXPECT_EQ(column_at({0, 25}), 1);
    EXPECT_EQ(column_at({0, 20}), 3);  // the corner has east and south neighbours
    EXPECT_EQ(column_at({5, 20}), 0);
    EXPECT_EQ(column_at({11, 20}), 0);
    EXPECT_EQ(column_at({0, 39}), 2);  // the walk's northern edge becomes a crossing

    const Cell spawn = TileMapRef::position_to_cell(PeepNavigation::spawn_point());
    const auto route = peep_navigation->navigation().find_path(spawn, {11, 20});
    ASSERT_TRUE(route.has_value());
    EXPECT_EQ(route->back(), (Cell{11, 20}));
    // Taken before the cut, so that a higher number afterwards proves a rebuild.
    const std::uint64_t version = peep_navigation->navigation().version();

    // Removes 10 cells for 30 back. (0, 31) is then the last cell still joined to the gate, while
    // (11, 20) keeps its path but has no way to it.
    bulldoze(rect_cells({0, 21}, {0, 30}));
    EXPECT_DOUBLE_EQ(money(), FinanceManager::kStartingMoney - 300.0 + 30.0);
    EXPECT_GT(peep_navigation->navigation().version(), version);
    EXPECT_FALSE(route_exists(spawn, {11, 20}));
    EXPECT_TRUE(route_exists(spawn, {0, 31}));
}

}  // namespace
}  // namespace zoo
