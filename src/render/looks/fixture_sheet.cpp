/*
 * Builds path fixtures from small isometric boxes measured along and across the side of the cell,
 * so one set of numbers serves all four directions. draw_fixture wraps the side in SideAxes and
 * picks the shape, whose boxes are then painted from back to front; flat details such as leaves
 * and writing follow on top. The lamp's glow is a separate drawing of fading ellipses that shares
 * the lamp head's height.
 */
#include "render/looks/fixture_sheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/looks/iso_solid.h"
#include "render/looks/palette.h"

namespace zoo {

namespace {

using engine::Color;
using engine::ImagePainter;
using engine::Vec2;
using IdRefs::DIRECTIONS;

// Used by both the lamp and its glow, so the halo stays centred on the glass when this changes.
constexpr double kLampHead = 38.0;  // the height of the middle of a lamp's glass
constexpr Color kLeaves = Color::hex(0x4f8f3a);

// Lengths along the cell's side and across it (positive toward the outside), turned into the grid's u and v.
struct SideAxes {
    DIRECTIONS side;

    bool along_v() const { return side == DIRECTIONS::E || side == DIRECTIONS::W; }
    double outward() const { return side == DIRECTIONS::E || side == DIRECTIONS::S ? 1.0 : -1.0; }
    // Mirroring for N and W reverses the order of the across lengths, and min and max restore it:
    // 0.09 to 0.11 on the N side becomes -0.11 to -0.09.
    IsoBox box(double along0, double along1, double across0, double across1, double z0, double z1) const {
        const double a0 = across0 * outward();
        const double a1 = across1 * outward();
        const double c0 = std::min(a0, a1);
        const double c1 = std::max(a0, a1);
        return along_v() ? IsoBox{c0, c1, along0, along1, z0, z1} : IsoBox{along0, along1, c0, c1, z0, z1};
    }
};

struct Part {
    IsoBox box;
    Color color;
};

// Small separate parts, drawn from the back to the front.
void draw_parts(ImagePainter& painter, std::vector<Part> parts) {
    // Larger u + v is nearer the viewer. Height is not compared, so parts with the same centre
    // keep their listed order, and lower ones must be listed first, as the lamp's foot is before
    // its post.
    std::ranges::stable_sort(parts, [](const Part& a, const Part& b) {
        const IsoPoint pa = a.box.centre();
        const IsoPoint pb = b.box.centre();
        return pa.u + pa.v < pb.u + pb.v;
    });
    for (const Part& part : parts) fill_box(painter, part.box, part.color);
}

void draw_bench(ImagePainter& painter, const FixtureLook& look, SideAxes axes) {
    std::vector<Part> parts;
    for (const double along : {-0.17, 0.15}) {
        parts.push_back({axes.box(along, along + 0.02, -0.05, 0.05, 0.0, 5.0), look.accent});
        parts.push_back({axes.box(along, along + 0.02, 0.07, 0.09, 0.0, 14.0), look.accent});
    }
    parts.push_back({axes.box(-0.21, 0.21, -0.07, 0.07, 5.0, 6.5), look.color});
    // The backrest lies outward of the seat, so the sort paints it after the seat on E and S and
    // before it on N and W.
    parts.push_back({axes.box(-0.21, 0.21, 0.09, 0.11, 8.0, 14.0), look.color});
    draw_parts(painter, parts);
}

void draw_lamp(ImagePainter& painter, const FixtureLook& look, SideAxes axes) {
    draw_parts(painter, {{axes.box(-0.05, 0.05, -0.05, 0.05, 0.0, 3.0), darken(look.color, 0.2)},
                         {axes.box(-0.02, 0.02, -0.02, 0.02, 3.0, kLampHead - 4.0), look.color}});
    // Painted after the post it stands on, which ends at 34; the glass runs from 34 to 42 and the
    // roof goes on last.
    const IsoBox head = axes.box(-0.05, 0.05, -0.05, 0.05, kLampHead - 4.0, kLampHead + 4.0);
    fill_box(painter, head, look.accent);
    fill_solid(painter, pyramid_roof(head, 5.0, 0.02), look.color);
}

void draw_pot(ImagePainter& painter, const FixtureLook& look, SideAxes axes) {
    fill_box(painter, axes.box(-0.08, 0.08, -0.08, 0.08, 0.0, 8.0), look.color);
    // The pot's box is symmetric, so the side makes no difference. The leaves are flat ellipses in
    // the projected picture and cannot join the depth sort; they have to follow the box.
    const Vec2 top = iso_project({0.0, 0.0, 9.0});
    painter.fill_ellipse(top, {8.0, 4.5}, kLeaves);
    for (const Vec2 at :
         {Vec2{-4.0, -2.0}, Vec2{3.5, -2.5}, Vec2{0.0, -4.5}, Vec2{-1.0, 0.5}, Vec2{4.0, 0.5}})
        painter.fill_ellipse(top + at, {2.4, 2.0}, look.accent);
}

void draw_board(ImagePainter& painter, const FixtureLook& look, SideAxes axes) {
    std::vector<Part> parts;
    for (const double along : {-0.15, 0.13})
        parts.push_back({axes.box(along, along + 0.02, -0.01, 0.01, 0.0, 20.0), look.accent});
    parts.push_back({axes.box(-0.17, 0.17, -0.015, 0.015, 9.0, 22.0), look.color});
    draw_parts(painter, parts);
    // Lines of writing on the face the viewer sees.
    const IsoBox panel = axes.box(-0.13, 0.13, -0.015, 0.015, 11.0, 20.0);
    // The writing goes on the E or S face even for a board on the W or N side, since the opposite
    // faces are turned away from the viewer.
    const DIRECTIONS seen = axes.along_v() ? DIRECTIONS::E : DIRECTIONS::S;
    for (const double z : {18.0, 15.5, 13.0}) {
        const Vec2 line[] = {iso_project(panel.on_side(seen, 0.1, z, 0.002)),
                             iso_project(panel.on_side(seen, z > 17.0 ? 0.9 : 0.7, z, 0.002))};
        painter.stroke_polyline(line, 1.0, lighten(look.color, 0.6));
    }
}

// Alpha falling smoothly from `peak` at the middle of the ellipse to none at its edge.
engine::Paint falloff(Vec2 centre, Vec2 radii, Color color, double peak) {
    // Captures by value because the paint is used after this function has returned.
    return engine::Paint([=](Vec2 p) {
        const Vec2 d{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
        // The clamp stops the square from rising again outside the ellipse. Halfway out t is 0.75,
        // so a peak of 0.55 gives an alpha of 79. The peak must not exceed 1, or the value would
        // not fit the byte.
        const double t = std::clamp(1.0 - (d.x * d.x + d.y * d.y), 0.0, 1.0);
        return Color{color.r, color.g, color.b, static_cast<std::uint8_t>(std::lround(peak * t * t * 255.0))};
    });
}

}  // namespace

StandingFrame fixture_frame() { return {{-26.0, -56.0}, {26.0, 16.0}}; }

// Has to hold the pool of draw_lamp_glow, which spans -44 to 44 across and -20 to 24 down; enlarge
// both together.
StandingFrame lamp_glow_frame() { return {{-46.0, -60.0}, {46.0, 26.0}}; }

void draw_fixture(ImagePainter& painter, const FixtureLook& look, DIRECTIONS side) {
    const SideAxes axes{side};
    switch (look.shape) {
        case FixtureShape::BENCH:
            return draw_bench(painter, look, axes);
        case FixtureShape::LAMP:
            return draw_lamp(painter, look, axes);
        case FixtureShape::POT:
            return draw_pot(painter, look, axes);
        case FixtureShape::BOARD:
            return draw_board(painter, look, axes);
    }
}

// Does not look at the shape, so it is up to the caller to pass lamps alone.
void draw_lamp_glow(ImagePainter& painter, const FixtureLook& look) {
    const Color light = mix(look.accent, Color::hex(0xfff2c0), 0.3);
    const Vec2 pool{0.0, 2.0};
    const Vec2 pool_radii{44.0, 22.0};
    painter.fill_ellipse(pool, pool_radii, falloff(pool, pool_radii, light, 0.55));
    const Vec2 head = iso_project({0.0, 0.0, kLampHead});
    const Vec2 halo_radii{16.0, 16.0};
    painter.fill_ellipse(head, halo_radii, falloff(head, halo_radii, light, 0.85));
}

}  // namespace zoo
