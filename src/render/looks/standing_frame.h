#pragma once

#include "engine/vec2.h"

namespace zoo {

// The part of the world a standing thing's picture covers, in world pixels from where it stands.
struct StandingFrame {
    engine::Vec2 min;
    engine::Vec2 max;

    engine::Vec2 size() const { return max - min; }
};

// The frame of a thing on a footprint of `across_u` by `across_v` cells ending at the cell it stands on,
// rising `height` world pixels above the ground, with a margin for outlines.
constexpr StandingFrame footprint_frame(int across_u, int across_v, double height) {
    constexpr double kMargin = 6.0;
    return {{-32.0 * across_u - kMargin, 16.0 - 16.0 * (across_u + across_v) - height - kMargin},
            {32.0 * across_v + kMargin, 16.0 + kMargin}};
}

}  // namespace zoo
