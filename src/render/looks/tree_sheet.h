#pragma once

#include <span>

#include "core/content/looks.h"
#include "engine/image.h"
#include "engine/image_painter.h"

namespace zoo {

// Tree frames are 128 x 128 pixels; the game draws a frame's top-left corner at (-64, -122) from
// the tree's position, so the foot of the trunk sits at (64, 122) in its frame.
inline constexpr int kTreeFrame = 128;
inline constexpr double kTreeBaseX = 64.0;
inline constexpr double kTreeBaseY = 122.0;

// One tree of a sheet: its look in the frame at `column`, `row`.
struct TreePlacement {
    TreeLook look;
    int column = 0;
    int row = 0;
};

// A sheet of 128 x 128 frames, just large enough for every placement. Each row is a look of its own:
// a tree drawn on another row comes out slightly different.
engine::Image make_tree_sheet(std::span<const TreePlacement> trees);

// Draws a tree with `painter`, whose transform maps frame pixels (foot of the trunk at
// (kTreeBaseX, kTreeBaseY)) to the target; `variant` picks small differences of shape and colour.
void draw_tree(engine::ImagePainter& painter, const TreeLook& look, int variant);

}  // namespace zoo
