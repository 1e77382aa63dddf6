/*
 * Paints windows, doors and awnings onto the walls of an isometric box. Positions along a wall are
 * fractions of its length, so callers need not know its size, while heights are in world pixels.
 * Windows and doors are flat layers, each set further off the wall than the one it covers, and
 * they skip walls that is_front_side refuses; awnings are drawn on whichever wall is asked for.
 */
#include "render/looks/wall_details.h"

#include <algorithm>
#include <cmath>

#include "render/looks/palette.h"

namespace zoo {

namespace {

// How far details stand off their wall, so that they are never taken for a face of the box behind.
constexpr double kOnWall = 0.002;
constexpr double kFrame = 0.03;  // cells along the wall
constexpr double kFramePixels = 1.5;

}  // namespace

double wall_length(const IsoBox& box, IdRefs::DIRECTIONS side) {
    const bool along_v = side == IdRefs::DIRECTIONS::E || side == IdRefs::DIRECTIONS::W;
    return along_v ? box.v1 - box.v0 : box.u1 - box.u0;
}

void draw_window(engine::ImagePainter& painter, const IsoBox& box, IdRefs::DIRECTIONS side, double s0,
                 double s1, double z0, double z1, engine::Color frame, engine::Color glass) {
    if (!is_front_side(side)) return;
    // The frame's width is given in cells but `s0` and `s1` are fractions, so it is divided by the
    // wall's length: on a wall of 2 cells it becomes 0.015. The floor of 0.1 prevents division by
    // zero and limits the widening to 0.3 on tiny walls.
    const double frame_s = kFrame / std::max(wall_length(box, side), 0.1);
    fill_on_face(
        painter,
        box.side_rect(side, s0 - frame_s, s1 + frame_s, z0 - kFramePixels, z1 + kFramePixels, kOnWall),
        box.centre(), frame);
    fill_on_face(painter, box.side_rect(side, s0, s1, z0, z1, 2 * kOnWall), box.centre(), glass);
    // The glint is a triangle in the pane's upper left corner. With `s0` 0.2, `s1` 0.6, `z0` 10
    // and `z1` 20 it reaches along the top to 0.34 and down the left edge to 14.
    const double glint = s0 + (s1 - s0) * 0.35;
    fill_on_face(painter,
                 {box.on_side(side, s0, z1, 3 * kOnWall), box.on_side(side, glint, z1, 3 * kOnWall),
                  box.on_side(side, s0, z1 - (z1 - z0) * 0.6, 3 * kOnWall)},
                 box.centre(), lighten(glass, 0.45));
}

void draw_window_row(engine::ImagePainter& painter, const IsoBox& box, IdRefs::DIRECTIONS side, int count,
                     double z0, double z1, engine::Color frame, engine::Color glass) {
    const double pitch = 1.0 / count;
    for (int i = 0; i < count; ++i) {
        // Each window is centred in its share of the wall and fills 60% of it. With a count of 4
        // the first spans 0.05 to 0.2, and the next starts at 0.3.
        const double middle = (i + 0.5) * pitch;
        draw_window(painter, box, side, middle - pitch * 0.3, middle + pitch * 0.3, z0, z1, frame, glass);
    }
}

void draw_door(engine::ImagePainter& painter, const IsoBox& box, IdRefs::DIRECTIONS side, double s0,
               double s1, double z1, engine::Color frame, engine::Color opening) {
    if (!is_front_side(side)) return;
    const double frame_s = kFrame / std::max(wall_length(box, side), 0.1);
    fill_on_face(painter, box.side_rect(side, s0 - frame_s, s1 + frame_s, box.z0, z1 + kFramePixels, kOnWall),
                 box.centre(), frame);
    fill_on_face(painter, box.side_rect(side, s0, s1, box.z0, z1, 2 * kOnWall), box.centre(), opening);
}

void draw_awning(engine::ImagePainter& painter, const IsoBox& box, IdRefs::DIRECTIONS side, double s0,
                 double s1, double z, double drop, double out, engine::Color color, engine::Color stripe) {
    // About six stripes to a cell, and at least three however short the awning: half of a 2-cell
    // wall gets 6.
    const int stripes = std::max(3, static_cast<int>(std::lround(wall_length(box, side) * (s1 - s0) * 6.0)));
    const double step = (s1 - s0) / stripes;
    const IsoPoint inside = box.centre();
    for (int i = 0; i < stripes; ++i) {
        const double a = s0 + i * step;
        const double b = a + step;
        const IsoFace band{box.on_side(side, a, z, kOnWall), box.on_side(side, b, z, kOnWall),
                           box.on_side(side, b, z - drop, out), box.on_side(side, a, z - drop, out)};
        // An awning on a hidden wall shows its underside; shaded as its top, it still reads as cloth.
        fill_on_face(painter, band, inside, i % 2 == 0 ? color : stripe);
        // The valance hangs 3 pixels straight down from the band's outer edge, slightly darker so
        // that the fold shows.
        const IsoFace valance{box.on_side(side, a, z - drop, out), box.on_side(side, b, z - drop, out),
                              box.on_side(side, b, z - drop - 3.0, out),
                              box.on_side(side, a, z - drop - 3.0, out)};
        fill_on_face(painter, valance, inside, darken(i % 2 == 0 ? color : stripe, 0.1));
    }
}

}  // namespace zoo
