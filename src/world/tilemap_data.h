#pragma once

#include "engine/json.h"
#include "world/tile_map_ref.h"

namespace zoo {

class PathManager;

// The "tilemapData" block of a saved game: one entry per saved layer, each a map from "(x, y)" to
// {"atlas_x", "atlas_y", "source", "x", "y"}. The save builds it on the main thread, so the writing
// thread never touches the layers.
engine::Json save_tilemap_data(const WorldLayers& layers);

// Puts a saved game's layers back, before the game runs. Every layer but "PathLayer" gets its saved
// cells set as they stand; a missing layer stays as it is. The paths are laid again through the path
// manager, row by row (rows 1 to 4; floors come back with their buildings), after the starting paths
// are cleared; a save without "PathLayer" loads with no paths. Raises peep_navigation_changed at the end.
void load_tilemap_data(const engine::Json& block, WorldLayers& layers, PathManager& path_manager);

}  // namespace zoo
