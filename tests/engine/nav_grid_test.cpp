/*
 * Builds small grids from drawings or bare rectangles and checks routes, the corner rule for
 * diagonals, edges, the version counter, distance fields and the search for the closest walkable
 * cell. Routes are judged by length and by the legality of each step, since several routes can be
 * equally short. Fields are checked against find_path on the same grid, and their sharing is
 * checked by comparing the returned pointers before and after the grid changes.
 */
#include "engine/nav_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/nav_test_grid.h"

using engine::Cell;
using engine::CellRect;
using engine::NavGrid;
using engine::NavMoves;
using engine::test::drawn_grid;

namespace {

// Fails the test unless the path is a chain of allowed steps from `from` to `to`; returns its length.
double checked_length(const NavGrid& grid, const std::vector<Cell>& path, Cell from, Cell to) {
    // EXPECT only records a failure and carries on, so the return below is what keeps front() and
    // back() off an empty path. ASSERT cannot be used here because the function returns a value.
    EXPECT_FALSE(path.empty());
    if (path.empty()) return 0.0;
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    double length = 0.0;
    // Starting at 1 gives a path of a single cell the length 0.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Cell step = path[i] - path[i - 1];
        EXPECT_TRUE(grid.can_step(path[i - 1], path[i])) << "step " << i;
        // Tested apart from can_step, so that a repeated cell, which adds nothing to the length,
        // still fails.
        EXPECT_NE(step, (Cell{0, 0})) << "step " << i;
        // A straight step adds 1 and a diagonal one about 1.414.
        length += std::hypot(step.x, step.y);
    }
    return length;
}

NavGrid maze(NavMoves moves) { return drawn_grid(engine::test::kMaze, moves); }

}  // namespace

TEST(NavGrid, FindsTheShortestPathAroundWalls) {
    const NavGrid grid = drawn_grid({
        ".....#....",
        ".....#....",
        ".....#....",
        "..........",
    });
    const auto path = grid.find_path({0, 0}, {9, 0});
    ASSERT_TRUE(path);
    // The steps are all whole numbers, which a double sums exactly, so no tolerance is needed.
    EXPECT_EQ(checked_length(grid, *path, {0, 0}, {9, 0}), 15.0);  // down 3, across 9, up 3
    // The gap is 5 across and 3 down from the start, 8 steps in whatever order; index 0 is the
    // start, so index 8 is the gap on any shortest route.
    EXPECT_EQ((*path)[8], (Cell{5, 3}));                           // through the gap

    // Standing on the goal gives a path of that one cell, which differs from the empty result for
    // no route.
    const auto same = grid.find_path({2, 2}, {2, 2});
    ASSERT_TRUE(same);
    EXPECT_EQ(*same, (std::vector<Cell>{Cell{2, 2}}));
}

TEST(NavGrid, FindsNoPathToWhatCannotBeReached) {
    const NavGrid grid = drawn_grid({
        "..#..",
        "..#..",
        "..#.#",
    });
    struct Case {
        Cell from;
        Cell to;
    };
    // The last goal, (4, 2), is drawn as a wall and also lies beyond one.
    const Case cases[] = {
        {{0, 0}, {4, 0}},   // behind a wall
        {{0, 0}, {2, 1}},   // onto a wall
        {{2, 1}, {0, 0}},   // from a wall
        {{0, 0}, {-1, 0}},  // outside the rectangle
        {{0, 0}, {4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y);
        EXPECT_FALSE(grid.find_path(c.from, c.to));
    }
}

TEST(NavGrid, DiagonalsNeverCutCorners) {
    struct Case {
        std::vector<std::string_view> rows;
        // Empty when no route is expected.
        std::optional<std::size_t> cells;  // in the path from (0, 0) to (1, 1)
    };
    const Case cases[] = {
        {{"..", ".."}, 2},   // straight across
        {{".#", ".."}, 3},   // round the blocked corner
        {{".#", "#."}, {}},  // squeezed between two
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows[0] << "/" << c.rows[1]);
        const NavGrid grid = drawn_grid({c.rows[0], c.rows[1]}, NavMoves::EIGHT);
        const auto path = grid.find_path({0, 0}, {1, 1});
        // Stops the test on a mismatch, so below this line path and c.cells are either both set or
        // both empty.
        ASSERT_EQ(path.has_value(), c.cells.has_value());
        if (path) {
            EXPECT_EQ(path->size(), *c.cells);
        }
    }
    EXPECT_EQ(drawn_grid({"..", ".."}).find_path({0, 0}, {1, 1})->size(), 3u);  // four moves: no diagonal
}

