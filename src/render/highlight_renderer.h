#pragma once

#include "engine/canvas.h"
#include "render/visible_cells.h"

namespace zoo {

class TileLayer;

// A highlight layer while it is shown: each cell's diamond tinted in its highlight's colour and outlined;
// a footprint's cells carry an arrow toward its facing.
void draw_highlight_layer(engine::Canvas& canvas, const TileLayer& layer, const WorldRect& rect);

}  // namespace zoo
