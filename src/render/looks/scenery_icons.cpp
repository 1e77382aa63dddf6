/*
 * Draws plants and rocks in icon units from simple polygons, ellipses and strokes, and wraps the
 * drawings as icons. Each shape grows from a shared ground line, with its size taken from the look
 * after clamping, so extreme values can't overrun the square. Layers are painted in order, shadows
 * and stems before highlights, berries and blossoms. Nothing is random, so a look gives the same
 * picture on each call.
 */
#include "render/looks/icons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/looks/icon_canvas.h"
#include "render/looks/palette.h"
#include "render/looks/scenery_drawings.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::ImagePainter;
using engine::Vec2;

// The world frames put this same height on a piece's foot, so plants and rocks must stand on it or
// they would float or sink there.
constexpr double kGround = kSceneryGround;
constexpr Color kLeafGreen = Color::hex(0x4f8a3a);

// A blade or leaf from `root` towards `degrees`, `length` long and `width` wide at its foot.
void blade(ImagePainter& painter, Vec2 root, double degrees, double length, double width, Color color) {
    // Angles follow the y-down square, so -90 points straight up. The middle point is pushed
    // outwards by 0.12 of the sideways run: at 55% of the height the blade has covered 67% of its
    // lean, and it straightens up towards the tip. An upright blade stays straight.
    const Vec2 tip = polar(root, degrees, length);
    const Vec2 path[] = {root, lerp(root, tip, 0.55) + Vec2{(tip.x - root.x) * 0.12, 0.0}, tip};
    painter.fill_polygon(tapered_stroke(smooth_open(path), width, 0.6), color);
}

// Cycles through plain, lighter and darker, so that neighbouring blades stand out from each other.
// Expects an index of zero or more.
Color tone(Color color, int index) {
    switch (index % 3) {
        case 0:
            return color;
        case 1:
            return lighten(color, 0.18);
        default:
            return darken(color, 0.18);
    }
}

}  // namespace

