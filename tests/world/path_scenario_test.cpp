#include <gtest/gtest.h>

#include "world/paths/path_manager.h"
#include "world/paths/peep_navigation.h"
#include "world/world_scene_fixture.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using TOOLS = IdRefs::TOOLS;

// The player lays an L of paths from the gate with the path tool, as touches on the screen, on an empty
// account; visitors can walk from the spawn point to its far end. Bulldozing a stretch of it refunds
// the cells and cuts the route.
class PathScenarioTest : public WorldSceneFixture {
  protected:
    static constexpr Cell kGateFront{0, 38};  // the first free cell north of the gate's paths
    static constexpr Cell kCorner{0, 19};
    static constexpr Cell kFarEnd{10, 19};
    static constexpr int kPavedStone = 3;  // the path the gate is laid with

    PathScenarioTest() {
        finance_manager().remove_money(money(), IdRefs::PAYMENT_REMOVE_TYPES::CONSTRUCTION);
        select_tool(TOOLS::PATH, &content_manager().paths.at(kPavedStone));
    }

    bool visitors_reach(Cell cell) const {
        return peep_navigation->navigation().find_path(PeepNavigation::kSpawnCell, cell).has_value();
    }
};

TEST_F(PathScenarioTest, AnLFromTheGateIsPaidReachedAndCutByTheBulldozer) {
    ASSERT_DOUBLE_EQ(money(), 0.0);
    ASSERT_EQ(content_manager().paths.at(kPavedStone).atlas_y, PathManager::kGatePathRow);

    drag(kGateFront, kCorner);  // 20 cells north
    finish_work();
    drag(kCorner, kFarEnd);  // 10 more east; the corner is laid already
    finish_work();

    EXPECT_DOUBLE_EQ(money(), -300.0);
    EXPECT_EQ(path_manager->get_path_tile_count(),
              static_cast<int>(PathManager::gate_path_cells().size()) + 30);
    struct Shape {
        Cell cell;
        int column;
    };
    for (const Shape expected : {Shape{{0, 39}, 2},     // the gate's path, now joined north as well
                                 Shape{kGateFront, 1},  // along y
                                 Shape{{0, 27}, 1}, Shape{kCorner, 3},  // joined east and south
                                 Shape{{5, 19}, 0},                     // along x
                                 Shape{kFarEnd, 0}}) {
        SCOPED_TRACE(TileMapRef::cell_text(expected.cell));
        EXPECT_EQ(tile_map_ref().get_path_atlas(expected.cell),
                  (Cell{expected.column, PathManager::kGatePathRow}));
        EXPECT_TRUE(tile_map_ref().is_path_tile(expected.cell));
    }
    const auto route = peep_navigation->navigation().find_path(PeepNavigation::kSpawnCell, kFarEnd);
    ASSERT_TRUE(route.has_value());
    EXPECT_EQ(route->front(), PeepNavigation::kSpawnCell);
    EXPECT_EQ(route->back(), kFarEnd);

    select_tool(TOOLS::BULLDOZER_PATH);
    drag({0, 25}, {0, 34});
    finish_work();

    EXPECT_DOUBLE_EQ(money(), -270.0);
    EXPECT_FALSE(tile_map_ref().is_path_tile({0, 30}));
    EXPECT_TRUE(visitors_reach({0, 35}));
    EXPECT_FALSE(visitors_reach(kFarEnd));
}

}  // namespace
}  // namespace zoo::testing
