/*
 * Checks how drawn points become a lake: cutting the corners, tracing the shore, finding an
 * outline that crosses itself and listing the covered cells. Each test calls lake_outline
 * functions on small hand-worked shapes and shares no state with the others. The chamfer and the
 * cell scan are given open outlines, while the shoreline and the crossing check are given ones
 * that repeat their first point.
 */
#include "world/water/lake_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "world/tile_map_ref.h"

namespace zoo {
namespace {

using engine::Cell;
using engine::Vec2;

// A position from cell coordinates, which need not be whole: (u, v) is the centre of cell (u, v).
Vec2 at(double u, double v) { return {32.0 * (u - v), 16.0 * (u + v)}; }

void expect_points(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3) << "point " << i;
    }
}

// Each kept corner gives two points 10 px along its sides, beginning with the last drawn corner.
// The fourth gives none but still sets the direction: from (0, 100) towards (50, 150) the cut ends
// at (7.07, 107.07).
TEST(LakeOutlineTest, FivePointsChamferToEightWithTheFourthCutOff) {
    const std::vector<Vec2> drawn{{0, 0}, {100, 0}, {100, 100}, {50, 150}, {0, 100}};
    const double diagonal = 10.0 / std::sqrt(2.0);
    expect_points(lake_outline::chamfer(drawn), {{diagonal, 100 + diagonal},
                                                 {0, 90},
                                                 {0, 10},
                                                 {10, 0},
                                                 {90, 0},
                                                 {100, 10},
                                                 {100, 90},
                                                 {100 - diagonal, 100 + diagonal}});
}

// A full 10 px cut would reach (10, 0) and (-6, 0); both stop at the neighbour 4 px away.
TEST(LakeOutlineTest, AChamferNeverPassesANearNeighbour) {
    const std::vector<Vec2> drawn{{0, 0}, {4, 0}, {100, 0}, {100, 100}, {0, 100}};
    const std::vector<Vec2> cut = lake_outline::chamfer(drawn);
    expect_points({cut[3], cut[4]}, {{4, 0}, {0, 0}});
}

// In the first outline 8 is left out, being 2 px from the corner at 10, and the way back goes on
// from 6 to 4 before closing on the start.
TEST(LakeOutlineTest, TheShoreStepsTwoAcrossAndOneDownAndStopsShortOfEachCorner) {
    expect_points(lake_outline::shoreline(std::vector<Vec2>{{0, 0}, {10, 0}, {0, 0}}),
                  {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {4, 0}, {0, 0}});
    expect_points(lake_outline::shoreline(std::vector<Vec2>{{0, 0}, {2, 6}, {0, 0}}),
                  {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 0}});
}

TEST(LakeOutlineTest, CrossingsAreFoundOnlyBetweenEdgesThatShareNoCorner) {
    struct Case {
        const char* name;
        std::vector<Vec2> closed_outline;
        bool crosses;
    };
    // The figure eight crosses at (5, 5). In the triangle every pair of edges shares a corner, the
    // closing edge included, so nothing can count.
    const std::vector<Case> cases{
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, false},
        {"figure eight", {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}, true},
        {"parallel edges touching", {{0, 0}, {10, 0}, {10, 5}, {20, 5}, {20, 10}, {0, 10}, {0, 0}}, false},
        {"triangle", {{0, 0}, {10, 0}, {5, 5}, {0, 0}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lake_outline::crosses_itself(c.closed_outline), c.crosses) << c.name;
}

TEST(LakeOutlineTest, CentresOnTheOutlineCountAsInside) {
    const std::vector<Vec2> diamond{at(0, 0), at(2, 0), at(2, 2), at(0, 2), at(0, 1)};
    EXPECT_EQ(lake_outline::covered_cells(diamond),
              (std::vector<Cell>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}));
}

// Column 2.6 rounds to cell (3, 1), whose centre the outline does not reach, so it joins the nine
// centres inside.
TEST(LakeOutlineTest, ADrawnPointWhoseCentreLiesOutsideStillAddsItsCell) {
    const std::vector<Vec2> drawn{at(0, 0), at(2, 0), at(2.6, 1), at(2, 2), at(0, 2)};
    const std::vector<Cell> cells = lake_outline::covered_cells(drawn);
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells.back(), (Cell{3, 1}));
}

// Only the last two columns, three rows each, remain of an outline reaching 5000 cells further.
TEST(LakeOutlineTest, TheCellScanStaysOnTheSquare) {
    const int edge = TileMapRef::kHalfSide - 1;
    const std::vector<Vec2> drawn{at(edge - 1, 0), at(edge + 5000, 0), at(edge + 5000, 2), at(edge - 1, 2),
                                  at(edge - 1, 1)};
    const std::vector<Cell> cells = lake_outline::covered_cells(drawn);
    EXPECT_EQ(cells.size(), 6u);
    for (const Cell cell : cells) EXPECT_TRUE(TileMapRef::is_in_grid(cell));
}

}  // namespace
}  // namespace zoo
