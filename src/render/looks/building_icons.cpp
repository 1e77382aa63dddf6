/*
 * Paints the icons of buildings and animal shelters from their looks. Each make_icon hands
 * draw_icon a callback, which switches on the style and paints from back to front at fixed
 * coordinates that do not depend on `size`. Most styles lay out a Block first, paint its two seen
 * faces, close it with a roof and then add doors, windows and signs at points measured on the
 * front face. Huts have no Block and are built from ellipses and polygons about x = 50. There is
 * no depth test, so the order of the calls alone decides what covers what.
 */
#include "render/looks/icons.h"

#include <vector>

#include "render/looks/icon_canvas.h"
#include "render/looks/palette.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::ImagePainter;
using engine::Vec2;

constexpr Color kGlass = Color::hex(0x9fd3ec);
constexpr Color kOpening = Color::hex(0x3a2e28);
constexpr Color kWhiteStripe = Color::hex(0xf6f2ea);

// A building block at three quarters: the front face from `foot` (its lower left corner) `size`
// large, the side going back up to the right `depth` deep.
struct Block {
    // Screen coordinates: y grows downward, so going up means subtracting. The kiosk's foot (24,
    // 86) and size (40, 36) put its top left at (24, 50) and its bottom right at (64, 86).
    Vec2 foot;
    Vec2 size;
    double depth = 20.0;

    // The offset from the front face to the back: half as far up as to the right, so a depth of 20
    // gives (20, -10).
    Vec2 back() const { return {depth, -depth * 0.5}; }
    Vec2 top_left() const { return foot + Vec2{0.0, -size.y}; }
    Vec2 top_right() const { return foot + Vec2{size.x, -size.y}; }
    Vec2 bottom_right() const { return foot + Vec2{size.x, 0.0}; }
    // A point on the front face: `u` across from the left, `v` up from the ground, both 0 to 1.
    Vec2 front(double u, double v) const { return foot + Vec2{size.x * u, -size.y * v}; }
};

// Paints the side a shade darker than the front, the two meeting along the front's right edge. The
// top stays open, so a roof has to follow.
void walls(ImagePainter& painter, const Block& block, Color wall) {
    painter.fill_polygon(std::vector<Vec2>{block.bottom_right(), block.bottom_right() + block.back(),
                                           block.top_right() + block.back(), block.top_right()},
                         darken(wall, 0.2));
    painter.fill_polygon(
        std::vector<Vec2>{block.foot, block.top_left(), block.top_right(), block.bottom_right()}, wall);
}

// A slab 4 pixels thick in three shades: lightest on top, darker in front and darkest at the side.
// Its lower edges are the walls' upper edges, so no gap shows between them.
void flat_roof(ImagePainter& painter, const Block& block, Color roof) {
    const Vec2 lip{0.0, -4.0};
    painter.fill_polygon(std::vector<Vec2>{block.top_left() + lip, block.top_left() + block.back() + lip,
                                           block.top_right() + block.back() + lip, block.top_right() + lip},
                         roof);
    painter.fill_polygon(std::vector<Vec2>{block.top_left(), block.top_left() + lip, block.top_right() + lip,
                                           block.top_right()},
                         darken(roof, 0.15));
    painter.fill_polygon(
        std::vector<Vec2>{block.top_right(), block.top_right() + lip, block.top_right() + block.back() + lip,
                          block.top_right() + block.back()},
        darken(roof, 0.3));
}

