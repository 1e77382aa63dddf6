/*
 * Compares two pictures pixel by pixel inside a screen rectangle, and averages the colours that
 * the later picture has where they differ. Render tests use it to isolate what one layer adds.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/color.h"
#include "engine/image.h"
#include "render/visible_cells.h"

namespace zoo::testing {

// The pixels of a screen rectangle that differ between two pictures: how many, and their mean colour.
struct Changed {
    int count = 0;
    engine::Color mean;
};

inline Changed changed_between(const engine::Image& before, const engine::Image& after,
                               const WorldRect& screen) {
    long sums[3] = {0, 0, 0};
    Changed changed;
    // Bounds lose their fraction and the far edge is excluded: x from 3.6 to 10.7 visits columns 3
    // to 9. Only the size of after clips the scan, so before must be at least as large.
    for (int y = std::max(0, static_cast<int>(screen.min.y));
         y < std::min(after.height(), static_cast<int>(screen.max.y)); ++y) {
        for (int x = std::max(0, static_cast<int>(screen.min.x));
             x < std::min(after.width(), static_cast<int>(screen.max.x)); ++x) {
            const engine::Color pixel = after.pixel(x, y);
            if (pixel == before.pixel(x, y)) continue;
            ++changed.count;
            sums[0] += pixel.r;
            sums[1] += pixel.g;
            sums[2] += pixel.b;
        }
    }
    // With no differing pixel the mean keeps its default, which also avoids dividing by zero.
    if (changed.count > 0) {
        changed.mean = {static_cast<std::uint8_t>(sums[0] / changed.count),
                        static_cast<std::uint8_t>(sums[1] / changed.count),
                        static_cast<std::uint8_t>(sums[2] / changed.count), 255};
    }
    return changed;
}

}  // namespace zoo::testing
