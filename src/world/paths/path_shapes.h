#pragma once

#include <optional>

namespace zoo {

// Which of a path cell's four neighbours hold a tile of the path layer (building floors count).
struct PathNeighbours {
    bool east = false;
    bool south = false;
    bool west = false;
    bool north = false;
};

// The path layer's column for a cell with these neighbours, one of the 11 shapes 0 to 10: 0 runs along
// x, 1 along y, 2 is a crossing, 3 to 6 are corners and 7 to 10 are T-junctions. None for a cell
// without neighbours, which keeps the shape it has.
std::optional<int> path_shape_column(PathNeighbours neighbours);

}  // namespace zoo
