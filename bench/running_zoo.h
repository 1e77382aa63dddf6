#pragma once

#include <filesystem>
#include <vector>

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
// once and free, as a loaded zoo's), then the cover's two seconds played. The one place that builds the
// large zoo of the whole-game benchmarks: what the game gains (visitors, animals, staff, shops) is
// added here.
class RunningZoo {
  public:
    static constexpr int kPathSpacing = 6;

    RunningZoo() : services_(options()) {
        zoo::GameManager& game = zoo::game_manager();
        game.is_load_game = false;
        game.is_new_game = true;
        game.starting_expedition = &zoo::content_manager().expeditions.at(zoo::IdRefs::EXPEDITIONS::SAVANNA);
        zoo::zoo_manager().zoo_name = "Bench Gardens";
        main_.start_up();
        lay_paths_and_paint();
        services_.game_clock.run_for(zoo::Main::kLoadScreenWaitSeconds + zoo::Main::kLoadScreenFadeSeconds +
                                     4 * engine::GameClock::kStepSeconds);
    }

    zoo::Services& services() { return services_; }
    zoo::Main& main() { return main_; }

  private:
    static zoo::Services::Options options() {
        zoo::Services::Options options;
        options.seed = 7;
        options.user_folders =
            engine::UserFolders::rooted_at(std::filesystem::temp_directory_path() / "zoo-bench-running");
        return options;
    }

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

    engine::LogCapture quiet_;  // the paint's and the autosaves' lines stay out of the figures
    zoo::Services services_;
    zoo::Main main_;
};

}  // namespace bench
