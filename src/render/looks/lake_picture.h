#pragma once

#include <span>

#include "core/content/looks.h"
#include "engine/image_painter.h"
#include "engine/vec2.h"
#include "render/looks/standing_frame.h"

namespace zoo {

// The part of the world a lake's picture covers, in world pixels: its shoreline with the beach around it.
StandingFrame lake_frame(std::span<const engine::Vec2> shoreline);

// Draws a lake along its shoreline (world pixels) with `painter`: a beach of the shore colour, the water
// a little deeper toward the bottom, a line of foam at the edge and glints on open water.
void draw_lake(engine::ImagePainter& painter, const LakeLook& look, std::span<const engine::Vec2> shoreline);

}  // namespace zoo
