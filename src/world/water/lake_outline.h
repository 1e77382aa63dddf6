#pragma once

#include <span>
#include <vector>

#include "engine/vec2.h"

namespace zoo {

// The geometry of a drawn lake outline: its cut corners, its stepped shore and the cells it covers.
namespace lake_outline {

inline constexpr double kChamferDistance = 10.0;
// The shore walks toward each corner until it is this close.
inline constexpr double kShoreReach = 4.0;
inline constexpr double kShoreStepX = 2.0;
inline constexpr double kShoreStepY = 1.0;

// Every corner but the last but one, each replaced by two points 10 px toward its neighbours: 2 x (n - 1)
// points, open. Needs at least three points.
std::vector<engine::Vec2> chamfer(std::span<const engine::Vec2> points);

// The closed list of the outline's points with its first point appended once more.
std::vector<engine::Vec2> closed(std::span<const engine::Vec2> points);

// A staircase of 2-px horizontal and 1-px vertical steps along a closed outline, ending on its start.
std::vector<engine::Vec2> shoreline(std::span<const engine::Vec2> closed_outline);

// Whether two edges that share no corner cross, the polygon being the list without its last entry.
bool crosses_itself(std::span<const engine::Vec2> points);

// Even-odd rule; a point on an edge counts as inside.
bool is_inside(engine::Vec2 point, std::span<const engine::Vec2> polygon);

// Every cell of the square whose centre lies inside the outline, scanning the rectangle of the points'
// cells (clipped to the square) by x then y; then each point's own cell in the square, once.
std::vector<engine::Cell> covered_cells(std::span<const engine::Vec2> points);

// The average of the points.
engine::Vec2 centroid(std::span<const engine::Vec2> points);

}  // namespace lake_outline

}  // namespace zoo
