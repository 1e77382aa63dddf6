/*
 * Moves between neighbouring grid cells by side. The two functions undo each other: E from (3, 5)
 * gives (4, 5), and the opposite side, W, leads back to (3, 5).
 */
#pragma once

#include <array>

#include "core/id_refs.h"
#include "engine/vec2.h"

namespace zoo {

// The four sides of a cell in the grid's fixed order: east (x + 1), south (y + 1), west (x - 1), north (y -
// 1).
inline constexpr std::array<IdRefs::DIRECTIONS, 4> kGridSides{IdRefs::DIRECTIONS::E, IdRefs::DIRECTIONS::S,
                                                              IdRefs::DIRECTIONS::W, IdRefs::DIRECTIONS::N};

constexpr engine::Cell neighbour_of(engine::Cell cell, IdRefs::DIRECTIONS side) {
    switch (side) {
        case IdRefs::DIRECTIONS::E:
            return {cell.x + 1, cell.y};
        case IdRefs::DIRECTIONS::S:
            return {cell.x, cell.y + 1};
        case IdRefs::DIRECTIONS::W:
            return {cell.x - 1, cell.y};
        case IdRefs::DIRECTIONS::N:
            return {cell.x, cell.y - 1};
    }
    // Reached only by a value outside the four members, such as a cast integer; the cell comes
    // back unchanged. No bounds of a map are checked here.
    return cell;
}

constexpr IdRefs::DIRECTIONS opposite_side(IdRefs::DIRECTIONS side) {
    switch (side) {
        case IdRefs::DIRECTIONS::E:
            return IdRefs::DIRECTIONS::W;
        case IdRefs::DIRECTIONS::S:
            return IdRefs::DIRECTIONS::N;
        case IdRefs::DIRECTIONS::W:
            return IdRefs::DIRECTIONS::E;
        case IdRefs::DIRECTIONS::N:
            return IdRefs::DIRECTIONS::S;
    }
    // A value outside the enum is returned as it came.
    return side;
}

}  // namespace zoo
