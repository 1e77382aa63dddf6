#pragma once

#include "core/id_refs.h"
#include "engine/color.h"
#include "engine/image_painter.h"
#include "render/looks/iso_solid.h"

namespace zoo {

inline constexpr engine::Color kWindowGlass = engine::Color::hex(0x9fd3ec);
inline constexpr engine::Color kDarkOpening = engine::Color::hex(0x3a2e28);
// Glass and doorways with the lights on inside.
inline constexpr engine::Color kLitGlass = engine::Color::hex(0xfff0a0);
inline constexpr engine::Color kLitOpening = engine::Color::hex(0xffd36b);

// Details drawn flat on a wall of a box, from `s0` to `s1` along it (0 to 1, left to right as the wall
// shows) and `z0` to `z1` world pixels up. Only the walls the viewer sees are drawn on.

// A pane of `glass` in a frame of `frame`.
void draw_window(engine::ImagePainter& painter, const IsoBox& box, IdRefs::DIRECTIONS side, double s0,
                 double s1, double z0, double z1, engine::Color frame, engine::Color glass = kWindowGlass);
// `count` windows spread evenly along the wall.
void draw_window_row(engine::ImagePainter& painter, const IsoBox& box, IdRefs::DIRECTIONS side, int count,
                     double z0, double z1, engine::Color frame, engine::Color glass = kWindowGlass);
// A doorway, `opening` inside a frame of `frame`, from the ground.
void draw_door(engine::ImagePainter& painter, const IsoBox& box, IdRefs::DIRECTIONS side, double s0,
               double s1, double z1, engine::Color frame, engine::Color opening = kDarkOpening);
// An awning from the wall at height `z`, sloping down by `drop` as it reaches `out` cells out, in stripes
// of `color` and `stripe`. It may hang from a hidden wall: the caller draws it before the box then.
void draw_awning(engine::ImagePainter& painter, const IsoBox& box, IdRefs::DIRECTIONS side, double s0,
                 double s1, double z, double drop, double out, engine::Color color, engine::Color stripe);

// The wall's length in cells.
double wall_length(const IsoBox& box, IdRefs::DIRECTIONS side);

}  // namespace zoo
