#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/nav_grid.h"

namespace engine::test {

// A grid drawn as text: '.' walkable, '#' blocked; the first character is cell (0, 0), x grows to
// the right and y downwards.
inline NavGrid drawn_grid(std::initializer_list<std::string_view> rows, NavMoves moves = NavMoves::FOUR) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.begin()->size());
    NavGrid grid({{0, 0}, {width, height}}, moves);
    grid.rebuild([&](Cell c) { return rows.begin()[c.y][static_cast<std::size_t>(c.x)] == '.'; });
    return grid;
}

}  // namespace engine::test
