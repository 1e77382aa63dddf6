#pragma once

#include "core/content/looks.h"
#include "engine/image_painter.h"

namespace zoo {

// Plants, rocks and decorations as the icons and the world both show them, drawn in icon units (a square
// of 100 x 100) standing on a ground line across the square, centred on x = 50.
inline constexpr double kSceneryGround = 88.0;   // plants and rocks
inline constexpr double kOrnamentGround = 90.0;  // decorations
inline constexpr double kSceneryMiddle = 50.0;

void draw_vegetation(engine::ImagePainter& painter, const VegetationLook& look);
void draw_rock(engine::ImagePainter& painter, const RockLook& look);
void draw_decoration(engine::ImagePainter& painter, const DecorationLook& look);

}  // namespace zoo
