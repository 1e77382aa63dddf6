#include "world/tile_layer.h"

#include <algorithm>

namespace zoo {

std::optional<Tile> TileLayer::get_cell(engine::Cell cell) const {
    const auto found = tiles_.find(cell);
    if (found == tiles_.end()) return std::nullopt;
    return found->second;
}

engine::Cell TileLayer::get_cell_atlas_coords(engine::Cell cell) const {
    const auto found = tiles_.find(cell);
    return found == tiles_.end() ? kNoAtlas : found->second.atlas;
}

std::vector<engine::Cell> TileLayer::get_used_cells() const {
    std::vector<engine::Cell> cells;
    cells.reserve(tiles_.size());
    for (const auto& [cell, tile] : tiles_) cells.push_back(cell);
    std::ranges::sort(cells);
    return cells;
}

}  // namespace zoo
