/*
 * Draws the small marks that go with an animal: an egg and a ground shadow in world pixels, and
 * two icons in icon units. The frame functions state the bounds of the matching drawings, so a
 * shape that grows needs its frame to grow with it.
 */
#include "render/looks/animal_marks.h"

#include <vector>

#include "render/looks/icon_canvas.h"
#include "render/looks/icons.h"
#include "render/looks/palette.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kEggShell = Color::hex(0xf3ead6);
constexpr Color kShadow{30, 36, 20, 90};
constexpr Vec2 kShadowRadii{14.0, 5.0};
constexpr Color kHeartBadge = Color::hex(0xd84a5a);
constexpr Color kDeadBadge = Color::hex(0x6f7276);
constexpr Color kGlyph = Color::hex(0xfbf8f2);

}  // namespace

// Holds the egg, which spans y -12.5 to 0.5, and its shadow, which reaches x -6 and 6 and y 2.5.
StandingFrame egg_frame() { return {{-8.0, -16.0}, {8.0, 4.0}}; }

void draw_egg(engine::ImagePainter& painter, const AnimalLook& look) {
    // The shadow goes first, so the egg covers the part of it that lies behind.
    painter.fill_ellipse({0.0, 0.5}, {6.0, 2.0}, kShadow);
    painter.fill_ellipse(
        {0.0, -6.0}, {5.0, 6.5},
        engine::Paint::linear({-4.0, -11.0}, lighten(kEggShell, 0.4), {4.0, 0.0}, darken(kEggShell, 0.15)));
    const Color speckle = mix(kEggShell, look.accent, 0.55);
    for (const Vec2 at :
         {Vec2{-2.0, -9.0}, Vec2{1.5, -7.0}, Vec2{-1.0, -4.0}, Vec2{2.5, -3.0}, Vec2{0.5, -10.5}})
        painter.fill_ellipse(at, {0.9, 0.7}, speckle);
}

// Exactly the ellipse's bounds, from (-14, -5) to (14, 5).
StandingFrame animal_shadow_frame() { return {kShadowRadii * -1.0, kShadowRadii}; }

void draw_animal_shadow(engine::ImagePainter& painter) {
    painter.fill_ellipse({0.0, 0.0}, kShadowRadii, kShadow);
}

engine::Image make_heart_icon(int size) { return make_icon(IconLook{IconShape::HEART, kHeartBadge}, size); }

engine::Image make_dead_icon(int size) {
    return draw_icon(size, darken(kDeadBadge, 0.55), [](engine::ImagePainter& painter) {
        const Vec2 centre{kIconUnits / 2.0, kIconUnits / 2.0};
        painter.fill_ellipse(centre, {46.0, 46.0}, darken(kDeadBadge, 0.15));
        // Smaller than the dark disc and 1.5 higher, so the dark rim shows 3.5 units wide at the
        // bottom and 0.5 at the top.
        painter.fill_ellipse(centre + Vec2{0.0, -1.5}, {44.0, 44.0}, kDeadBadge);
        painter.fill_polygon(rounded_rect({44.0, 20.0}, {12.0, 60.0}, 2.0), kGlyph);
        // The crossbar's middle is at y 42, above the upright's at y 50, which makes a tall cross
        // and not a plus sign.
        painter.fill_polygon(rounded_rect({28.0, 36.0}, {44.0, 12.0}, 2.0), kGlyph);
    });
}

}  // namespace zoo
