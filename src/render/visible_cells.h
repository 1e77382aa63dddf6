#pragma once

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/cell_rect.h"
#include "engine/vec2.h"

namespace zoo {

// A rectangle of the world, in world pixels.
struct WorldRect {
    engine::Vec2 min;
    engine::Vec2 max;

    bool meets(const WorldRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool contains(engine::Vec2 at) const {
        return at.x >= min.x && at.x < max.x && at.y >= min.y && at.y < max.y;
    }
};

// The part of the world that a canvas of `screen_size` pixels shows through `view`.
inline WorldRect visible_world_rect(const engine::View& view, engine::Vec2 screen_size) {
    return {view.to_world({0.0, 0.0}), view.to_world(screen_size)};
}

// Calls visit(cell) for every cell of `bounds` whose diamond's box (64 x 32 world pixels around the
// cell's centre) meets `rect`, in draw order: rows of equal x + y from the top of the screen down, each
// from west to east. Only the cells that show are visited, whatever the size of `bounds`.
template <typename Visit>
void for_each_visible_cell(const WorldRect& rect, const engine::CellRect& bounds, Visit&& visit) {
    constexpr double kHalfWidth = 32.0;
    constexpr double kHalfHeight = 16.0;
    // A cell's centre is ((x - y) * 32, (x + y) * 16): columns of equal x - y, rows of equal x + y.
    const int first_row = static_cast<int>(std::floor((rect.min.y - kHalfHeight) / kHalfHeight)) + 1;
    const int last_row = static_cast<int>(std::ceil((rect.max.y + kHalfHeight) / kHalfHeight)) - 1;
    const int first_column = static_cast<int>(std::floor((rect.min.x - kHalfWidth) / kHalfWidth)) + 1;
    const int last_column = static_cast<int>(std::ceil((rect.max.x + kHalfWidth) / kHalfWidth)) - 1;
    const int row_low = std::max(first_row, bounds.min.x + bounds.min.y);
    const int row_high = std::min(last_row, bounds.end.x + bounds.end.y - 2);
    for (int row = row_low; row <= row_high; ++row) {
        // x + y = row and x - y = column give x = (row + column) / 2, so only columns of the row's parity.
        int column = std::max(first_column, row - 2 * (bounds.end.y - 1));
        column = std::max(column, 2 * bounds.min.x - row);
        if ((column - row) % 2 != 0) ++column;
        const int column_high = std::min({last_column, 2 * (bounds.end.x - 1) - row, row - 2 * bounds.min.y});
        for (; column <= column_high; column += 2)
            visit(engine::Cell{(row + column) / 2, (row - column) / 2});
    }
}

}  // namespace zoo
