#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/looks/fence_sheet.h"
#include "render/looks_test_support.h"

namespace zoo {
namespace {

using engine::Color;
using engine::PixelRect;
using test::coverage;

constexpr int kPlain = 0;
constexpr int kGate = 1;
constexpr int kOpenGate = 2;

FenceLook fence_of(FenceStyle style) { return {style, Color::hex(0x9a8a70), Color::hex(0x6a5a48)}; }

PixelRect frame(int column, int row) {
    return {column * kFenceFrame, row * kFenceFrame, kFenceFrame, kFenceFrame};
}

engine::Image sheet_of(FenceStyle style) {
    const std::vector<FenceSheetRows> rows{{fence_of(style), 0}};
    return make_fence_sheet(rows);
}

std::string name_of(FenceStyle style) {
    return std::string(look_detail::Words<FenceStyle>::list[static_cast<std::size_t>(style)]);
}

std::vector<FenceStyle> all_styles() {
    std::vector<FenceStyle> styles;
    for (std::size_t i = 0; i < look_detail::Words<FenceStyle>::list.size(); ++i)
        styles.push_back(static_cast<FenceStyle>(i));
    return styles;
}

TEST(FenceSheet, EachTypeFillsItsThreeRowsFromItsAtlasRow) {
    const std::vector<FenceSheetRows> fences{{fence_of(FenceStyle::STEEL), 3},
                                             {fence_of(FenceStyle::PICKET), 0}};
    const engine::Image sheet = make_fence_sheet(fences);
    ASSERT_EQ(sheet.width(), kFenceColumns * kFenceFrame);
    ASSERT_EQ(sheet.height(), 6 * kFenceFrame);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < kFenceColumns; ++column)
            EXPECT_GT(coverage(sheet, frame(column, row)).drawn, 100) << column << "," << row;
    }
    EXPECT_FALSE(test::same_pixels(sheet, frame(0, 0), frame(0, 3))) << "each type in its own look";
}

// A piece runs along its side of the cell's diamond (centre at (36, 52) in the frame): north from the top
// corner to the right one, west from the left corner to the top, south from the left corner to the bottom,
// east from the bottom corner to the right. It stands on the side's lower end and rises above its upper end.
TEST(FenceSheet, EveryPieceStandsOnItsSideOfTheCell) {
    struct Side {
        int column;
        int left;
        int right;
        int foot;  // the side's lower end
    };
    const Side sides[] = {{0, 36, 68, 52}, {1, 4, 36, 52}, {2, 4, 36, 68}, {3, 36, 68, 68}};
    for (const FenceStyle style : all_styles()) {
        const engine::Image sheet = sheet_of(style);
        for (const Side& side : sides) {
            for (const int row : {kPlain, kGate}) {
                const test::Coverage drawn = coverage(sheet, frame(side.column, row));
                const int x0 = side.column * kFenceFrame;
                const int y0 = row * kFenceFrame;
                const std::string where = name_of(style) + " column " + std::to_string(side.column);
                EXPECT_NEAR(drawn.left - x0, side.left, 4) << where;
                EXPECT_NEAR(drawn.right - x0, side.right, 4) << where;
                EXPECT_NEAR(drawn.bottom - y0, side.foot, 4) << where;
                EXPECT_LT(drawn.top - y0, side.foot - 16 - 10) << where;
            }
        }
    }
}

// Drawn in the same colours, the styles still differ in shape.
TEST(FenceSheet, StylesDifferInShape) {
    const std::vector<FenceStyle> styles = all_styles();
    for (std::size_t a = 0; a < styles.size(); ++a) {
        for (std::size_t b = a + 1; b < styles.size(); ++b) {
            const std::vector<FenceSheetRows> both{{fence_of(styles[a]), 0}, {fence_of(styles[b]), 3}};
            const engine::Image sheet = make_fence_sheet(both);
            EXPECT_GT(test::silhouette_difference(sheet, frame(0, kPlain), frame(0, 3 + kPlain)), 80)
                << name_of(styles[a]) << " and " << name_of(styles[b]);
        }
    }
}

