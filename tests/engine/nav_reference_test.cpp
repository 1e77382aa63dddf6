/*
 * Compares NavGrid's routes and distance fields with a slow search that works from the drawing
 * alone, so an error in the grid's own step rules cannot hide itself. For each drawing and both
 * sets of moves, the reference lengths from the start are worked out once, then held against
 * find_path and against the field toward the start, cell by cell. The later tests watch the field
 * cache through its build counter: what it evicts, and when a changed grid makes it build again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/nav_grid.h"
#include "engine/nav_test_grid.h"

using engine::Cell;
using engine::NavGrid;
using engine::NavMoves;
using engine::test::drawn_grid;

namespace {

// Marks a cell no route reaches. It is assigned and never computed with, so comparing it with ==
// is exact.
constexpr double kUnreached = std::numeric_limits<double>::infinity();

// Whether one step of these moves goes from `a` to `b`, read from the drawing alone.
bool legal_step(const std::vector<std::string_view>& rows, NavMoves moves, Cell a, Cell b) {
    // The bounds are tested before the drawing is indexed, so cells outside it, negative ones
    // included, simply count as closed.
    const auto open = [&](Cell c) {
        return c.y >= 0 && c.y < static_cast<int>(rows.size()) && c.x >= 0 &&
               c.x < static_cast<int>(rows[0].size()) && rows[c.y][c.x] == '.';
    };
    const int dx = std::abs(b.x - a.x);
    const int dy = std::abs(b.y - a.y);
    // A sum of 0 would be standing still, which is not a step.
    if (!open(a) || !open(b) || dx > 1 || dy > 1 || dx + dy == 0) return false;
    if (dx + dy == 1) return true;
    // A diagonal needs both cells beside it open: from (0, 0) to (1, 1) these are (1, 0) and (0,
    // 1). Swapping a and b names the same two cells, so a step is legal both ways or neither.
    return moves == NavMoves::EIGHT && open({b.x, a.y}) && open({a.x, b.y});
}

// True lengths from `from` to every cell: relaxes every legal step until nothing changes.
std::vector<double> reference_lengths(const std::vector<std::string_view>& rows, NavMoves moves, Cell from) {
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    std::vector<double> length(static_cast<std::size_t>(width * height), kUnreached);
    const auto at = [&](Cell c) -> double& { return length[static_cast<std::size_t>(c.y * width + c.x)]; };
    // From a wall nothing is reached, not even the start itself.
    if (rows[from.y][from.x] != '.') return length;
    at(from) = 0.0;
    // Sweeps the whole drawing again until one full pass shortens nothing. A long corridor may
    // need many passes, which is fine for drawings this small.
    for (bool changed = true; changed;) {
        changed = false;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const Cell a{x, y};
                        const Cell b{x + dx, y + dy};
                        // legal_step comes first because b may lie outside the drawing; at(b)
                        // below has no bounds check of its own.
                        if (!legal_step(rows, moves, a, b) || at(a) == kUnreached) continue;
                        const double through = at(a) + std::hypot(dx, dy);
                        // Adding straight and diagonal steps in another order can differ in the
                        // last digits; the margin keeps such noise from counting as a shorter
                        // route.
                        if (through < at(b) - 1e-9) {
                            at(b) = through;
                            changed = true;
                        }
                    }
                }
            }
        }
    }
    return length;
}

// The path's length; fails the test unless it runs from `from` to `to` by legal steps.
double checked_length(const std::vector<std::string_view>& rows, NavMoves moves,
                      const std::vector<Cell>& path, Cell from, Cell to) {
    // The path must not be empty, since front() and back() need a cell. Callers pass only paths
    // whose optional they have found set, or whose cell the field reaches.
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    double length = 0.0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_TRUE(legal_step(rows, moves, path[i - 1], path[i])) << "step " << i;
        length += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    }
    return length;
}

// One drawing with a route to look for. All rows must be as wide as the first, and from must lie
// inside the drawing because the reference search indexes it unchecked; to may lie outside.
struct Case {
    const char* name;
    std::vector<std::string_view> rows;
    Cell from;
    Cell to;
};

const std::vector<Case>& cases() {
    // "open" is 10 long with four moves and 3 diagonals plus 4 straight steps, about 8.243, with
    // eight. In "diagonal squeeze" both (1, 0) and (0, 1) are walls, so the start is shut in under
    // either set of moves.
    static const std::vector<Case> table = {
        {"open", {"........", "........", "........", "........", "........"}, {0, 0}, {7, 3}},
        {"maze", engine::test::kMaze, {4, 4}, {9, 9}},
        {"walls with gaps", {".#...#...", ".#.#.#.#.", ".#.#.#.#.", "...#...#."}, {0, 0}, {8, 0}},
        {"diagonal squeeze", {".#..", "#...", "..#.", "...."}, {0, 0}, {3, 0}},
        {"no route", {"..#..", "..#..", "..#.."}, {0, 0}, {4, 2}},
        {"start is the goal", {"...", "...", "..."}, {1, 1}, {1, 1}},
        {"goal on a wall", {"...", ".#.", "..."}, {0, 0}, {1, 1}},
        {"goal outside", {"...", "...", "..."}, {0, 0}, {5, 5}},
    };
    return table;
}

}  // namespace

TEST(NavReference, RoutesAndFieldsAreAsShortAsTheReferenceSearch) {
    for (const NavMoves moves : {NavMoves::FOUR, NavMoves::EIGHT}) {
        for (const Case& c : cases()) {
            SCOPED_TRACE(testing::Message() << c.name << (moves == NavMoves::FOUR ? ", four" : ", eight"));
            NavGrid grid = drawn_grid(c.rows, moves);
            // Guards the index below: the goal (5, 5) on the 3 x 3 drawing would read element 20
            // of 9. Upper bounds are enough because the table has no negative goal.
            const bool goal_inside =
                c.to.x < static_cast<int>(c.rows[0].size()) && c.to.y < static_cast<int>(c.rows.size());
            const std::vector<double> lengths = reference_lengths(c.rows, moves, c.from);
            const double expected =
                goal_inside
                    ? lengths[static_cast<std::size_t>(c.to.y * static_cast<int>(c.rows[0].size()) + c.to.x)]
                    : kUnreached;

            const auto path = grid.find_path(c.from, c.to);
            ASSERT_EQ(path.has_value(), expected != kUnreached);
            if (path) {
                EXPECT_NEAR(checked_length(c.rows, moves, *path, c.from, c.to), expected, 1e-9);
            }

            // The field toward the start, read from every cell.
            const auto field = grid.distance_field({c.from});
            for (int y = 0; y < static_cast<int>(c.rows.size()); ++y) {
                for (int x = 0; x < static_cast<int>(c.rows[0].size()); ++x) {
                    const Cell cell{x, y};
                    // These lengths run from the start to the cell while the field runs from the
                    // cell to the start. They can be compared because each legal step is also
                    // legal backwards at the same cost.
                    const double reference =
                        lengths[static_cast<std::size_t>(y * static_cast<int>(c.rows[0].size()) + x)];
                    SCOPED_TRACE(testing::Message() << "from " << x << "," << y);
                    ASSERT_EQ(field->reaches(cell), reference != kUnreached);
                    if (reference == kUnreached) continue;
                    EXPECT_NEAR(*field->distance(cell), reference, 1e-9);
                    EXPECT_NEAR(checked_length(c.rows, moves, *field->path_from(cell), cell, c.from),
                                reference, 1e-9);
                }
            }
        }
    }
}

TEST(NavFieldCache, KeepsTheMostRecentlyUsedDestinations) {
    NavGrid grid = drawn_grid({"......"});
    grid.field_cache().set_capacity(2);
    const std::vector<Cell> a{{0, 0}}, b{{5, 0}}, c{{2, 0}, {3, 0}};
    // Kept so that the pointer comparison below can show the second request was served without a
    // build.
    const auto first_a = grid.distance_field(a);
    grid.distance_field(b);
    EXPECT_EQ(grid.distance_field(a), first_a);  // a is now the more recent
    grid.distance_field(c);                      // so b goes
    EXPECT_TRUE(grid.field_cache().holds(a));
    EXPECT_FALSE(grid.field_cache().holds(b));
    // The cache looks targets up as a set, so the order they are listed in does not matter.
    EXPECT_TRUE(grid.field_cache().holds({{3, 0}, {2, 0}}));
    EXPECT_EQ(grid.field_cache().size(), 2u);
    // One build each for a, b and c; the second request for a added none.
    EXPECT_EQ(grid.field_cache().builds(), 3u);

    grid.distance_field(b);  // built again
    EXPECT_EQ(grid.field_cache().builds(), 4u);
    grid.field_cache().set_capacity(1);
    // Lowering the capacity evicts at once, without waiting for the next request, and keeps the
    // field used last.
    EXPECT_EQ(grid.field_cache().size(), 1u);
    EXPECT_TRUE(grid.field_cache().holds(b));
}

TEST(NavFieldCache, RebuildsAFieldOnlyWhenAskedForAfterAChange) {
    NavGrid grid = drawn_grid({"......"});
    const std::vector<Cell> exit{{0, 0}};
    EXPECT_EQ(grid.distance_field(exit)->distance({5, 0}), 5.0);
    grid.set_walkable(Cell{3, 0}, false);
    grid.set_walkable(Cell{4, 0}, false);
    EXPECT_EQ(grid.field_cache().builds(), 1u);  // nothing rebuilt until asked

    const auto rebuilt = grid.distance_field(exit);
    EXPECT_EQ(grid.field_cache().builds(), 2u);
    EXPECT_EQ(rebuilt->version(), grid.version());
    // The walls at 3 and 4 cut off the end of the row.
    EXPECT_FALSE(rebuilt->reaches({5, 0}));
    EXPECT_EQ(grid.distance_field(exit), rebuilt);
    EXPECT_EQ(grid.field_cache().builds(), 2u);

    // This brings back the very first mask, but the version has moved on, so the next request
    // still builds a field.
    grid.set_walkable(Cell{4, 0}, true);
    grid.set_walkable(Cell{3, 0}, true);
    const auto again = grid.distance_field(exit);  // two changes, one rebuild
    EXPECT_EQ(grid.field_cache().builds(), 3u);
    EXPECT_EQ(again->distance({5, 0}), 5.0);
    EXPECT_FALSE(rebuilt->reaches({5, 0}));  // its holder's field is left as it was
}
