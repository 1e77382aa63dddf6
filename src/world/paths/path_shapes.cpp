#include "world/paths/path_shapes.h"

#include <array>

namespace zoo {

std::optional<int> path_shape_column(PathNeighbours neighbours) {
    // Indexed by east + 2 south + 4 west + 8 north; -1 keeps the shape.
    static constexpr std::array<int, 16> kColumns{
        -1,  // none
        0,   // east
        1,   // south
        3,   // east and south
        0,   // west
        0,   // east and west
        5,   // south and west
        7,   // east, south and west
        1,   // north
        4,   // east and north
        1,   // south and north
        10,  // east, south and north
        6,   // west and north
        8,   // east, west and north
        9,   // south, west and north
        2,   // all four
    };
    const int index = (neighbours.east ? 1 : 0) + (neighbours.south ? 2 : 0) + (neighbours.west ? 4 : 0) +
                      (neighbours.north ? 8 : 0);
    const int column = kColumns[static_cast<std::size_t>(index)];
    if (column < 0) return std::nullopt;
    return column;
}

}  // namespace zoo
