/*
 * Renders plants, rocks and decorations as images of a fixed world frame, each piece on a soft
 * shadow. The public functions choose colours, size and mirroring, then pass a drawing callback to
 * one shared routine that maps icon units to image pixels. That routine paints and outlines the
 * piece on an image of its own before laying it over the shadow, so the outline follows the piece
 * and not the shadow.
 */
#include "render/looks/scenery_frames.h"

#include <cmath>
#include <functional>

#include "engine/image_painter.h"
#include "render/looks/palette.h"
#include "render/looks/scenery_drawings.h"

namespace zoo {

namespace {

using engine::Affine;
using engine::Color;
using engine::ImagePainter;
using engine::Vec2;

constexpr Color kShadow{30, 36, 20, 90};
constexpr double kPlantUnit = 0.36;  // world pixels per icon unit
// The tallest rock, a spire of 80 icon units, comes to 28.8 pixels and fits the 30.5 above its
// ground line.
constexpr double kRockUnit = 0.36;
constexpr double kDecorationUnit = 0.55;
constexpr double kGroundAboveFoot = 1.5;  // keeps the foot's soft edge inside the frame

// How a drawing in icon units sits in its frame.
struct Placement {
    SceneryFrame frame;
    double unit = 1.0;  // world pixels per icon unit
    double ground = kSceneryGround;
    bool mirrored = false;
    // In world pixels, not icon units, so `unit` doesn't scale it.
    Vec2 shadow_radii;
    Color outline;
};

engine::Image framed(const Placement& placement, double scale,
                     const std::function<void(ImagePainter&)>& draw) {
    const SceneryFrame& frame = placement.frame;
    // Rounded up so that a fractional scale doesn't cut off the last column or row.
    const int width = static_cast<int>(std::ceil(frame.size.x * scale));
    const int height = static_cast<int>(std::ceil(frame.size.y * scale));
    engine::Image piece(width, height);
    ImagePainter piece_painter(piece);
    const Vec2 ground = frame.foot - Vec2{0.0, kGroundAboveFoot};
    const double unit_x = placement.mirrored ? -placement.unit : placement.unit;
    // Read from right to left: the icon's ground point moves to the origin, is sized and perhaps
    // mirrored there, goes to the frame's foot, and is scaled to image pixels. A plant's (50, 88)
    // lands on (24, 35.5) in the world and on (48, 71) at scale 2. Mirroring must come after the
    // first shift, or the piece would flip out of the frame.
    piece_painter.set_transform(Affine::scaling(scale) * Affine::translation(ground) *
                                Affine::scaling(unit_x, placement.unit) *
                                Affine::translation({-kSceneryMiddle, -placement.ground}));
    draw(piece_painter);
    engine::add_outline(piece, placement.outline);
    engine::Image image(width, height);
    ImagePainter painter(image);
    painter.set_transform(Affine::scaling(scale));
    painter.fill_ellipse(ground + Vec2{1.0, 0.0}, placement.shadow_radii, kShadow);
    painter.draw_image(piece, 0, 0);
    return image;
}

// The row's own look: the plain one, a smaller lighter mirror image, a larger deeper one.
struct PlantVariant {
    double size;
    bool mirrored;
    double hue;
    double lightness;
};
constexpr PlantVariant kPlantVariantLooks[kPlantVariants] = {
    {1.0, false, 0.0, 0.0}, {0.88, true, 6.0, 0.06}, {1.1, false, -8.0, -0.05}};

bool faces_away(IdRefs::DIRECTIONS facing) {
    return facing == IdRefs::DIRECTIONS::W || facing == IdRefs::DIRECTIONS::N;
}

}  // namespace

engine::Image draw_plant_frame(const VegetationLook& look, int variant, double scale) {
    // The unsigned remainder keeps any variant inside the table: 4 gives row 1, and -1 gives row
    // 0.
    const PlantVariant& row = kPlantVariantLooks[static_cast<std::size_t>(variant) % kPlantVariants];
    VegetationLook toned = look;
    toned.color = shift_hsl(look.color, row.hue, row.lightness);
    return framed({.frame = kPlantFrame,
                   .unit = kPlantUnit * row.size,
                   .mirrored = row.mirrored,
                   .shadow_radii = Vec2{11.0, 3.0} * row.size,
                   .outline = darken(toned.color, 0.6)},
                  scale, [&](ImagePainter& painter) { draw_vegetation(painter, toned); });
}

engine::Image draw_rock_frame(const RockLook& look, double scale) {
    return framed({.frame = kRockFrame,
                   .unit = kRockUnit,
                   .shadow_radii = {15.0, 3.5},
                   .outline = darken(look.color, 0.6)},
                  scale, [&](ImagePainter& painter) { draw_rock(painter, look); });
}

engine::Image draw_decoration_frame(const DecorationLook& look, IdRefs::DIRECTIONS facing, double scale) {
    DecorationLook seen = look;
    if (faces_away(facing)) {
        seen.color = darken(look.color, 0.14);
        seen.accent = darken(look.accent, 0.14);
    }
    // Together with the shading this gives four distinct views: S is mirrored, N is shaded, W is
    // both and E is neither.
    const bool mirrored = facing == IdRefs::DIRECTIONS::S || facing == IdRefs::DIRECTIONS::W;
    return framed({.frame = kDecorationFrame,
                   .unit = kDecorationUnit,
                   .ground = kOrnamentGround,
                   .mirrored = mirrored,
                   .shadow_radii = {18.0, 5.0},
                   .outline = darken(seen.color, 0.6)},
                  scale, [&](ImagePainter& painter) { draw_decoration(painter, seen); });
}

}  // namespace zoo