// A roof whose gable faces the front; returns the ridge's front end.
Vec2 gable_roof(ImagePainter& painter, const Block& block, Color roof, Color wall, double rise) {
    // The ridge starts over the middle of the front: for the restaurant, top left (12, 54), width
    // 58 and rise 20 put it at (41, 34).
    const Vec2 ridge = block.top_left() + Vec2{block.size.x / 2.0, -rise};
    painter.fill_polygon(std::vector<Vec2>{block.top_left(), ridge, block.top_right()}, lighten(wall, 0.08));
    // Paints the right slope alone. The left one stays hidden behind the gable as long as the
    // gable climbs more steeply than the half-pixel-per-pixel slant of `back`, so keep `rise`
    // above a quarter of the block's width; 20 on 58 gives 0.69.
    const Vec2 eave{3.0, 1.5};
    painter.fill_polygon(std::vector<Vec2>{ridge, ridge + block.back(),
                                           block.top_right() + block.back() + eave, block.top_right() + eave},
                         roof);
    // The trim runs over both front edges and sticks out 3 pixels at either end. Stroked last, it
    // covers the seam between gable and slope.
    const Vec2 edge[] = {block.top_left() + Vec2{-3.0, 1.5}, ridge, block.top_right() + eave};
    painter.stroke_polyline(edge, 3.0, darken(roof, 0.2));
    return ridge;
}

// `u` and `v` place the upper left corner of the glass, while `size` is in pixels and does not
// scale with the block. The shop's (0.08, 0.72) lands at (20.3, 56.3), so its 18 pixel pane ends
// at 74.3, well above the ground at 88.
void window(ImagePainter& painter, const Block& block, double u, double v, Vec2 size, Color frame) {
    const Vec2 at = block.front(u, v);
    painter.fill_polygon(rounded_rect(at + Vec2{-1.5, -1.5}, size + Vec2{3.0, 3.0}, 1.0), frame);
    painter.fill_polygon(rounded_rect(at, size, 0.5), kGlass);
    // A pale triangle in the upper left corner serves as the reflection, so it has to come after
    // the glass.
    painter.fill_polygon(std::vector<Vec2>{at, at + Vec2{size.x * 0.4, 0.0}, at + Vec2{0.0, size.y * 0.6}},
                         lighten(kGlass, 0.4));
}

// Starts at ground level and moves up by the door's own height, so the door stands on the ground
// whatever its size. `u` is its left edge.
void door(ImagePainter& painter, const Block& block, double u, Vec2 size) {
    painter.fill_polygon(rounded_rect(block.front(u, 0.0) + Vec2{0.0, -size.y}, size, 1.5), kOpening);
}

// A striped awning hanging `down` from `left` across `width`.
void awning(ImagePainter& painter, Vec2 left, double width, double down, Color stripe, Color other) {
    const int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
        // Both edges are worked out from the stripe's number, so neighbours share an edge exactly
        // and no rounding adds up. The stall's awning, 66 wide from x = 14, has stripes of 11
        // pixels, the first from 14 to 25.
        const double x0 = left.x + width * i / stripes;
        const double x1 = left.x + width * (i + 1) / stripes;
        painter.fill_polygon(
            std::vector<Vec2>{
                {x0, left.y}, {x1, left.y}, {x1 - 2.0, left.y + down}, {x0 - 2.0, left.y + down}},
            i % 2 == 0 ? stripe : other);
        // Rounds off the stripe's hem. The ellipse is as wide as the stripe and shifted by the
        // same 2 pixels as the lower edge, and it hangs 2.5 pixels below `down`; leave room for
        // that when placing things underneath.
        painter.fill_ellipse({(x0 + x1) / 2.0 - 2.0, left.y + down}, {(x1 - x0) / 2.0, 2.5},
                             i % 2 == 0 ? stripe : other);
    }
}

