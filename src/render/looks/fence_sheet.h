#pragma once

#include <span>
#include <vector>

#include "core/content/looks.h"
#include "engine/canvas.h"
#include "engine/image.h"

namespace zoo {

// Fence frames are 72 x 72 pixels around a cell's diamond, whose centre is at (36, 52) in its frame. A
// fence type has three rows (plain, closed gate, open gate) of four columns, one for each side of the
// cell a piece stands on: north and west along the diamond's upper sides, south and east along its
// lower ones.
inline constexpr int kFenceFrame = 72;
inline constexpr double kFenceBaseX = 36.0;
inline constexpr double kFenceBaseY = 52.0;
inline constexpr int kFenceColumns = 4;
inline constexpr int kFenceRows = 3;

// What of its frame the piece at `column`, `row` of a fence type's rows covers, a pixel to spare: its
// bounds, and upright strips side by side across them, each only as tall as the piece is there, so that
// the clear corners around a slanting fence need not be drawn.
struct FencePieceCover {
    engine::PixelRect bounds;
    std::vector<engine::PixelRect> strips;
};
FencePieceCover fence_piece_cover(const FenceLook& look, int column, int row);

// The `part` of the piece's frame, drawn `scale` times larger and outlined.
engine::Image draw_fence_piece(const FenceLook& look, int column, int row, double scale,
                               const engine::PixelRect& part);

// One fence type of a sheet: its look in the three rows from `atlas_y`.
struct FenceSheetRows {
    FenceLook look;
    int atlas_y = 0;
};

// A sheet of 72 x 72 frames, four columns wide and just tall enough for every type's rows.
engine::Image make_fence_sheet(std::span<const FenceSheetRows> fences);

}  // namespace zoo
