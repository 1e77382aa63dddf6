/*
 * Holds a set of grid cells twice over: a list that remembers the order of adding, and a byte mask
 * that answers lookups without a search. Adding and removing change both together, and the queries
 * rely on the two agreeing.
 */
#include "world/enclosures/enclosure_cells.h"

#include <algorithm>

#include "core/grid_directions.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

constexpr const engine::CellRect& kSquare = TileMapRef::kSquare;

}  // namespace

EnclosureCells::EnclosureCells() : held_(kSquare.area(), 0) {}

std::size_t EnclosureCells::add(std::span<const engine::Cell> cells) {
    const std::size_t before = cells_.size();
    for (const engine::Cell cell : cells) {
        // The square is tested first because index_of is then used to index the mask. A cell given
        // twice in one call is appended once, as its first copy has already set the mask.
        if (!kSquare.contains(cell) || held_[kSquare.index_of(cell)]) continue;
        held_[kSquare.index_of(cell)] = 1;
        cells_.push_back(cell);
    }
    return cells_.size() - before;
}

std::size_t EnclosureCells::remove(std::span<const engine::Cell> cells) {
    std::size_t dropped = 0;
    for (const engine::Cell cell : cells) {
        if (!contains(cell)) continue;
        held_[kSquare.index_of(cell)] = 0;
        ++dropped;
    }
    // The mask is already cleared for the dropped cells, so one pass over the list removes them
    // all.
    if (dropped > 0) std::erase_if(cells_, [this](engine::Cell cell) { return !contains(cell); });
    return dropped;
}

bool EnclosureCells::contains(engine::Cell cell) const {
    return kSquare.contains(cell) && held_[kSquare.index_of(cell)] != 0;
}

std::vector<std::vector<engine::Cell>> EnclosureCells::connected_parts() const {
    std::vector<std::uint8_t> visited(kSquare.area(), 0);
    std::vector<std::vector<engine::Cell>> parts;
    for (const engine::Cell start : cells_) {
        if (visited[kSquare.index_of(start)]) continue;
        std::vector<engine::Cell>& part = parts.emplace_back();
        part.push_back(start);
        visited[kSquare.index_of(start)] = 1;
        // The part is its own queue: it grows while next walks along it. An index is used because
        // push_back may move the storage.
        for (std::size_t next = 0; next < part.size(); ++next) {
            for (const IdRefs::DIRECTIONS side : kGridSides) {
                const engine::Cell neighbour = neighbour_of(part[next], side);
                if (!contains(neighbour) || visited[kSquare.index_of(neighbour)]) continue;
                // Marked when queued, not when reached, so a cell bordering two cells of the part
                // enters it once.
                visited[kSquare.index_of(neighbour)] = 1;
                part.push_back(neighbour);
            }
        }
    }
    return parts;
}

engine::CellRect EnclosureCells::bounds() const {
    if (cells_.empty()) return {};
    // The end is exclusive: cells (2, 3) and (4, 3) give min (2, 3) and end (5, 4).
    engine::CellRect rect{cells_.front(), {cells_.front().x + 1, cells_.front().y + 1}};
    for (const engine::Cell cell : cells_) {
        rect.min = {std::min(rect.min.x, cell.x), std::min(rect.min.y, cell.y)};
        rect.end = {std::max(rect.end.x, cell.x + 1), std::max(rect.end.y, cell.y + 1)};
    }
    return rect;
}

}  // namespace zoo
