#pragma once

#include <span>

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

// The part of its frame that the piece at `column`, `row` of a fence type's rows covers, a pixel to spare.
engine::PixelRect fence_piece_bounds(const FenceLook& look, int column, int row);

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
