#pragma once

#include <vector>

#include "bench_services.h"
#include "core/content_manager.h"
#include "engine/log.h"
#include "scene/main.h"
#include "scene/services.h"
#include "services/game_manager.h"
#include "services/zoo_manager.h"
#include "world/tile_map_ref.h"

namespace bench {

// A new savanna zoo in the game scene, running: the whole square criss-crossed by paths every sixth row
// and column, and the ground between painted in blocks of gravel, laid while the cover still shows (at
// once and free, as a loaded zoo's), every third block fenced as an enclosure, then the cover's two seconds
// played. The one place that builds the
// large zoo of the whole-game benchmarks: what the game gains (visitors, animals, staff, shops) is
// added here.
class RunningZoo {
  public:
    static constexpr int kPathSpacing = 6;
    static constexpr int kEnclosureSpacing = 3;

    RunningZoo() : services_(services_options("zoo-bench-running")) {
        zoo::GameManager& game = zoo::game_manager();
        game.is_load_game = false;
        game.is_new_game = true;
        game.starting_expedition = &zoo::content_manager().expeditions.at(zoo::IdRefs::EXPEDITIONS::SAVANNA);
        zoo::zoo_manager().zoo_name = "Bench Gardens";
        main_.start_up();
        lay_paths_and_paint();
        fence_blocks();
        services_.game_clock.run_for(zoo::Main::kLoadScreenWaitSeconds + zoo::Main::kLoadScreenFadeSeconds +
                                     4 * engine::GameClock::kStepSeconds);
    }

    zoo::Services& services() { return services_; }
    zoo::Main& main() { return main_; }

  private:
    void lay_paths_and_paint() {
        std::vector<engine::Cell> paths;
        std::vector<engine::Cell> ground;
        for (std::size_t index = 0; index < zoo::TileMapRef::kSquare.area(); ++index) {
            const engine::Cell cell = zoo::TileMapRef::kSquare.cell_at(index);
            const bool on_path = cell.x % kPathSpacing == 0 || cell.y % kPathSpacing == 0;
            (on_path ? paths : ground).push_back(cell);
        }
        main_.path_manager.build_path(paths, 1);
        std::vector<engine::Cell> painted;
        for (const engine::Cell cell : ground) {
            if (((cell.x + 45) / kPathSpacing + (cell.y + 45) / kPathSpacing) % 2 == 0)
                painted.push_back(cell);
        }
        main_.terrain_manager.build_terrain(
            painted, zoo::content_manager().terrains.at(zoo::IdRefs::TERRAIN_TYPES::GRAVEL));
    }

    // Every kEnclosureSpacing-th block between the paths becomes an enclosure of its type, gated by a path.
    void fence_blocks() {
        const auto& fences = zoo::content_manager().fences;
        int made = 0;
        for (int x = -42; x + kPathSpacing - 1 <= 45; x += kPathSpacing) {
            for (int y = -42; y + kPathSpacing - 1 <= 45; y += kPathSpacing) {
                if ((x + y) / kPathSpacing % kEnclosureSpacing != 0) continue;
                std::vector<engine::Cell> block;
                for (int bx = x + 1; bx < x + kPathSpacing; ++bx) {
                    for (int by = y + 1; by < y + kPathSpacing; ++by) block.push_back({bx, by});
                }
                const auto fence = std::next(fences.begin(), made++ % static_cast<int>(fences.size()));
                main_.enclosure_manager.build_enclosure({.cells = block, .fence = &*fence});
            }
        }
    }

    engine::LogCapture quiet_;  // the paint's and the autosaves' lines stay out of the figures
    zoo::Services services_;
    zoo::Main main_;
};

}  // namespace bench
