#pragma once

#include "engine/color.h"
#include "engine/image_painter.h"
#include "engine/vec2.h"

namespace zoo {

// What a building's sign shows: what it sells or what it is for.
enum class SignEmblem { CONE, SLICE, BREAD, PLATE, GIFT, TOILET, PAW, SIGNAL };

// A round sign of `radius` at `centre`, facing the viewer: a disc of `ground` with a rim of `rim` and the
// emblem on it.
void draw_sign(engine::ImagePainter& painter, SignEmblem emblem, engine::Vec2 centre, double radius,
               engine::Color ground, engine::Color rim);

}  // namespace zoo
