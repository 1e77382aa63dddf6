#pragma once

#include "engine/canvas.h"

namespace zoo {
class FloatingTextLayer;
}

namespace platform {

// The tooltips and money texts over the world, placed through the world's view.
void draw_floating_texts(const zoo::FloatingTextLayer& layer, const engine::View& view, float scale);

}  // namespace platform