void draw_vegetation(ImagePainter& painter, const VegetationLook& look) {
    // The clamp holds this between 37.2 and 73.2, so the longest blade, rising from 88, still ends
    // at 14.8, inside the square.
    const double reach = 30.0 + std::clamp(look.height, 8, 48) * 0.9;
    const Vec2 root{50.0, kGround};
    switch (look.shape) {
        case VegetationShape::GRASS_TUFT:
        case VegetationShape::TALL_GRASS: {
            const bool tall = look.shape == VegetationShape::TALL_GRASS;
            const int blades = tall ? 9 : 11;
            for (int i = 0; i < blades; ++i) {
                // Runs from -1 at the left blade to 1 at the right one, with 0 in the middle. It
                // drives angle, length and foot together: the last tall blade leans to -62
                // degrees, has 0.75 of the full length and starts 10 units right of the centre.
                const double spread = (i - (blades - 1) / 2.0) / ((blades - 1) / 2.0);
                const double angle = -90.0 + spread * (tall ? 28.0 : 55.0);
                const double length = reach * (tall ? 1.0 : 0.7) * (1.0 - 0.25 * std::abs(spread));
                const Vec2 foot = root + Vec2{spread * 10.0, 0.0};
                blade(painter, foot, angle, length, tall ? 5.0 : 7.0, tone(look.color, i));
                if (tall && i % 2 == 0)
                    painter.fill_ellipse(polar(foot, angle, length * 0.92), {2.4, 6.0}, look.accent);
            }
            return;
        }
        case VegetationShape::BUSH: {
            const Vec2 centre{50.0, kGround - reach * 0.42};
            const double r = reach * 0.24;
            const Vec2 offsets[] = {{-1.2, 0.4}, {1.2, 0.4}, {-0.6, -0.5}, {0.6, -0.55}, {0.0, 0.3}};
            // One pass over all the circles per layer: shading each circle in turn would drop its
            // shadow on the circles already painted. The offsets count in radii, so the clump
            // keeps its form at any height.
            for (const Vec2 offset : offsets)
                painter.fill_ellipse(centre + offset * r + Vec2{1.5, 2.5}, {r, r}, darken(look.color, 0.22));
            for (const Vec2 offset : offsets) painter.fill_ellipse(centre + offset * r, {r, r}, look.color);
            // Only the two upper circles, those with a negative y, catch the light.
            for (const Vec2 offset : offsets)
                if (offset.y < 0.0)
                    painter.fill_ellipse(centre + offset * r + Vec2{-r * 0.3, -r * 0.3}, {r * 0.5, r * 0.5},
                                         lighten(look.color, 0.16));
            const Vec2 berries[] = {{-1.0, 0.2}, {0.9, 0.5}, {0.2, -0.4}, {-0.3, 0.8}, {1.4, -0.1}};
            for (const Vec2 berry : berries)
                painter.fill_ellipse(centre + berry * r, {3.0, 3.0}, look.accent);
            return;
        }
        case VegetationShape::FLOWERS:
            for (int i = 0; i < 5; ++i) {
                const double angle = -90.0 + (i - 2) * 16.0;
                const Vec2 foot = root + Vec2{(i - 2) * 5.0, 0.0};
                const double length = reach * (0.65 + 0.1 * (i % 2));
                const Vec2 head = polar(foot, angle, length);
                const Vec2 stem[] = {foot, head};
                painter.stroke_polyline(stem, 2.5, look.color);
                // The leaf sprouts at 30% of the stem, on alternating sides from flower to flower.
                blade(painter, lerp(foot, head, 0.3), angle + (i % 2 == 0 ? -50.0 : 50.0), 12.0, 5.0,
                      look.color);
                // Five petals 72 degrees apart close the ring. They overlap, and the heart painted
                // afterwards covers the place where they meet.
                for (int petal = 0; petal < 5; ++petal)
                    painter.fill_ellipse(polar(head, 72.0 * petal, 4.5), {3.8, 3.8}, look.accent);
                painter.fill_ellipse(head, {3.0, 3.0}, lighten(look.accent, 0.6));
            }
            return;
        case VegetationShape::AGAVE:
            for (int i = 0; i < 9; ++i) {
                // Nine leaves fan out 70 degrees to either side; the outermost have 0.6 of the
                // reach, the middle one 0.95.
                const double spread = (i - 4) / 4.0;
                const double angle = -90.0 + spread * 70.0;
                const double length = reach * (0.95 - 0.35 * std::abs(spread));
                const Vec2 foot = root + Vec2{spread * 6.0, -2.0};
                blade(painter, foot, angle, length, 11.0, tone(look.color, i));
                // A small spine, set one unit back from the end so that it stays attached to the
                // leaf.
                painter.fill_ellipse(polar(foot, angle, length - 1.0), {1.6, 1.6}, look.accent);
            }
            return;
        case VegetationShape::REEDS:
            for (int i = 0; i < 6; ++i) {
                const double x = 50.0 + (i - 2.5) * 7.0;
                const Vec2 foot{x, kGround};
                const Vec2 top = foot + Vec2{(i - 2.5) * 2.0, -reach * (0.85 + 0.15 * (i % 2))};
                const Vec2 stem[] = {foot, top};
                painter.stroke_polyline(stem, 2.2, tone(look.color, i));
                // The next tone in the cycle, so a leaf never has the colour of its own stem.
                blade(painter, foot, -90.0 + (i - 2.5) * 14.0, reach * 0.6, 4.0, tone(look.color, i + 1));
                // The even reeds, which are the shorter ones, carry the seed heads. Each head
                // starts 4 units below the top, leaving the end of the stem showing above it.
                if (i % 2 == 0)
                    painter.fill_polygon(rounded_rect(top + Vec2{-2.8, 4.0}, {5.6, 14.0}, 2.8), look.accent);
            }
            return;
    }
}

