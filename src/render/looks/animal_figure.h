#pragma once

#include "core/content/looks.h"
#include "engine/image_painter.h"
#include "render/looks/animal_pose.h"
#include "render/looks/palette.h"

namespace zoo {

// Figure units: the point (0, 0) is the ground under the animal, one unit is the height of its frame,
// x grows to the right and y down the screen. A figure faces left and fits in -0.5 <= x <= 0.5,
// -1 <= y <= 0.
//
// A swimming figure floats with its back and head above this line; the sheet clips it there.
inline constexpr double kWaterLine = -0.12;

// Sheets with separate gender rows draw the look's male feature on grown males (and, for species whose
// males are larger, draw females smaller); other sheets draw one figure for both.
enum class AnimalGender { BOTH, MALE, FEMALE };

struct AnimalStyle {
    AnimalPalette palette;
    AnimalGender gender = AnimalGender::BOTH;
    bool cub = false;  // smaller, rounder, with a bigger head

    // Antlers, manes, tusks and the like grow with age: cubs go without.
    bool shows_male_feature() const { return gender == AnimalGender::MALE && !cub; }
};

// Draws one animal in `pose` with `painter`, whose transform maps figure units to pixels.
void draw_animal_figure(engine::ImagePainter& painter, const AnimalLook& look, const AnimalStyle& style,
                        AnimalPose pose);

}  // namespace zoo
