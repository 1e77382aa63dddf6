#pragma once

#include "core/content/looks.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "render/looks/animal_figure.h"
#include "render/looks/animal_pose.h"

namespace zoo {

// Frame height in pixels for a look of size 1.0 (a red deer at the default zoom).
inline constexpr int kFramePixelsPerSize = 48;
// Cubs are drawn in frames this much smaller than their parents'.
inline constexpr double kCubFrameScale = 0.62;

// The side of the square frames of an animal's sheet: the size scaled, rounded up to a multiple of
// eight pixels, at least 16.
int animal_frame_size(const AnimalLook& look, bool cub);
// 2 rows per variation, 2 more for the albino, all doubled with separate gender rows.
int animal_sheet_rows(int variations, bool albino, bool separate_genders);

// A sprite sheet of square frames: 11 columns (standing 0-1, walking 2-3, eating 4-5, resting 6-7,
// swimming 8-9, dead 10); rows in pairs per colour variation, the first of a pair walking up the
// screen and the second down it, variations 1 to `variations`, then the albino when asked; with
// separate genders each variation has the male pair, then the female pair. The animal stands at the
// bottom centre of each frame, facing left.
engine::Image make_animal_sheet(const AnimalLook& look, int variations, bool albino, bool separate_genders,
                                bool cub);

// The frame at `row` and `column` of that sheet alone, `pixels` on a side: the same drawing at any size, so
// that the world can show an animal sharp at every zoom. A row beyond the sheet's last shows the last.
engine::Image make_animal_frame(const AnimalLook& look, int variations, bool albino, bool separate_genders,
                                bool cub, int row, int column, int pixels);

// Draws one frame of an animal into `frame` of `target`: the figure, its outline, and for a swimmer
// the water line.
void draw_animal_frame(engine::Image& target, const engine::PixelRect& frame, const AnimalLook& look,
                       const AnimalStyle& style, AnimalPose pose);

}  // namespace zoo
