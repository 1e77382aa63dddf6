/*
 * Keeps at most one tile per cell in a hash map and takes a new version number from a program-wide
 * counter whenever the contents really change. Writes that alter nothing leave the version alone.
 */
#include "world/tile_layer.h"

#include <algorithm>
#include <atomic>

namespace zoo {

namespace {

std::atomic<std::uint64_t> last_version{0};

}  // namespace

void TileLayer::set_cell(engine::Cell cell, Tile tile) {
    // Inserts only if the cell is empty; otherwise it yields the existing entry, so one lookup
    // serves both cases.
    const auto [at, added] = tiles_.try_emplace(cell, tile);
    if (!added && at->second == tile) return;
    at->second = tile;
    changed();
}

void TileLayer::erase_cell(engine::Cell cell) {
    if (tiles_.erase(cell) > 0) changed();
}

void TileLayer::clear() {
    if (tiles_.empty()) return;
    tiles_.clear();
    changed();
}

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

// The counter returns its old value, so the first change gets 1 and 0 stays unused.
void TileLayer::changed() { version_ = last_version.fetch_add(1, std::memory_order_relaxed) + 1; }

}  // namespace zoo