TEST(NavGrid, CoversAnyRectangleIncludingNegativeCells) {
    // The upper corner is exclusive: x runs from -45 to 44 and y from -45 to 54. A grid made from
    // a bare rectangle has no walkable cell, so the column opened below is the only way and its
    // path holds 100 cells.
    NavGrid grid(CellRect{{-45, -45}, {45, 55}});  // the square and the road south of it
    EXPECT_EQ(grid.bounds().area(), 90u * 100u);
    for (int y = -45; y < 55; ++y) grid.set_walkable(Cell{-45, y}, true);
    const auto path = grid.find_path({-45, -45}, {-45, 54});
    ASSERT_TRUE(path);
    EXPECT_EQ(path->size(), 100u);
    grid.set_walkable(Cell{-46, 0}, true);  // outside: ignored
    grid.set_walkable(Cell{-45, 55}, true);
    EXPECT_FALSE(grid.is_walkable({-46, 0}));
    EXPECT_FALSE(grid.is_walkable({-45, 55}));
}

TEST(NavGrid, VersionBumpsOncePerCallThatChangesSomething) {
    NavGrid grid(CellRect{{0, 0}, {4, 4}});
    const std::vector<Cell> row = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
    struct Step {
        const char* what;
        std::function<void()> change;
        std::uint64_t bumps;
    };
    // The steps share one grid and run in order, each starting from the mask the last one left. By
    // "a row back off" only (2, 1) of the row is still walkable, and that single change is enough
    // for a bump.
    const Step steps[] = {
        {"one cell",
         [&] {
             grid.set_walkable(Cell{0, 0}, true);
         },
         1},
        {"the same again",
         [&] {
             grid.set_walkable(Cell{0, 0}, true);
         },
         0},
        {"a row at once", [&] { grid.set_walkable(row, true); }, 1},
        {"outside",
         [&] {
             grid.set_walkable(Cell{9, 9}, true);
         },
         0},
        {"a rebuild to the same mask",
         [&] { grid.rebuild([](Cell c) {
                   // Exactly what the earlier steps left: (0, 0) and the row y = 1. Writing an
                   // equal mask is no change.
                   return c.y == 1 || c == Cell{0, 0};
               }); }, 0},
        {"a rebuild to another", [&] { grid.rebuild([](Cell c) { return c.x == 2; }); }, 1},
        {"a row back off", [&] { grid.set_walkable(row, false); }, 1},
        {"another rectangle",
         [&] {
             grid.reshape(CellRect{{-2, -2}, {3, 3}});
         },
         1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::uint64_t before = grid.version();
        step.change();
        EXPECT_EQ(grid.version() - before, step.bumps);
    }
    EXPECT_EQ(grid.bounds(), (CellRect{{-2, -2}, {3, 3}}));
    // (2, 0) was walkable before the reshape and lies inside both rectangles, so this shows that
    // the old mask is not carried over.
    EXPECT_FALSE(grid.is_walkable({2, 0})) << "a new rectangle starts with nothing walkable";
    grid.set_walkable(Cell{-2, -2}, true);
    EXPECT_TRUE(grid.is_walkable({-2, -2}));
}

TEST(NavGrid, DistanceFieldMatchesAStarFromEveryCell) {
    for (const NavMoves moves : {NavMoves::FOUR, NavMoves::EIGHT}) {
        SCOPED_TRACE(moves == NavMoves::FOUR ? "four" : "eight");
        NavGrid grid = maze(moves);
        const Cell target{4, 4};
        const auto field = grid.distance_field({target});
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const Cell from{x, y};
                SCOPED_TRACE(testing::Message() << "from " << x << "," << y);
                const auto path = grid.find_path(from, target);
                // Stops on a mismatch, so distance() and path_from() are dereferenced below only
                // for cells the field reaches.
                ASSERT_EQ(field->reaches(from), path.has_value());
                if (!path) continue;
                const double length = checked_length(grid, *path, from, target);
                EXPECT_NEAR(*field->distance(from), length, 1e-9);
                // The field's route may pass through other cells than find_path's; only the
                // lengths have to agree.
                EXPECT_NEAR(checked_length(grid, *field->path_from(from), from, target), length, 1e-9);
            }
        }
        // At a target there is nowhere further to go, so the next step is empty.
        EXPECT_FALSE(field->next_step(target));
    }
}

