#pragma once

#include <span>
#include <vector>

#include "engine/canvas.h"
#include "engine/color.h"
#include "engine/vec2.h"

namespace zoo {

inline constexpr double kWalkPathWidth = 2.0;

// The way still ahead of a walker standing at `from`: that point, then the centres of the cells.
std::vector<engine::Vec2> walk_path(engine::Vec2 from, std::span<const engine::Cell> ahead);

// Draws the paths in the canvas's view, each a line through its points.
void draw_walk_paths(engine::Canvas& canvas, std::span<const std::vector<engine::Vec2>> paths,
                     engine::Color color);

}  // namespace zoo
