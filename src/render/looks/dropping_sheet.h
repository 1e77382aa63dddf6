#pragma once

#include "engine/image_painter.h"
#include "render/looks/standing_frame.h"

namespace zoo {

// Droppings: three large heaps (columns 0 to 2), then three small ones (3 to 5).
inline constexpr int kDroppingColumns = 6;

// Droppings are drawn in world pixels from where they lie.
StandingFrame dropping_frame();

// The heap of `column`: lumps of dung piled on the ground, with a glint of wet on top.
void draw_dropping(engine::ImagePainter& painter, int column);

}  // namespace zoo
