#pragma once

#include <algorithm>
#include <cmath>

namespace zoo {

// How finely world art is baked: level n holds images of 2^(n - 2) screen pixels per world pixel, from a
// quarter (the whole map on one screen) to eight (the closest zoom on a large UI scale).
inline constexpr int kDetailLevels = 6;

constexpr double detail_scale(int level) { return 0.25 * static_cast<double>(1 << level); }

// The pixels a picture `side` world pixels across takes at the level, rounded up.
inline int detail_pixels(double side, int level) {
    return static_cast<int>(std::ceil(side * detail_scale(level)));
}

// The coarsest level that is at least about as fine as the view, so art is seldom enlarged.
inline int detail_level_for(double view_zoom) {
    constexpr double kEnlargementAllowed = 1.25;
    for (int level = 0; level < kDetailLevels; ++level) {
        if (detail_scale(level) * kEnlargementAllowed >= view_zoom) return level;
    }
    return kDetailLevels - 1;
}

}  // namespace zoo
