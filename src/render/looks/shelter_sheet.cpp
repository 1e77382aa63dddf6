/*
 * Draws an animal shelter as a small isometric building: a low base, plank walls, an opening and a
 * roof. The style alone sets heights, roof type and doorway, and the art supplies the footprint,
 * facing and colours. Both public functions read the same style table, so the frame grows with the
 * building drawn in it. Painting runs from the base up, with wall details added after the walls
 * they lie on.
 */
#include "render/looks/shelter_sheet.h"

#include <vector>

#include "render/looks/iso_solid.h"
#include "render/looks/palette.h"
#include "render/looks/wall_details.h"

namespace zoo {

namespace {

using engine::Color;
using engine::ImagePainter;
using engine::Vec2;
using IdRefs::DIRECTIONS;

// Wall, rise and opening are heights; the rise is how far the roof stands above the wall top.
struct StyleShape {
    double wall;
    double rise;
    bool pyramid;    // a pointed roof; otherwise ridged along the longer side
    double opening;  // the doorway's height
};

StyleShape shape_of(ShelterStyle style) {
    switch (style) {
        case ShelterStyle::HUT:
            return {18.0, 14.0, false, 13.0};
        case ShelterStyle::TALL_HUT:
            return {34.0, 24.0, true, 24.0};
        case ShelterStyle::STABLE:
            return {24.0, 16.0, false, 17.0};
        case ShelterStyle::BIG_STABLE:
            return {30.0, 22.0, false, 23.0};
    }
    // Only a value outside the enum gets this plain hut-like shape.
    return {20.0, 14.0, false, 14.0};
}

constexpr double kInset = 0.1;
constexpr double kPlankPitch = 4.0;

// Projects each point from building space to the picture before joining them, so callers can think
// in wall positions and heights.
void stroke_on(ImagePainter& painter, std::initializer_list<IsoPoint> points, double width, Color color) {
    std::vector<Vec2> line;
    for (const IsoPoint& p : points) line.push_back(iso_project(p));
    painter.stroke_polyline(line, width, color);
}

void draw_planks(ImagePainter& painter, const IsoBox& box, DIRECTIONS side, Color wall) {
    // Starts one pitch up and stops before the top, so no line falls on either edge: a wall of 18
    // gets lines at 4, 8, 12 and 16, and one of 24 stops at 20.
    for (double z = kPlankPitch; z < box.z1; z += kPlankPitch)
        stroke_on(painter, {box.on_side(side, 0.0, z, 0.003), box.on_side(side, 1.0, z, 0.003)}, 0.6,
                  darken(wall, 0.25));
}

// A stable door: the lower leaf shut in the wall's colour, the upper open and dark, crossed by a brace.
void draw_stable_door(ImagePainter& painter, const IsoBox& box, DIRECTIONS side, double s0, double s1,
                      double height, Color wall) {
    // The whole doorway is painted dark first and the leaf then covers its lower half, which
    // leaves the upper half looking open. For a height of 17 the leaf ends at 8.5 and the brace
    // runs between 0.5 and 8.
    draw_door(painter, box, side, s0, s1, height, darken(wall, 0.45));
    const double half = height * 0.5;
    fill_on_face(painter, box.side_rect(side, s0, s1, 0.0, half, 0.005), box.centre(), darken(wall, 0.12));
    stroke_on(painter, {box.on_side(side, s0, 0.5, 0.006), box.on_side(side, s1, half - 0.5, 0.006)}, 1.0,
              darken(wall, 0.45));
    stroke_on(painter, {box.on_side(side, s0, half - 0.5, 0.006), box.on_side(side, s1, 0.5, 0.006)}, 1.0,
              darken(wall, 0.45));
}

// Horizontal positions are fractions of the wall's length, so openings stretch with the footprint.
// The pairs mirror each other about 0.5, as 0.15 to 0.42 and 0.58 to 0.85 do.
void draw_opening(ImagePainter& painter, const IsoBox& box, const ShelterArt& art, const StyleShape& shape) {
    const Color wall = art.look.wall;
    switch (art.look.style) {
        case ShelterStyle::HUT:
        case ShelterStyle::TALL_HUT:
            draw_door(painter, box, art.facing, 0.28, 0.72, shape.opening, darken(wall, 0.45));
            return;
        case ShelterStyle::STABLE:
            draw_stable_door(painter, box, art.facing, 0.15, 0.42, shape.opening, wall);
            draw_stable_door(painter, box, art.facing, 0.58, 0.85, shape.opening, wall);
            return;
        case ShelterStyle::BIG_STABLE:
            draw_stable_door(painter, box, art.facing, 0.3, 0.7, shape.opening, wall);
            // Window heights are measured down from the wall top: a wall of 30 puts them from 18
            // to 25.
            draw_window(painter, box, art.facing, 0.08, 0.2, shape.wall - 12.0, shape.wall - 5.0,
                        darken(wall, 0.45));
            draw_window(painter, box, art.facing, 0.8, 0.92, shape.wall - 12.0, shape.wall - 5.0,
                        darken(wall, 0.45));
            return;
    }
}

}  // namespace

StandingFrame shelter_frame(const ShelterArt& art) {
    const StyleShape shape = shape_of(art.look.style);
    // Leaves 4 units above the roof, so a hut gets 18 + 14 + 4 = 36.
    return footprint_frame(art.across_u, art.across_v, shape.wall + shape.rise + 4.0);
}

void draw_shelter(ImagePainter& painter, const ShelterArt& art) {
    const StyleShape shape = shape_of(art.look.style);
    const IsoBox walls = footprint_box(art.across_u, art.across_v, kInset, 0.0, shape.wall);
    // Half the inset makes the base stick out a little round the walls.
    fill_box(painter, footprint_box(art.across_u, art.across_v, kInset * 0.5, 0.0, 1.5),
             darken(art.look.wall, 0.35));
    fill_box(painter, walls, art.look.wall);
    for (const DIRECTIONS side : {DIRECTIONS::E, DIRECTIONS::S})
        draw_planks(painter, walls, side, art.look.wall);
    draw_opening(painter, walls, art, shape);
    if (shape.pyramid) {
        fill_solid(painter, pyramid_roof(walls, shape.rise, 0.14), art.look.roof);
        return;
    }
    // The ridge follows the longer side; a square footprint counts as along u.
    const bool along_u = walls.u1 - walls.u0 >= walls.v1 - walls.v0;
    const Color gable = lighten(art.look.wall, 0.05);
    // One colour per face, gable ends first and slopes after, so the order must match the faces of
    // gable_roof.
    const Color colors[] = {gable, gable, art.look.roof, art.look.roof};
    fill_solid(painter, gable_roof(walls, shape.rise, 0.1, along_u), colors);
}

}  // namespace zoo
