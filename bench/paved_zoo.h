#pragma once

#include <vector>

#include "bench_services.h"
#include "engine/canvas.h"
#include "scene/services.h"
#include "world/camera.h"
#include "world/paths/path_manager.h"
#include "world/paths/peep_navigation.h"
#include "world/terrain/terrain_manager.h"
#include "world/tile_map_ref.h"

namespace bench {

// The game's services and the world managers of a new savanna zoo whose whole square is paths, but
// for a wall every fourth row with a gap at alternating ends: a visitor's route from the far corner
// to the gate winds through all of it.
class PavedZoo {
  public:
    PavedZoo() : services_(services_options()) {
        terrain_manager_.generate_random_map(
            zoo::content_manager().expeditions.at(zoo::IdRefs::EXPEDITIONS::SAVANNA));
        std::vector<engine::Cell> cells;
        for (std::size_t index = 0; index < zoo::TileMapRef::kSquare.area(); ++index) {
            const engine::Cell cell = zoo::TileMapRef::kSquare.cell_at(index);
            const bool wall = (cell.y + 45) % 4 == 3 && cell.y < 40;
            const bool gap = ((cell.y + 45) / 4) % 2 == 0 ? cell.x == 44 : cell.x == -45;
            if (!wall || gap) cells.push_back(cell);
        }
        path_manager_.build_path(cells, 1);  // the game is not running: laid at once, free
        navigation_.update_navigation_region();
    }

    zoo::PeepNavigation& navigation() { return navigation_; }

  private:
    zoo::Services services_;
    zoo::TerrainManager terrain_manager_;
    zoo::PathManager path_manager_;
    zoo::PeepNavigation navigation_;
};

// The view of a screen `screen_size` pixels big over the middle of the map at the camera's farthest zoom
// step: as much of the map as the player can see at once.
inline engine::View farthest_view(engine::Vec2 screen_size) {
    return engine::View::centred_on({0.0, 0.0}, screen_size, zoo::GameCamera::possible_zoom_values.front());
}

}  // namespace bench
