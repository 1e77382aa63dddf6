/*
 * Paints small heaps of dung from a table of lumps, one row for each column of the sheet, and
 * gives the frame they fit in.
 */
#include "render/looks/dropping_sheet.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/color.h"
#include "render/looks/palette.h"

namespace zoo {

namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kDung = Color::hex(0x6b4a2b);
constexpr Color kShade = Color::hex(0x4a321d);
// Partly transparent, so the ground shows through the shadow.
constexpr Color kGround = Color{40, 30, 20, 70};

// One lump: its middle from where the heap lies, and its half-width (it is half as tall).
struct Lump {
    Vec2 at;
    double radius;
};

// Each heap's lumps from the bottom up; small heaps are scattered pellets.
constexpr std::array<std::array<Lump, 4>, kDroppingColumns> kHeaps{{
    {{{{-3.0, -1.5}, 4.5}, {{3.0, -1.2}, 4.2}, {{0.0, -4.0}, 3.8}, {{0.5, -6.5}, 2.4}}},
    {{{{-4.5, -1.2}, 3.6}, {{1.0, -1.5}, 4.8}, {{5.0, -1.0}, 3.0}, {{-0.5, -4.8}, 3.0}}},
    {{{{-1.0, -1.5}, 5.2}, {{4.0, -1.0}, 3.4}, {{-0.5, -5.0}, 3.6}, {{-0.8, -7.5}, 2.0}}},
    {{{{-2.5, -0.8}, 1.8}, {{1.5, -1.0}, 1.9}, {{0.0, 1.0}, 1.7}, {{0.0, 0.0}, 0.0}}},
    {{{{-1.0, -1.0}, 2.4}, {{1.8, -0.8}, 2.0}, {{0.2, -2.6}, 1.6}, {{0.0, 0.0}, 0.0}}},
    {{{{-3.0, 0.5}, 1.7}, {{0.5, -0.8}, 2.0}, {{3.2, 0.2}, 1.6}, {{-0.8, 1.6}, 1.4}}},
}};

}  // namespace

StandingFrame dropping_frame() { return {{-12.0, -14.0}, {12.0, 6.0}}; }

void draw_dropping(engine::ImagePainter& painter, int column) {
    // Columns out of range show the nearest heap: -1 gives column 0 and 9 gives column 5.
    const auto& heap = kHeaps.at(static_cast<std::size_t>(std::clamp(column, 0, kDroppingColumns - 1)));
    // All shadows come before any lump; in a single pass, a later lump's shadow would darken the
    // lumps already painted.
    for (const Lump& lump : heap) {
        // A radius of zero marks an unused slot in heaps of three lumps.
        if (lump.radius <= 0.0) continue;
        painter.fill_ellipse(lump.at + Vec2{0.0, lump.radius * 0.45}, {lump.radius * 1.1, lump.radius * 0.4},
                             kGround);
    }
    for (const Lump& lump : heap) {
        if (lump.radius <= 0.0) continue;
        const Vec2 radii{lump.radius, lump.radius * 0.6};
        painter.fill_ellipse(lump.at, radii, kShade);
        // Each smaller ellipse moves further up and left, leaving a dark rim at the lower right
        // and a glint at the upper left.
        painter.fill_ellipse(lump.at + Vec2{-radii.x * 0.15, -radii.y * 0.2}, radii * 0.8, kDung);
        painter.fill_ellipse(lump.at + Vec2{-radii.x * 0.35, -radii.y * 0.45}, radii * 0.25,
                             lighten(kDung, 0.35));
    }
}

}  // namespace zoo