// A gate rises above its fence, and its door swings into the cell about the post at the side's outer end:
// toward the viewer from the upper sides, so that its far end reaches lower than the closed gate does,
// and away from the viewer from the lower sides, so that it rises higher.
TEST(FenceSheet, GatesStandOutAndTheirDoorsOpenIntoTheCell) {
    struct Side {
        int column;
        int over_gate_x;  // a third of the way along the side, over the door
        int door_end_x;   // where the open door's far end stands
        bool toward_viewer;
    };
    const Side sides[] = {{0, 47, 42, true}, {1, 15, 30, true}, {2, 15, 30, false}, {3, 47, 42, false}};
    const auto strip = [](const engine::Image& sheet, int column, int row, int x) {
        return coverage(sheet, {column * kFenceFrame + x - 1, row * kFenceFrame, 3, kFenceFrame});
    };
    for (const FenceStyle style : all_styles()) {
        const engine::Image sheet = sheet_of(style);
        for (const Side& side : sides) {
            const std::string where = name_of(style) + " column " + std::to_string(side.column);
            EXPECT_LE(strip(sheet, side.column, kGate, side.over_gate_x).top - kGate * kFenceFrame,
                      strip(sheet, side.column, kPlain, side.over_gate_x).top - 5)
                << where;
            const test::Coverage closed = strip(sheet, side.column, kGate, side.door_end_x);
            const test::Coverage open = strip(sheet, side.column, kOpenGate, side.door_end_x);
            if (side.toward_viewer) {
                EXPECT_GE(open.bottom - kOpenGate * kFenceFrame, closed.bottom - kGate * kFenceFrame + 8)
                    << where;
            } else {
                EXPECT_LE(open.top - kOpenGate * kFenceFrame, closed.top - kGate * kFenceFrame - 4) << where;
            }
        }
    }
}

// The strips of a piece's cover hold every pixel it draws, also at the finer scales, and spare the screen
// much of the clear frame around the slanting fence.
TEST(FenceSheet, ThePiecesCoverHoldsAllItDrawsAndLittleMore) {
    for (const FenceStyle style : all_styles()) {
        for (int column = 0; column < kFenceColumns; ++column) {
            for (const int row : {kPlain, kGate, kOpenGate}) {
                const std::string where =
                    name_of(style) + " column " + std::to_string(column) + " row " + std::to_string(row);
                const FencePieceCover cover = fence_piece_cover(fence_of(style), column, row);
                int strip_area = 0;
                for (const PixelRect& strip : cover.strips) strip_area += strip.w * strip.h;
                if (row == kPlain) EXPECT_LT(strip_area, cover.bounds.w * cover.bounds.h * 3 / 4) << where;
                for (const double scale : {1.0, 4.0}) {
                    const engine::Image piece =
                        draw_fence_piece(fence_of(style), column, row, scale, cover.bounds);
                    int outside = 0;
                    for (int y = 0; y < piece.height(); ++y) {
                        for (int x = 0; x < piece.width(); ++x) {
                            if (piece.pixel(x, y).a == 0) continue;
                            const double frame_x = cover.bounds.x + (x + 0.5) / scale;
                            const double frame_y = cover.bounds.y + (y + 0.5) / scale;
                            const bool held = std::ranges::any_of(cover.strips, [&](const PixelRect& strip) {
                                return frame_x >= strip.x && frame_x < strip.x + strip.w &&
                                       frame_y >= strip.y && frame_y < strip.y + strip.h;
                            });
                            outside += held ? 0 : 1;
                        }
                    }
                    EXPECT_EQ(outside, 0) << where << " at scale " << scale;
                }
            }
        }
    }
}

}  // namespace
}  // namespace zoo