TEST(NavGrid, DistanceFieldLeadsToTheNearestTarget) {
    NavGrid grid = drawn_grid({
        "..........",
        "......#...",
    });
    const auto field = grid.distance_field({{0, 0}, {9, 1}, {6, 1}});  // the blocked target is left out
    EXPECT_EQ(field->path_from({3, 1})->back(), (Cell{0, 0}));
    EXPECT_EQ(field->path_from({6, 0})->back(), (Cell{9, 1}));
    // Three east and one down to (9, 1). Had the blocked (6, 1) counted as a target, the distance
    // would be 1.
    EXPECT_EQ(field->distance({6, 0}), 4.0);
    EXPECT_EQ(field->next_step({1, 0}), (Cell{0, 0}));
    EXPECT_FALSE(field->reaches({6, 1}));
    // A cell outside the grid may be asked about and counts as unreached.
    EXPECT_FALSE(field->reaches({20, 0}));
    EXPECT_FALSE(field->next_step({20, 0}));
}

TEST(NavGrid, DistanceFieldIsSharedUntilTheGridChanges) {
    NavGrid grid = drawn_grid({
        ".....",
        ".###.",
        ".....",
    });
    const auto first = grid.distance_field({{0, 0}, {4, 2}});
    EXPECT_EQ(grid.distance_field({{4, 2}, {0, 0}, {4, 2}}), first);  // the same set, in any order
    EXPECT_NE(grid.distance_field({{0, 0}}), first);
    // The nearer target is (4, 2), two steps east; (0, 0) is four away.
    EXPECT_EQ(first->distance({2, 2}), 2.0);

    grid.set_walkable(std::vector<Cell>{{1, 2}, {3, 2}}, false);  // (2, 2) is cut off
    const auto rebuilt = grid.distance_field({{0, 0}, {4, 2}});
    // first is still held, so its memory cannot have been reused and a different pointer does mean
    // a different field.
    EXPECT_NE(rebuilt, first);
    EXPECT_EQ(rebuilt->version(), grid.version());
    EXPECT_FALSE(rebuilt->reaches({2, 2}));
    EXPECT_EQ(first->distance({2, 2}), 2.0);  // a holder keeps the field it was given
    EXPECT_EQ(grid.distance_field({{0, 0}, {4, 2}}), rebuilt);
}

TEST(NavGrid, ClosestWalkableSearchesOutwardWithinItsBound) {
    const NavGrid grid = drawn_grid({
        "#######",
        "#######",
        "###.###",
        "#######",
        "#.###.#",
        "#######",
    });
    struct Case {
        Cell from;
        int max_steps;
        std::optional<Cell> found;
    };
    // Steps count across plus down and pass over walls. From (0, 0), both (3, 2) at 3 + 2 and (1,
    // 4) at 1 + 4 are five steps away, and the tie goes to (3, 2).
    const Case cases[] = {
        {{3, 2}, 0, Cell{3, 2}},    // itself
        {{3, 0}, 2, Cell{3, 2}},    // two south
        {{3, 0}, 1, std::nullopt},  // too far
        {{3, 4}, 2, Cell{5, 4}},    // east, north and west two away: east first
        {{3, 5}, 3, Cell{3, 2}},    // three away: straight north before the cells off the axes
        {{1, 9}, 5, Cell{1, 4}},    // from outside the rectangle
        {{0, 0}, 1000, Cell{3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " within " << c.max_steps);
        EXPECT_EQ(grid.closest_walkable(c.from, c.max_steps), c.found);
    }
    // With nothing walkable the search has to end empty, although the bound is far larger than the
    // grid.
    EXPECT_FALSE(NavGrid(CellRect{{0, 0}, {3, 3}}).closest_walkable({1, 1}, 1000));
}
