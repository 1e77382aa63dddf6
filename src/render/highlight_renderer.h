#pragma once

#include "engine/canvas.h"
#include "render/visible_cells.h"

namespace zoo {

class TileLayer;

// A highlight layer while it is shown: each cell's diamond tinted in its highlight's colour and outlined;
// a footprint's cells carry an arrow toward its facing.
void draw_highlight_layer(engine::Canvas& canvas, const TileLayer& layer, const WorldRect& rect);

// The lines between the zoo's cells, one screen pixel wide, where they meet `rect`.
void draw_grid_lines(engine::Canvas& canvas, const WorldRect& rect);

}  // namespace zoo
