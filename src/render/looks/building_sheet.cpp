/*
 * Paints a building standing in the isometric world and works out the frame it needs.
 * building_frame and draw_building both start from shape_of, so a style's measurements set the
 * picture and its bounds together. Painting goes from back to front: plinth, walls, details of the
 * two seen walls, roof, and finally what stands on the roof. An awning is painted early or late
 * depending on whether its wall is seen. Positions are in cells along u and v and in pixels of
 * height.
 */
#include "render/looks/building_sheet.h"

#include <algorithm>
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

enum class Roof { FLAT, PYRAMID, GABLE };

// The build of each style: wall height and inset (in cells from the footprint's edge), roof and its rise,
// and the size of the sign.
struct StyleShape {
    double wall;
    double inset;
    Roof roof;
    double rise;
    double sign_radius;
};

// Length of the pole between the roof and the sign's lower rim; the sign's radius is added on top
// of it.
constexpr double kSignPole = 9.0;
constexpr double kChimney = 10.0;
constexpr Color kWhite = Color::hex(0xf6f2ea);

StyleShape shape_of(BuildingStyle style) {
    switch (style) {
        case BuildingStyle::KIOSK:
            return {26.0, 0.14, Roof::PYRAMID, 18.0, 8.0};
        case BuildingStyle::STALL:
            return {22.0, 0.12, Roof::FLAT, 0.0, 7.5};
        case BuildingStyle::SHOP:
            return {32.0, 0.08, Roof::FLAT, 0.0, 10.0};
        case BuildingStyle::RESTAURANT:
            return {34.0, 0.08, Roof::GABLE, 24.0, 11.0};
        case BuildingStyle::TOILETS:
            return {26.0, 0.1, Roof::FLAT, 0.0, 8.5};
        case BuildingStyle::STATION:
            return {28.0, 0.1, Roof::GABLE, 18.0, 9.0};
        case BuildingStyle::STUDIO:
            return {36.0, 0.08, Roof::FLAT, 0.0, 10.0};
    }
    // Reached by a value that has no case above, which then gets a plain flat-roofed build.
    return {28.0, 0.1, Roof::FLAT, 0.0, 9.0};
}

// Height of the roof's highest point. A flat roof ignores `rise` and counts the 4 pixel slab that
// draw_roof lays, so both fours have to agree: a stall gives 22 + 4 = 26, a kiosk 26 + 18 = 44.
double roof_top(const StyleShape& shape) {
    return shape.wall + (shape.roof == Roof::FLAT ? 4.0 : shape.rise);
}

// The other wall the viewer sees beside `side`, or the first seen one for a hidden side.
DIRECTIONS seen_side_beside(DIRECTIONS side) { return side == DIRECTIONS::E ? DIRECTIONS::S : DIRECTIONS::E; }

// The point `share` of the way from the middle of the box to the middle of its `side` wall.
IsoPoint toward_side(const IsoBox& box, DIRECTIONS side, double share, double z) {
    // A share of 0 stays in the middle, 1 reaches the wall, and a negative one goes toward the
    // opposite wall: -0.5 is halfway there. The height is taken from `z` alone.
    const IsoPoint middle = box.centre();
    const IsoPoint wall = box.on_side(side, 0.5, z);
    return {middle.u + (wall.u - middle.u) * share, middle.v + (wall.v - middle.v) * share, z};
}

void draw_roof(ImagePainter& painter, const IsoBox& walls, const StyleShape& shape,
               const BuildingLook& look) {
    switch (shape.roof) {
        case Roof::FLAT: {
            // In cells: the slab sticks out past the walls on all four sides.
            const double lip = 0.05;
            fill_box(
                painter,
                {walls.u0 - lip, walls.u1 + lip, walls.v0 - lip, walls.v1 + lip, walls.z1, walls.z1 + 4.0},
                look.roof);
            return;
        }
        case Roof::PYRAMID: {
            const std::vector<IsoFace> faces = pyramid_roof(walls, shape.rise, 0.1);
            fill_solid(painter, faces, look.roof);
            return;
        }
        case Roof::GABLE: {
            // The ridge follows the longer side, and a square building counts as long along u.
            const bool along_u = walls.u1 - walls.u0 >= walls.v1 - walls.v0;
            const std::vector<IsoFace> faces = gable_roof(walls, shape.rise, 0.08, along_u);
            // One colour for each face, in the order gable_roof returns them: two gable ends in
            // the wall's colour, then two slopes. A change in that order would swap the colours.
            const Color colors[] = {lighten(look.wall, 0.05), lighten(look.wall, 0.05), look.roof, look.roof};
            fill_solid(painter, faces, colors);
            return;
        }
    }
}

