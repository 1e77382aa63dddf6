#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/nav_grid.h"

namespace engine::test {

// A grid drawn as text: '.' walkable, '#' blocked; the first character is cell (0, 0), x grows to
// the right and y downwards.
inline NavGrid drawn_grid(const std::vector<std::string_view>& rows, NavMoves moves = NavMoves::FOUR) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.front().size());
    NavGrid grid({{0, 0}, {width, height}}, moves);
    grid.rebuild([&](Cell c) { return rows[c.y][static_cast<std::size_t>(c.x)] == '.'; });
    return grid;
}

inline NavGrid drawn_grid(std::initializer_list<std::string_view> rows, NavMoves moves = NavMoves::FOUR) {
    return drawn_grid(std::vector<std::string_view>(rows), moves);
}

// A 10 x 10 maze whose middle cell (4, 4) is reached by one long winding corridor.
inline const std::vector<std::string_view> kMaze = {
    "..........", ".####.###.", ".#......#.", ".#.####.#.", ".#.#..#.#.",
    ".#.#.##.#.", ".#.#....#.", ".#.######.", ".#........", "...#####..",
};

}  // namespace engine::test