namespace {

// A rock around `centre`, lit from the upper left; `bumpiness` roughens its outline.
void rock(ImagePainter& painter, Vec2 centre, Vec2 radii, Color color, double bumpiness) {
    std::vector<Vec2> control;
    const int corners = 7;
    for (int i = 0; i < corners; ++i) {
        const double angle = 360.0 * i / corners;
        // Varies the corners by up to `bumpiness` either way. The radius in the phase gives rocks
        // of different widths different outlines, yet the same rock repeats exactly.
        const double wobble = 1.0 + bumpiness * std::sin(i * 2.3 + radii.x);
        const Vec2 unit = polar({}, angle, wobble);
        // Capping the downward part at 0.9 flattens the underside. A boulder at full size reaches
        // at most 25.2 units below its centre, which lies 24 above the ground.
        control.push_back(centre + Vec2{unit.x * radii.x, std::min(unit.y, 0.9) * radii.y});
    }
    painter.fill_polygon(smooth_closed(control, 4), color);
    const std::vector<Vec2> light{
        centre + Vec2{-radii.x * 0.75, -radii.y * 0.1}, centre + Vec2{-radii.x * 0.35, -radii.y * 0.75},
        centre + Vec2{radii.x * 0.3, -radii.y * 0.7}, centre + Vec2{-radii.x * 0.05, -radii.y * 0.15}};
    painter.fill_polygon(smooth_closed(light, 3), lighten(color, 0.2));
    const std::vector<Vec2> shade{
        centre + Vec2{radii.x * 0.2, radii.y * 0.15}, centre + Vec2{radii.x * 0.85, -radii.y * 0.1},
        centre + Vec2{radii.x * 0.6, radii.y * 0.8}, centre + Vec2{-radii.x * 0.3, radii.y * 0.85}};
    painter.fill_polygon(smooth_closed(shade, 3), darken(color, 0.22));
}

}  // namespace

void draw_rock(ImagePainter& painter, const RockLook& look) {
    // Sizes are squeezed into 0.85 to 1.0, so a small rock still fills its icon: size 1 gives 0.9.
    const double s = 0.8 + 0.1 * std::clamp(look.size, 0.5, 2.0);
    switch (look.shape) {
        case RockShape::BOULDER:
            rock(painter, {50.0, kGround - 24.0 * s}, Vec2{36.0, 28.0} * s, look.color, 0.12);
            return;
        case RockShape::SLAB:
            rock(painter, {50.0, kGround - 12.0 * s}, Vec2{44.0, 15.0} * s, look.color, 0.06);
            return;
        case RockShape::PILE:
            // The two lower rocks come first, so that the top one overlaps them and appears to
            // rest on both.
            rock(painter, {34.0, kGround - 16.0 * s}, Vec2{20.0, 16.0} * s, darken(look.color, 0.06), 0.1);
            rock(painter, {68.0, kGround - 14.0 * s}, Vec2{18.0, 14.0} * s, look.color, 0.12);
            rock(painter, {50.0, kGround - 34.0 * s}, Vec2{18.0, 15.0} * s, lighten(look.color, 0.05), 0.1);
            return;
        // Left unsmoothed to keep its edges sharp. Only the peak follows the size: at the smallest
        // factor, 0.85, it stands 68 units high, still above the fixed shoulder at 60. A factor
        // below 0.75 would sink it under that shoulder.
        case RockShape::SPIRE: {
            const std::vector<Vec2> spire{
                {30.0, kGround},        {36.0, kGround - 40.0}, {46.0, kGround - 80.0 * s},
                {56.0, kGround - 60.0}, {68.0, kGround - 35.0}, {72.0, kGround}};
            painter.fill_polygon(spire, look.color);
            const std::vector<Vec2> light{{34.0, kGround - 4.0},
                                          {38.0, kGround - 40.0},
                                          {46.0, kGround - 76.0 * s},
                                          {48.0, kGround - 40.0},
                                          {44.0, kGround - 4.0}};
            painter.fill_polygon(light, lighten(look.color, 0.18));
            const std::vector<Vec2> shade{
                {56.0, kGround - 56.0}, {68.0, kGround - 33.0}, {71.0, kGround - 2.0}, {58.0, kGround - 2.0}};
            painter.fill_polygon(shade, darken(look.color, 0.22));
            return;
        }
    }
}

// Passes the look's own colours through, without the tone shift that the world's plant variants
// get.
engine::Image make_icon(const VegetationLook& look, int size) {
    return draw_icon(size, darken(look.color, 0.55),
                     [&](ImagePainter& painter) { draw_vegetation(painter, look); });
}

engine::Image make_icon(const RockLook& look, int size) {
    return draw_icon(size, darken(look.color, 0.55),
                     [&](ImagePainter& painter) { draw_rock(painter, look); });
}

}  // namespace zoo
