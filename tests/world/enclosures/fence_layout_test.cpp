/*
 * Checks the geometry of a fence as worked out from a set of cells alone: which cells carry it,
 * which pieces stand on which side and in what order, and where a gate may go. Both tests build
 * rectangles through one helper and compare the layout with fixed figures.
 */
#include "world/enclosures/fence_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using testing::rect_cells;

// The cell set dies when this returns, so the layout has to hold its own data rather than refer to
// the cells.
FenceLayout layout_of(Cell from, Cell to) {
    EnclosureCells cells;
    cells.add(rect_cells(from, to));
    return FenceLayout(cells);
}

TEST(FenceLayout, AThreeByThreeHasEightFenceCellsTwelvePiecesAndItsGroundFrame) {
    const FenceLayout fence = layout_of({0, 0}, {2, 2});
    EXPECT_EQ(std::set<Cell>(fence.fence_cells().begin(), fence.fence_cells().end()).size(), 8u)
        << "each charged once";
    // 4 corners listed twice plus 4 other cells listed once.
    EXPECT_EQ(fence.fence_cells().size(), 12u) << "a corner once for each open side";
    ASSERT_EQ(fence.pieces().size(), 12u);
    EXPECT_EQ(fence.pieces().front(), (FencePiece{{2, 0}, FenceSide::EAST})) << "east pieces first";
    EXPECT_EQ(fence.pieces().back(), (FencePiece{{2, 0}, FenceSide::NORTH})) << "north pieces last";
    // Both pieces stand on the corner {2, 0}; the side alone makes the difference between 11 and
    // 9.
    EXPECT_EQ(fence.pieces().front().draw_order(), 8 + 2 + 1);
    EXPECT_EQ(fence.pieces().back().draw_order(), 8 + 2 - 1);

    const struct {
        Cell cell;
        Cell piece;
    } frame[] = {{{0, 0}, {0, 0}}, {{1, 0}, {1, 0}}, {{2, 0}, {2, 0}}, {{0, 1}, {0, 1}}, {{1, 1}, {1, 1}},
                 {{2, 1}, {2, 1}}, {{0, 2}, {0, 2}}, {{1, 2}, {1, 2}}, {{2, 2}, {2, 2}}};
    for (const auto& [cell, piece] : frame)
        EXPECT_EQ(fence.ground_piece(cell), piece) << cell.x << "," << cell.y;
}

TEST(FenceLayout, GatesStandInTheMiddleOfAStraightRun) {
    const FenceLayout square = layout_of({0, 0}, {2, 2});
    const FenceLayout two_wide = layout_of({0, 0}, {1, 5});
    const FenceLayout strip = layout_of({0, 0}, {4, 0});
    const FenceLayout big = layout_of({0, 0}, {4, 4});
    // A gate names its fence cell, its side and the cell outside. A strip one cell high is open to
    // both north and south, and north wins. A cell that cannot hold a gate may pass the request to
    // a direct neighbour but no further: {2, 2} in the 5 x 5 square has interior cells all round
    // and gets none.
    const struct {
        const char* where;
        const FenceLayout& fence;
        Cell asked;
        std::optional<FenceGate> gate;
    } cases[] = {
        {"north side", square, {1, 0}, FenceGate{{1, 0}, FenceSide::NORTH, {1, -1}}},
        {"west side", square, {0, 1}, FenceGate{{0, 1}, FenceSide::WEST, {-1, 1}}},
        {"south side", square, {1, 2}, FenceGate{{1, 2}, FenceSide::SOUTH, {1, 3}}},
        {"east side", square, {2, 1}, FenceGate{{2, 1}, FenceSide::EAST, {3, 1}}},
        {"a corner", square, {0, 0}, std::nullopt},
        {"the centre passes to its south neighbour",
         square,
         {1, 1},
         FenceGate{{1, 2}, FenceSide::SOUTH, {1, 3}}},
        {"two wide, its side", two_wide, {0, 2}, std::nullopt},
        {"two wide, its end", two_wide, {1, 0}, std::nullopt},
        {"a strip's middle gates north", strip, {2, 0}, FenceGate{{2, 0}, FenceSide::NORTH, {2, -1}}},
        {"a strip's end", strip, {0, 0}, std::nullopt},
        {"outside, west of the east side passes west",
         big,
         {5, 2},
         FenceGate{{4, 2}, FenceSide::EAST, {5, 2}}},
        {"an interior cell away from the fence", big, {2, 2}, std::nullopt},
        {"far away", big, {20, 20}, std::nullopt},
    };
    for (const auto& [where, fence, asked, gate] : cases) EXPECT_EQ(fence.gate_at(asked), gate) << where;
}

}  // namespace
}  // namespace zoo