// Each case has its own block and its own order of painting. A style without a case here would
// leave the canvas empty.
void draw_building(ImagePainter& painter, const BuildingLook& look) {
    switch (look.style) {
        case BuildingStyle::KIOSK: {
            const Block block{{24.0, 86.0}, {40.0, 36.0}, 18.0};
            walls(painter, block, look.wall);
            flat_roof(painter, block, look.roof);
            // The opening spans y = 57.2 to 71.2 and the counter starts at 70.9, so the counter
            // has to be painted second to cover the opening's lower edge.
            painter.fill_polygon(rounded_rect(block.front(0.12, 0.8), {30.0, 14.0}, 1.0), kOpening);
            painter.fill_polygon(rounded_rect(block.front(0.05, 0.42), {36.0, 4.0}, 1.0), look.accent);
            // Two pixels wider than the front on both sides. It comes last because its hem, down
            // to 63.5, hangs over the top of the opening.
            awning(painter, block.front(0.0, 1.0) + Vec2{-2.0, 2.0}, 44.0, 9.0, look.roof, kWhiteStripe);
            return;
        }
        case BuildingStyle::STALL: {
            const Block block{{18.0, 80.0}, {54.0, 24.0}, 18.0};
            // The poles reach down to y = 62 while the block's top is at 56, so the walls painted
            // next hide their lower ends. The awning later hides their upper ends at 26.
            for (const double x : {20.0, 70.0}) {
                const Vec2 pole[] = {{x, 62.0}, {x, 26.0}};
                painter.stroke_polyline(pole, 3.0, darken(look.wall, 0.4));
            }
            walls(painter, block, look.wall);
            painter.fill_polygon(
                rounded_rect(block.front(0.0, 1.0) + Vec2{-2.0, -3.0}, {block.size.x + 4.0, 4.0}, 1.0),
                look.accent);
            awning(painter, {14.0, 22.0}, 66.0, 12.0, look.roof, look.accent);
            // Wheels centred 4 pixels below the block's foot: with radius 7 they overlap the wall
            // by 3 pixels and carry the stall down to y = 91.
            for (const double x : {30.0, 62.0}) {
                painter.fill_ellipse({x, 84.0}, {7.0, 7.0}, darken(look.wall, 0.5));
                painter.fill_ellipse({x, 84.0}, {2.5, 2.5}, look.accent);
            }
            return;
        }
        case BuildingStyle::SHOP: {
            const Block block{{16.0, 88.0}, {54.0, 44.0}, 22.0};
            walls(painter, block, look.wall);
            flat_roof(painter, block, look.roof);
            // The sign band has the front's full width; its 54 repeats the block's width and has
            // to change with it.
            painter.fill_polygon(rounded_rect(block.front(0.0, 1.0) + Vec2{0.0, 2.0}, {54.0, 9.0}, 1.0),
                                 look.accent);
            window(painter, block, 0.08, 0.72, {26.0, 18.0}, darken(look.wall, 0.3));
            door(painter, block, 0.66, {13.0, 24.0});
            return;
        }
        case BuildingStyle::RESTAURANT: {
            const Block block{{12.0, 90.0}, {58.0, 36.0}, 24.0};
            const Vec2 chimney = block.top_right() + Vec2{4.0, -14.0};
            painter.fill_polygon(rounded_rect(chimney, {7.0, 16.0}, 1.0), darken(look.wall, 0.35));
            walls(painter, block, look.wall);
            gable_roof(painter, block, look.roof, look.wall, 20.0);
            window(painter, block, 0.08, 0.7, {15.0, 13.0}, darken(look.wall, 0.3));
            window(painter, block, 0.62, 0.7, {15.0, 13.0}, darken(look.wall, 0.3));
            door(painter, block, 0.4, {12.0, 20.0});
            // Painted after the windows because the hem reaches y = 66.1, while the window frames
            // begin at 63.3.
            awning(painter, block.front(0.0, 0.9), 58.0, 6.0, look.accent, kWhiteStripe);
            return;
        }
        case BuildingStyle::TOILETS: {
            const Block block{{20.0, 86.0}, {48.0, 36.0}, 20.0};
            walls(painter, block, look.wall);
            flat_roof(painter, block, look.roof);
            for (const double u : {0.12, 0.58}) {
                door(painter, block, u, {14.0, 24.0});
                // Seven pixels is half the door's width, so the sign is centred over its door.
                const Vec2 sign = block.front(u, 0.9) + Vec2{7.0, 0.0};
                painter.fill_ellipse(sign + Vec2{0.0, -1.0}, {2.2, 2.2}, look.accent);
                // The left door, at 0.12, gets a figure with a straight body; the right one, at
                // 0.58, gets a flared body.
                if (u < 0.5)
                    painter.fill_polygon(rounded_rect(sign + Vec2{-2.2, 2.0}, {4.4, 5.0}, 1.0), look.accent);
                else
                    painter.fill_polygon(std::vector<Vec2>{sign + Vec2{0.0, 1.5}, sign + Vec2{3.5, 7.0},
                                                           sign + Vec2{-3.5, 7.0}},
                                         look.accent);
            }
            return;
        }
        case BuildingStyle::STATION: {
            const Block block{{16.0, 90.0}, {54.0, 38.0}, 22.0};
            walls(painter, block, look.wall);
            // The ridge's front end, here (43, 34), anchors the mast, flag and clock, so they
            // follow when the block or the rise changes.
            const Vec2 ridge = gable_roof(painter, block, look.roof, look.wall, 18.0);
            const Vec2 mast[] = {ridge, ridge + Vec2{0.0, -16.0}};
            painter.stroke_polyline(mast, 2.0, darken(look.wall, 0.45));
            painter.fill_polygon(std::vector<Vec2>{ridge + Vec2{0.0, -16.0}, ridge + Vec2{12.0, -12.5},
                                                   ridge + Vec2{0.0, -9.0}},
                                 look.accent);
            painter.fill_ellipse(ridge + Vec2{0.0, 10.0}, {5.5, 5.5}, kWhiteStripe);
            // One bent line through the clock's middle makes both hands: 3 pixels up and 2.5 to
            // the right, which reads three o'clock.
            const Vec2 hands[] = {ridge + Vec2{0.0, 7.0}, ridge + Vec2{0.0, 10.0}, ridge + Vec2{2.5, 10.0}};
            painter.stroke_polyline(hands, 1.2, look.accent);
            door(painter, block, 0.38, {15.0, 22.0});
            window(painter, block, 0.08, 0.62, {10.0, 10.0}, darken(look.wall, 0.3));
            window(painter, block, 0.74, 0.62, {10.0, 10.0}, darken(look.wall, 0.3));
            return;
        }
        case BuildingStyle::STUDIO: {
            const Block block{{16.0, 88.0}, {52.0, 40.0}, 22.0};
            walls(painter, block, look.wall);
            flat_roof(painter, block, look.roof);
            const Vec2 dish = block.top_left() + Vec2{38.0, -16.0};
            // The stand starts 4 pixels below the dish's middle, inside its outline, so the dish
            // painted next hides the joint. Its foot at y = 44 meets the front edge of the roof's
            // top.
            const Vec2 stand[] = {dish + Vec2{0.0, 4.0}, dish + Vec2{0.0, 12.0}};
            painter.stroke_polyline(stand, 2.5, darken(look.wall, 0.4));
            painter.fill_polygon(rotated(engine::ellipse_points(dish, {10.0, 5.0}), dish, -30.0),
                                 look.accent);
            painter.fill_ellipse(block.front(0.15, 0.85), {4.0, 4.0}, Color::hex(0xe03a2a));
            door(painter, block, 0.55, {14.0, 22.0});
            return;
        }
    }
}