// The serving hatch of stalls and kiosks: an opening with a counter in the accent colour.
void draw_counter(ImagePainter& painter, const IsoBox& box, DIRECTIONS side, double z0, double z1,
                  const BuildingLook& look) {
    // A counter on a hidden wall would show through, as nothing painted later would cover it.
    if (!is_front_side(side)) return;
    // For a kiosk, with walls of 26, the opening spans heights 10 to 21, the counter 7 to 10 and
    // the panel 2 to 7, starting at the plinth's top.
    fill_on_face(painter, box.side_rect(side, 0.12, 0.88, z0, z1, 0.002), box.centre(), kDarkOpening);
    fill_on_face(painter, box.side_rect(side, 0.1, 0.9, z0 - 3.0, z0, 0.004), box.centre(), look.accent);
    fill_on_face(painter, box.side_rect(side, 0.0, 1.0, 2.0, z0 - 3.0, 0.001), box.centre(),
                 mix(look.wall, look.accent, 0.25));
}

// The glass of the windows and the inside of the doorways: lit while someone is in.
struct Panes {
    Color glass;
    Color opening;
};

Panes panes_of(const BuildingArt& art) {
    return art.occupied ? Panes{kLitGlass, kLitOpening} : Panes{kWindowGlass, kDarkOpening};
}

// The walls' details: the entrance side's (when it shows) and plain windows on the other seen wall.
void draw_front(ImagePainter& painter, const IsoBox& box, const StyleShape& shape, const BuildingArt& art) {
    const BuildingLook& look = art.look;
    const DIRECTIONS front = art.facing;
    const Color frame = darken(look.wall, 0.35);
    const Panes panes = panes_of(art);
    switch (art.look.style) {
        case BuildingStyle::STALL:
        case BuildingStyle::KIOSK:
            draw_counter(painter, box, front, 10.0, shape.wall - 5.0, look);
            break;
        case BuildingStyle::SHOP:
            // Window and door take separate shares of the wall, 0.08 to 0.55 and 0.65 to 0.88, so
            // neither covers the other whatever the footprint.
            draw_window(painter, box, front, 0.08, 0.55, 8.0, shape.wall - 9.0, look.accent);
            draw_door(painter, box, front, 0.65, 0.88, shape.wall - 10.0, look.accent);
            break;
        case BuildingStyle::RESTAURANT:
            draw_window_row(painter, box, front, 4, 12.0, shape.wall - 8.0, frame);
            draw_door(painter, box, front, 0.42, 0.58, 20.0, look.accent);
            break;
        case BuildingStyle::TOILETS:
            // Fixed colours instead of the look's accent keep the two doors distinct in every
            // look.
            draw_door(painter, box, front, 0.14, 0.4, 18.0, Color::hex(0x2f6fb5));
            draw_door(painter, box, front, 0.6, 0.86, 18.0, Color::hex(0xd9406b));
            break;
        case BuildingStyle::STATION:
            draw_door(painter, box, front, 0.18, 0.4, 19.0, look.accent, panes.opening);
            draw_window(painter, box, front, 0.55, 0.85, 10.0, 20.0, look.accent, panes.glass);
            break;
        case BuildingStyle::STUDIO:
            // The window runs nearly the whole width and its sill at 16 clears the door's top at
            // 13, so the door fits underneath.
            draw_window(painter, box, front, 0.05, 0.95, 16.0, shape.wall - 5.0, look.accent, panes.glass);
            draw_door(painter, box, front, 0.4, 0.6, 13.0, look.accent, panes.opening);
            break;
    }
}

void draw_side_windows(ImagePainter& painter, const IsoBox& box, DIRECTIONS side, const StyleShape& shape,
                       const BuildingArt& art) {
    const BuildingLook& look = art.look;
    const double length = wall_length(box, side);
    // About 1.6 windows per cell, rounded down but at least one: a wall of 1.8 cells gives 2.88
    // and so two, one of 0.6 gives 0.96 and still gets one.
    const int count = std::max(1, static_cast<int>(length * 1.6));
    // The sill is at 35% of the wall but no lower than 8, and the top stays 5 below the roof. A
    // stall's 22 gives 7.7, raised to 8, and a top at 17 instead of 18; a studio's 36 gives 12.6
    // to 22.6.
    const double low = std::max(8.0, shape.wall * 0.35);
    draw_window_row(painter, box, side, count, low, std::min(low + 10.0, shape.wall - 5.0),
                    darken(look.wall, 0.35), panes_of(art).glass);
}

bool has_awning(BuildingStyle style) {
    return style == BuildingStyle::STALL || style == BuildingStyle::KIOSK || style == BuildingStyle::SHOP;
}

// Hangs from 2 pixels below the top of the wall, so its height follows the style. The caller
// decides when to paint it, as that depends on the side it faces.
void draw_front_awning(ImagePainter& painter, const IsoBox& box, const StyleShape& shape,
                       const BuildingArt& art) {
    draw_awning(painter, box, art.facing, 0.04, 0.96, shape.wall - 2.0, 6.0, 0.22, art.look.roof, kWhite);
}

