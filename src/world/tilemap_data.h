#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "world/tile_map_ref.h"

namespace zoo {

class PathManager;

// One cell of a saved layer.
struct SavedTile {
    engine::Cell cell;
    Tile tile;
};

// The saved tile layers as plain values, in the file's order: what the save copies on the main thread.
struct TilemapSnapshot {
    struct Layer {
        std::string_view key;
        std::vector<SavedTile> tiles;  // in no particular order: the text sorts them
    };
    std::vector<Layer> layers;
};

// The "tilemapData" block of a saved game: one entry per saved layer, each a map from "(x, y)" to
// {"atlas_x", "atlas_y", "source", "x", "y"}.
TilemapSnapshot snapshot_tilemap(const WorldLayers& layers);
// The block's JSON text, appended to `text`; written directly, as a layer may hold every cell of the map.
// Safe on any thread.
void append_tilemap_text(const TilemapSnapshot& snapshot, std::string& text);

// Puts a saved game's layers back, before the game runs. Every layer but "PathLayer" gets its saved
// cells set as they stand; a missing layer stays as it is. The paths are laid again through the path
// manager, row by row (rows 1 to 4; floors come back with their buildings), after the starting paths
// are cleared; a save without "PathLayer" loads with no paths. Raises peep_navigation_changed at the end.
// Cells off the map's reach, atlas numbers outside -1 to 255 and sources outside 0 to 255 are left out
// with a log line.
void load_tilemap_data(const engine::Json& block, WorldLayers& layers, PathManager& path_manager);

}  // namespace zoo