// A round hut under a cone of thatch; `tall` stands it on stilts.
void hut(ImagePainter& painter, const ShelterLook& look, bool tall) {
    // The y of the floor: 70 on stilts, which then run down to 90, or 86 close to the ground.
    // Walls, door and eaves are measured from it, so they move together.
    const double floor = tall ? 70.0 : 86.0;
    if (tall) {
        for (const double x : {30.0, 50.0, 70.0}) {
            const Vec2 stilt[] = {{x, 90.0}, {x, floor}};
            painter.stroke_polyline(stilt, 4.0, darken(look.wall, 0.35));
        }
    }
    const double wall_top = floor - 24.0;
    // The ellipse is exactly as wide as the walls, from x = 24 to 76. The walls cover its upper
    // half, and the rest makes the base look round.
    painter.fill_ellipse({50.0, floor}, {26.0, 8.0}, darken(look.wall, 0.15));
    painter.fill_polygon(std::vector<Vec2>{{24.0, floor}, {24.0, wall_top}, {76.0, wall_top}, {76.0, floor}},
                         look.wall);
    // The shaded part of the wall drops 7.5 pixels at x = 56 to follow the curved base, which lies
    // about 7.8 below `floor` there.
    painter.fill_polygon(
        std::vector<Vec2>{{56.0, floor + 7.5}, {56.0, wall_top}, {76.0, wall_top}, {76.0, floor}},
        darken(look.wall, 0.15));
    // The door reaches 4 pixels past the floor line, since the round base bulges toward the
    // viewer.
    painter.fill_polygon(rounded_rect({40.0, floor - 18.0}, {13.0, 22.0}, 6.0), kOpening);
    const double peak = tall ? 8.0 : 16.0;
    // The underside of the eaves. The cone covers its upper half, leaving a dark rim below that
    // hides the top of the walls.
    painter.fill_ellipse({50.0, wall_top + 2.0}, {34.0, 9.0}, darken(look.roof, 0.2));
    painter.fill_polygon(std::vector<Vec2>{{16.0, wall_top + 2.0}, {50.0, peak}, {84.0, wall_top + 2.0}},
                         look.roof);
    painter.fill_polygon(std::vector<Vec2>{{50.0, peak}, {84.0, wall_top + 2.0}, {60.0, wall_top + 8.0}},
                         darken(look.roof, 0.15));
    // Leaves out 0 and 5, which would fall on the cone's own edges. The four lines end at x =
    // 29.6, 43.2, 56.8 and 70.4, slightly below the cone's base on the rim.
    for (int i = 1; i < 5; ++i) {
        const Vec2 thatch[] = {{50.0, peak}, {16.0 + 68.0 * i / 5.0, wall_top + 4.0}};
        painter.stroke_polyline(thatch, 1.2, darken(look.roof, 0.3));
    }
}

