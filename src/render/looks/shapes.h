#pragma once

#include <span>
#include <vector>

#include "engine/vec2.h"

namespace zoo {

// Outlines for the procedural art, as point lists for engine::ImagePainter.

double radians(double degrees);
double degrees_of(double radians);

// A point `length` away from `from` in the direction `degrees` (0 is +x, 90 is +y, down the screen).
engine::Vec2 polar(engine::Vec2 from, double degrees, double length);
engine::Vec2 lerp(engine::Vec2 a, engine::Vec2 b, double t);

// A smooth closed curve through `control` points (Catmull-Rom).
std::vector<engine::Vec2> smooth_closed(std::span<const engine::Vec2> control, int steps_per_segment = 6);
// A smooth open curve from the first control point to the last.
std::vector<engine::Vec2> smooth_open(std::span<const engine::Vec2> control, int steps_per_segment = 6);

// A rounded limb from a circle of radius `from_radius` at `from` to one of `to_radius` at `to`.
std::vector<engine::Vec2> tapered_limb(engine::Vec2 from, double from_radius, engine::Vec2 to,
                                       double to_radius);
// The outline of a stroke of widths running from `from_width` to `to_width` along `path`.
std::vector<engine::Vec2> tapered_stroke(std::span<const engine::Vec2> path, double from_width,
                                         double to_width);

// A star of `points` tips between radii `outer` and `inner`, the first tip straight up.
std::vector<engine::Vec2> star(engine::Vec2 centre, int points, double outer, double inner);
// A regular polygon of `sides` corners on a circle of `radius`, the first at `degrees`.
std::vector<engine::Vec2> regular_polygon(engine::Vec2 centre, int sides, double radius,
                                          double degrees = -90.0);
// A rectangle with rounded corners of `radius`.
std::vector<engine::Vec2> rounded_rect(engine::Vec2 top_left, engine::Vec2 size, double radius);

// Every point moved by `offset`; scaled by `scale` about `pivot`.
std::vector<engine::Vec2> moved(std::vector<engine::Vec2> points, engine::Vec2 offset);
std::vector<engine::Vec2> scaled_about(std::vector<engine::Vec2> points, engine::Vec2 pivot,
                                       engine::Vec2 scale);
// Every point turned by `degrees` (clockwise on screen) about `pivot`.
std::vector<engine::Vec2> rotated(std::vector<engine::Vec2> points, engine::Vec2 pivot, double degrees);

}  // namespace zoo
