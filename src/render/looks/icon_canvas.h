#pragma once

#include <functional>
#include <optional>

#include "engine/color.h"
#include "engine/image.h"
#include "engine/image_painter.h"
#include "engine/vec2.h"

namespace zoo {

// Icons are drawn in a space of 100 x 100 units mapped onto their square.
inline constexpr double kIconUnits = 100.0;

using IconDrawing = std::function<void(engine::ImagePainter&)>;

// A square picture drawn by `draw` in icon units, outlined when `outline` is given.
engine::Image draw_icon(int size, std::optional<engine::Color> outline, const IconDrawing& draw);

// A round badge of `color`, lit from above, with `glyph` drawn over it in icon units.
engine::Image draw_badge_icon(int size, engine::Color color, const IconDrawing& glyph);

// The part of a drawing space a drawing covers.
struct DrawingBounds {
    engine::Vec2 min;
    engine::Vec2 max;
};

// A drawing in units of its own, about as large as `probe`, scaled to fill the square: drawn once to
// find what it covers, then again to fit that.
engine::Image fitted_icon(int size, engine::Color outline, DrawingBounds probe, const IconDrawing& draw);

}  // namespace zoo
