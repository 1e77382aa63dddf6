/*
 * Builds an animal's whole sprite sheet, or one frame of it at a chosen size. Both ways take their
 * rows from the same list of palette and gender pairs and paint through the same frame routine, so
 * a row and column mean the same animal in both. A frame is painted on a layer of its own,
 * outlined, and then copied to its target.
 */
#include "render/looks/animal_sheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/image_painter.h"
#include "render/looks/palette.h"

namespace zoo {

namespace {

using engine::Color;
using engine::Vec2;

constexpr int kMinimumFrame = 16;
constexpr double kMargin = 0.04;  // of the frame, on every side, at least a pixel
constexpr Color kRipple = Color::hex(0xdff4ff, 190);

// A length that is already a multiple of eight stays as it is: 48 gives 48, while 49 gives 56.
int round_up_to_eight(double pixels) { return static_cast<int>(std::ceil(pixels / 8.0)) * 8; }

// The rows of a sheet, in order: a palette and a gender for each pair.
std::vector<AnimalStyle> row_pairs(const AnimalLook& look, int variations, bool albino, bool separate_genders,
                                   bool cub) {
    // This order is the sheet's row order, and animal_sheet_rows must count the same pairs. Two
    // variations, an albino and separate genders make 3 palettes, 6 pairs and 12 rows.
    std::vector<AnimalPalette> palettes;
    for (int variation = 1; variation <= variations; ++variation)
        palettes.push_back(animal_palette(look, variation));
    if (albino) palettes.push_back(albino_palette(look));
    std::vector<AnimalStyle> pairs;
    for (const AnimalPalette& palette : palettes) {
        if (!separate_genders) {
            // BOTH goes without the male feature, since shows_male_feature asks for MALE.
            pairs.push_back({palette, AnimalGender::BOTH, cub});
            continue;
        }
        pairs.push_back({palette, AnimalGender::MALE, cub});
        pairs.push_back({palette, AnimalGender::FEMALE, cub});
    }
    return pairs;
}

void draw_ripples(engine::ImagePainter& painter, double frame_width, double water_y, int frame) {
    // The ripples spread from 0.3 of the width in frame 0 to 0.35 in frame 1, so they move as the
    // two frames alternate. The strokes stop at 0.55 of the spread, which leaves the middle, where
    // the body is, clear.
    const double spread = frame_width * (0.3 + 0.05 * frame);
    const Vec2 left[] = {{frame_width / 2.0 - spread, water_y},
                         {frame_width / 2.0 - spread * 0.55, water_y + 1.0}};
    const Vec2 right[] = {{frame_width / 2.0 + spread * 0.55, water_y + 1.0},
                          {frame_width / 2.0 + spread, water_y}};
    const double width = std::max(1.0, frame_width / 40.0);
    painter.stroke_polyline(left, width, kRipple);
    painter.stroke_polyline(right, width, kRipple);
}

}  // namespace

int animal_frame_size(const AnimalLook& look, bool cub) {
    const double scale = cub ? kCubFrameScale : 1.0;
    // A cub of a look of size 1.0 gets 48 * 0.62 = 29.76 pixels, rounded up to 32.
    return std::max(kMinimumFrame, round_up_to_eight(kFramePixelsPerSize * look.size * scale));
}

int animal_sheet_rows(int variations, bool albino, bool separate_genders) {
    const int rows = 2 * variations + (albino ? 2 : 0);
    return separate_genders ? rows * 2 : rows;
}

engine::Image make_animal_sheet(const AnimalLook& look, int variations, bool albino, bool separate_genders,
                                bool cub) {
    const int size = animal_frame_size(look, cub);
    engine::Image sheet(size * kAnimalSheetColumns,
                        size * animal_sheet_rows(variations, albino, separate_genders));
    int row = 0;
    for (const AnimalStyle& style : row_pairs(look, variations, albino, separate_genders, cub)) {
        // AWAY must come first, because make_animal_frame takes the even rows as AWAY.
        for (const AnimalFacing facing : {AnimalFacing::AWAY, AnimalFacing::TOWARDS}) {
            for (int column = 0; column < kAnimalSheetColumns; ++column)
                draw_animal_frame(sheet, {column * size, row * size, size, size}, look, style,
                                  pose_of_column(column, facing));
            ++row;
        }
    }
    return sheet;
}

engine::Image make_animal_frame(const AnimalLook& look, int variations, bool albino, bool separate_genders,
                                bool cub, int row, int column, int pixels) {
    const std::vector<AnimalStyle> pairs = row_pairs(look, variations, albino, separate_genders, cub);
    engine::Image frame(pixels, pixels);
    // With no variations and no albino there is no row to show, and the clamp below would have an
    // upper bound of -1. The frame stays blank.
    if (pairs.empty()) return frame;
    const int last_row = static_cast<int>(pairs.size()) * 2 - 1;
    const int shown = std::clamp(row, 0, last_row);
    // Two rows make a pair: row 5 is the second row of pair 2, so it faces TOWARDS.
    const AnimalFacing facing = shown % 2 == 0 ? AnimalFacing::AWAY : AnimalFacing::TOWARDS;
    draw_animal_frame(frame, {0, 0, pixels, pixels}, look, pairs[static_cast<std::size_t>(shown / 2)],
                      pose_of_column(std::clamp(column, 0, kAnimalSheetColumns - 1), facing));
    return frame;
}

void draw_animal_frame(engine::Image& target, const engine::PixelRect& frame, const AnimalLook& look,
                       const AnimalStyle& style, AnimalPose pose) {
    // The outline is worked out over a whole image, so a separate layer keeps it from taking in
    // neighbouring frames already on the sheet.
    engine::Image layer(frame.w, frame.h);
    engine::ImagePainter painter(layer);
    // A 48-pixel frame has a margin of 2, a unit of 44 and the ground at y 46.
    const double margin = std::max(1.0, std::round(frame.h * kMargin));
    const double unit = frame.h - 2.0 * margin;
    const double ground = frame.h - margin;
    // The scaling applies first and the shift second, so the figure's (0, 0) lands at the bottom
    // centre: (24, 46) in a 48-pixel frame, with its top at y 2.
    painter.set_transform(engine::Affine::translation({frame.w / 2.0, ground}) *
                          engine::Affine::scaling(unit));
    const bool swimming = pose.action == AnimalAction::SWIMMING;
    const double water_y = ground + kWaterLine * unit;
    // In a 48-pixel frame water_y is 40.72, so the figure is cut from pixel row 41 down.
    if (swimming) painter.set_clip({0, 0, frame.w, static_cast<int>(std::round(water_y))});
    draw_animal_figure(painter, look, style, pose);
    // Comes after the clipped figure, so that the outline follows the cut shape, and before the
    // ripples, so that they get none.
    add_outline(layer, style.palette.outline);
    if (swimming) {
        // The ripples are given in pixels and dip one pixel below the water line, so both the clip
        // and the figure's transform have to go first.
        painter.reset_clip();
        painter.set_transform({});
        draw_ripples(painter, frame.w, std::round(water_y), pose.frame);
    }
    engine::ImagePainter(target).draw_image(layer, frame.x, frame.y);
}

}  // namespace zoo