void stable(ImagePainter& painter, const ShelterLook& look, bool big) {
    const Block block =
        big ? Block{{8.0, 90.0}, {56.0, 34.0}, 30.0} : Block{{16.0, 88.0}, {46.0, 32.0}, 26.0};
    walls(painter, block, look.wall);
    gable_roof(painter, block, look.roof, look.wall, 18.0);
    const int doors = big ? 2 : 1;
    for (int i = 0; i < doors; ++i) {
        // Two doors start at 0.1 and 0.58 of a 56 pixel front, so they span x = 13.6 to 33.6 and
        // 40.5 to 60.5. The single one at 0.28 of 46 pixels comes out nearly centred.
        const double u = big ? 0.1 + 0.48 * i : 0.28;
        const Vec2 size{20.0, 24.0};
        const Vec2 top_left = block.front(u, 0.0) + Vec2{0.0, -size.y};
        painter.fill_polygon(rounded_rect(top_left, size, 1.0), darken(look.wall, 0.3));
        const Vec2 cross_a[] = {top_left, top_left + size};
        const Vec2 cross_b[] = {top_left + Vec2{size.x, 0.0}, top_left + Vec2{0.0, size.y}};
        painter.stroke_polyline(cross_a, 2.0, lighten(look.wall, 0.15));
        painter.stroke_polyline(cross_b, 2.0, lighten(look.wall, 0.15));
    }
}

}  // namespace

// The callback holds `look` by reference, so it may run only while this call lasts.
engine::Image make_icon(const BuildingLook& look, int size) {
    return draw_icon(size, darken(look.wall, 0.6),
                     [&](ImagePainter& painter) { draw_building(painter, look); });
}

// Four styles share two painters, the flag choosing between the low and the tall hut or the small
// and the big stable.
engine::Image make_icon(const ShelterLook& look, int size) {
    return draw_icon(size, darken(look.wall, 0.6), [&](ImagePainter& painter) {
        switch (look.style) {
            case ShelterStyle::HUT:
                hut(painter, look, false);
                return;
            case ShelterStyle::TALL_HUT:
                hut(painter, look, true);
                return;
            case ShelterStyle::STABLE:
                stable(painter, look, false);
                return;
            case ShelterStyle::BIG_STABLE:
                stable(painter, look, true);
                return;
        }
    });
}

}  // namespace zoo
