#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "support/game_fixture.h"
#include "world/paths/path_manager.h"
#include "world/paths/peep_navigation.h"
#include "world/terrain/terrain_manager.h"
#include "world/tile_map_ref.h"

namespace zoo::testing {

// The cells of the rectangle spanned by two corners, column by column, as a dragged area lists them.
inline std::vector<engine::Cell> rect_cells(engine::Cell from, engine::Cell to) {
    std::vector<engine::Cell> cells;
    for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x) {
        for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y) cells.push_back({x, y});
    }
    return cells;
}

// The services and the world managers of a game scene, with the game running.
class WorldFixture : public GameFixture {
  protected:
    WorldFixture() { game_manager().game_running = true; }

    // Lays the cells and plays on until the paced work has finished.
    void lay(const std::vector<engine::Cell>& cells, int row) {
        path_manager->build_path(cells, row);
        finish_work();
    }
    void bulldoze(const std::vector<engine::Cell>& cells) {
        path_manager->remove_path(cells);
        finish_work();
    }
    // At most a minute of game time, so that work that never ends fails the test instead of hanging it.
    void finish_work() {
        for (int step = 0; step < 3600 && path_manager->work_in_progress() > 0; ++step) {
            play(engine::GameClock::kStepSeconds);
        }
        EXPECT_EQ(path_manager->work_in_progress(), 0u);
    }
    int column_at(engine::Cell cell) const { return tile_map_ref().get_path_atlas(cell).x; }
    double money() const { return finance_manager().current_money(); }

    std::unique_ptr<TerrainManager> terrain_manager = std::make_unique<TerrainManager>();
    std::unique_ptr<PathManager> path_manager = std::make_unique<PathManager>();
    std::unique_ptr<PeepNavigation> peep_navigation = std::make_unique<PeepNavigation>();
};

}  // namespace zoo::testing
