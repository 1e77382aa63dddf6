#pragma once

#include "engine/color.h"
#include "render/ground_picture.h"

namespace zoo {

inline constexpr engine::Color kGridLine{20, 28, 16, 50};

// Lays the lines between the zoo's cells that cross the picture on it, one image pixel wide.
void lay_grid_lines(GroundPicture& picture);

}  // namespace zoo
