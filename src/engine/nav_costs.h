#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace engine {

// Route lengths in whole units. A straight step costs kStraightCost and a diagonal one kDiagonalCost;
// 1393 / 985 is so close to the square root of 2 that two routes compare in units exactly as their true
// lengths do whenever their numbers of diagonal steps differ by less than 985 (and the first routes
// that it misorders differ in length by less than a thousandth of a cell).
using NavCost = std::uint32_t;
inline constexpr NavCost kStraightCost = 985;
inline constexpr NavCost kDiagonalCost = 1393;
inline constexpr NavCost kUnreachedCost = std::numeric_limits<std::int32_t>::max();
// The most cells a grid may have: no route cost comes near kUnreachedCost.
inline constexpr std::size_t kMaxNavCells = std::size_t{1} << 16;

// The shortest possible cost between two cells this far apart on each axis: the route with no walls.
inline NavCost least_cost(int dx, int dy, bool diagonals) {
    const NavCost ax = static_cast<NavCost>(std::abs(dx));
    const NavCost ay = static_cast<NavCost>(std::abs(dy));
    if (!diagonals) return (ax + ay) * kStraightCost;
    return std::max(ax, ay) * kStraightCost + std::min(ax, ay) * (kDiagonalCost - kStraightCost);
}

// The true length, in cells, of a route of this cost with this many diagonal steps.
inline double route_length(NavCost cost, std::uint32_t diagonals) {
    const NavCost straights = (cost - diagonals * kDiagonalCost) / kStraightCost;
    return straights + diagonals * 1.4142135623730951;
}

}  // namespace engine
