#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/cell_rect.h"
#include "engine/vec2.h"

namespace zoo {

// An enclosure's cells in the order they were added (the order its split and its save keep), with a
// membership mask over the zoo's square for lookups. Cells off the square are never held.
class EnclosureCells {
  public:
    EnclosureCells();

    // Appends the cells not yet held, in the given order; how many were appended.
    std::size_t add(std::span<const engine::Cell> cells);
    // Drops those of the cells that are held, keeping the order of the rest; how many were dropped.
    std::size_t remove(std::span<const engine::Cell> cells);
    bool contains(engine::Cell cell) const;

    const std::vector<engine::Cell>& ordered() const { return cells_; }
    std::size_t size() const { return cells_.size(); }
    bool empty() const { return cells_.empty(); }
    // The smallest rectangle holding every cell; empty without cells.
    engine::CellRect bounds() const;

    // The 4-connected parts: each grown breadth first (east, south, west, north) from the first cell, in
    // order, that no earlier part holds, its cells in fill order. The first part holds the first cell; one
    // part means the cells hang together.
    std::vector<std::vector<engine::Cell>> connected_parts() const;

  private:
    std::vector<engine::Cell> cells_;
    std::vector<std::uint8_t> held_;  // by TileMapRef::kSquare.index_of
};

}  // namespace zoo