void draw_roof_things(ImagePainter& painter, const IsoBox& box, const StyleShape& shape,
                      const BuildingArt& art) {
    const BuildingLook& look = art.look;
    if (art.look.style == BuildingStyle::RESTAURANT) {
        // Supplies only the chimney's u and v; its heights come from the roof. For the restaurant
        // they are 34 + 24 * 0.4 = 43.6 up to 53.6, with the ridge at 58.
        const IsoPoint at = toward_side(box, seen_side_beside(art.facing), 0.55, 0.0);
        fill_box(painter,
                 {at.u - 0.08, at.u + 0.08, at.v - 0.08, at.v + 0.08, shape.wall + shape.rise * 0.4,
                  shape.wall + shape.rise * 0.4 + kChimney},
                 darken(look.accent, 0.2));
    }
    if (art.look.style == BuildingStyle::STUDIO) {
        // The negative share puts the mast toward the hidden wall, behind the dish, so it is
        // painted first. With the entrance facing E, the dish goes toward S and the mast toward N.
        const IsoPoint mast = toward_side(box, seen_side_beside(art.facing), -0.5, roof_top(shape));
        const Vec2 foot = iso_project(mast);
        // Measured in pixels after projecting. The 22 here and the knob's radius of 2 make up the
        // kMast of building_frame; change them together.
        const Vec2 tip = foot - Vec2{0.0, 22.0};
        const Vec2 mast_line[] = {foot, tip};
        painter.stroke_polyline(mast_line, 1.6, darken(look.roof, 0.4));
        painter.fill_ellipse(tip, {2.0, 2.0}, look.accent);
        const Vec2 dish = iso_project(toward_side(box, seen_side_beside(art.facing), 0.45, roof_top(shape)));
        painter.fill_ellipse(dish - Vec2{0.0, 5.0}, {6.0, 4.5}, Color::hex(0xe6e9ee));
        painter.fill_ellipse(dish - Vec2{-1.0, 5.5}, {3.5, 2.5}, Color::hex(0xb9c0c8));
    }
    // The sign stands on a pole toward the entrance.
    const IsoPoint base = toward_side(box, art.facing, 0.45,
                                      roof_top(shape) - (shape.roof == Roof::FLAT ? 0.0 : shape.rise * 0.5));
    // On a pitched roof the pole starts half the rise below the peak, because the roof falls away
    // from the middle: 44 - 9 = 35 for a kiosk. On a flat one it starts at the top.
    const Vec2 foot = iso_project(base);
    const Vec2 centre = foot - Vec2{0.0, kSignPole + shape.sign_radius};
    const Vec2 pole[] = {foot, centre};
    painter.stroke_polyline(pole, 1.8, darken(look.accent, 0.45));
    // Painted after the pole, which runs to the sign's centre, so the sign hides its upper end.
    draw_sign(painter, art.emblem, centre, shape.sign_radius, kWhite, look.accent);
}

}  // namespace

// Leaves room above the roof for the taller of mast and sign. A studio needs 36 + 4 for walls and
// roof and 9 + 2 * 10 = 29 for its sign, 69 in all.
StandingFrame building_frame(const BuildingArt& art) {
    const StyleShape shape = shape_of(art.look.style);
    constexpr double kMast = 24.0;
    return footprint_frame(art.across_u, art.across_v,
                           roof_top(shape) + std::max(kMast, kSignPole + 2.0 * shape.sign_radius));
}

void draw_building(ImagePainter& painter, const BuildingArt& art) {
    const StyleShape shape = shape_of(art.look.style);
    // Half the walls' inset, so the plinth shows as a low step around them: a shop's walls stand
    // 0.08 cells in and its plinth 0.04.
    const IsoBox plinth = footprint_box(art.across_u, art.across_v, shape.inset * 0.5, 0.0, 2.0);
    const IsoBox walls = footprint_box(art.across_u, art.across_v, shape.inset, 0.0, shape.wall);
    const bool front_seen = is_front_side(art.facing);
    fill_box(painter, plinth, darken(art.look.wall, 0.3));
    // An awning on a hidden wall goes before the walls, which then cover all but what sticks out.
    // One on a seen wall waits until the roof is done, so the roof's edge does not cut into it.
    if (has_awning(art.look.style) && !front_seen) draw_front_awning(painter, walls, shape, art);
    fill_box(painter, walls, art.look.wall);
    // E and S are the walls the viewer sees. When the entrance faces W or N, neither matches and
    // both get plain windows.
    for (const DIRECTIONS side : {DIRECTIONS::E, DIRECTIONS::S}) {
        if (side == art.facing) {
            draw_front(painter, walls, shape, art);
        } else {
            draw_side_windows(painter, walls, side, shape, art);
        }
    }
    draw_roof(painter, walls, shape, art.look);
    if (has_awning(art.look.style) && front_seen) draw_front_awning(painter, walls, shape, art);
    draw_roof_things(painter, walls, shape, art);
}

}  // namespace zoo
