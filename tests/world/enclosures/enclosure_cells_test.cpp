#include "world/enclosures/enclosure_cells.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using Cells = std::vector<Cell>;
using testing::rect_cells;

TEST(EnclosureCells, KeepTheOrderOfAddingOnceEachAndOnlyOnTheSquare) {
    EnclosureCells cells;
    EXPECT_EQ(cells.add(Cells{{2, 0}, {0, 0}, {2, 0}, {45, 0}, {-46, 3}, {1, 0}}), 3u);
    EXPECT_EQ(cells.ordered(), (Cells{{2, 0}, {0, 0}, {1, 0}}));
    EXPECT_EQ(cells.add(Cells{{0, 0}, {-45, -45}, {44, 44}}), 2u) << "the square's corners are inside";
    EXPECT_FALSE(cells.contains({45, 45}));

    EXPECT_EQ(cells.remove(Cells{{0, 0}, {7, 7}, {0, 0}}), 1u);
    EXPECT_EQ(cells.ordered(), (Cells{{2, 0}, {1, 0}, {-45, -45}, {44, 44}}));
    EXPECT_FALSE(cells.contains({0, 0}));
    EXPECT_TRUE(cells.contains({1, 0}));
}

// A 6 x 3 block cut by two columns falls into three parts, found from the first remaining cell in the
// order of adding, each in breadth-first fill order.
TEST(EnclosureCells, ACutBlockFallsIntoItsPartsInOrderOfDiscovery) {
    EnclosureCells cells;
    cells.add(rect_cells({0, 0}, {7, 2}));  // column by column
    ASSERT_EQ(cells.connected_parts().size(), 1u);
    cells.remove(rect_cells({2, 0}, {2, 2}));
    cells.remove(rect_cells({5, 0}, {5, 2}));

    const std::vector<Cells> parts = cells.connected_parts();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0], (Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}));
    EXPECT_EQ(parts[1].front(), (Cell{3, 0}));
    EXPECT_EQ(parts[2].front(), (Cell{6, 0}));
    EXPECT_EQ(parts[1].size() + parts[2].size(), 12u);

    EnclosureCells diagonal;
    diagonal.add(Cells{{0, 0}, {1, 1}});
    EXPECT_EQ(diagonal.connected_parts().size(), 2u) << "corners do not join";
}

}  // namespace
}  // namespace zoo
