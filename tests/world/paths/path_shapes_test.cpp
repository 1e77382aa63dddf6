/*
 * Runs path_shape_column through all 16 combinations of the four neighbours and compares the
 * column each gives.
 */
#include <gtest/gtest.h>

#include <optional>

#include "world/paths/path_shapes.h"

namespace zoo {
namespace {

TEST(PathShapes, EveryNeighbourPatternHasItsColumn) {
    struct Case {
        // Filled by position, so the order matters: {true, true, false, false} is east and south,
        // column 3.
        PathNeighbours neighbours;  // east, south, west, north
        std::optional<int> column;
    };
    // An end of a run shares the column of the straight piece on its axis, so the patterns come
    // down to columns 0 to 10, and no neighbours give no column.
    const Case cases[] = {
        {{false, false, false, false}, std::nullopt},
        {{true, false, false, false}, 0},
        {{false, false, true, false}, 0},
        {{true, false, true, false}, 0},
        {{false, true, false, false}, 1},
        {{false, false, false, true}, 1},
        {{false, true, false, true}, 1},
        {{true, true, false, false}, 3},
        {{true, false, false, true}, 4},
        {{false, true, true, false}, 5},
        {{false, false, true, true}, 6},
        {{true, true, true, false}, 7},
        {{true, false, true, true}, 8},
        {{false, true, true, true}, 9},
        {{true, true, false, true}, 10},
        {{true, true, true, true}, 2},
    };
    for (const Case& c : cases) {
        const PathNeighbours& n = c.neighbours;
        SCOPED_TRACE(::testing::Message()
                     << "E" << n.east << " S" << n.south << " W" << n.west << " N" << n.north);
        EXPECT_EQ(path_shape_column(n), c.column);
    }
}

}  // namespace
}  // namespace zoo
