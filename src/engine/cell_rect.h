#pragma once

#include <cstddef>

#include "engine/vec2.h"

namespace engine {

// A rectangle of cells, half-open: from `min` up to but not including `end` on each axis.
// Cells inside are numbered row by row from 0, for flat per-cell arrays.
struct CellRect {
    Cell min;
    Cell end;

    constexpr int width() const { return end.x - min.x; }
    constexpr int height() const { return end.y - min.y; }
    constexpr std::size_t area() const {
        return width() > 0 && height() > 0 ? static_cast<std::size_t>(width()) * height() : 0;
    }
    constexpr bool contains(Cell c) const {
        return c.x >= min.x && c.x < end.x && c.y >= min.y && c.y < end.y;
    }

    // Only for cells inside.
    constexpr std::size_t index_of(Cell c) const {
        return static_cast<std::size_t>(c.y - min.y) * width() + static_cast<std::size_t>(c.x - min.x);
    }
    constexpr Cell cell_at(std::size_t index) const {
        const int w = width();
        return {min.x + static_cast<int>(index % w), min.y + static_cast<int>(index / w)};
    }

    constexpr bool operator==(const CellRect&) const = default;
};

}  // namespace engine
