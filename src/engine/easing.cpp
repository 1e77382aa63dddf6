/*
 * ease() handles the ends of the range itself and passes the rest to one IN formula per family,
 * reversing or halving time and result to get the other modes.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
// One swing takes 0.3 of the time, and the sine is at -1 when t is 1, so the curve ends on 1.
constexpr double kElasticFrequency = 2.0 * kPi / 3.0;

double bounce_out(double t) {
    constexpr double kSteepness = 7.5625;
    constexpr double kWidth = 2.75;
    // Four arcs of the same parabola, each shifted and raised so that it meets its neighbour at 1:
    // at t = 1 / 2.75 both this arc and the next give 1.
    if (t < 1.0 / kWidth) return kSteepness * t * t;
    if (t < 2.0 / kWidth) {
        t -= 1.5 / kWidth;
        return kSteepness * t * t + 0.75;
    }
    if (t < 2.5 / kWidth) {
        t -= 2.25 / kWidth;
        return kSteepness * t * t + 0.9375;
    }
    t -= 2.625 / kWidth;
    return kSteepness * t * t + 0.984375;
}

// The IN curve of each family; OUT and IN_OUT are built from it.
double ease_in(Ease family, double t) {
    switch (family) {
        case Ease::LINEAR:
            return t;
        case Ease::SINE:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::QUAD:
            return t * t;
        case Ease::CUBIC:
            return t * t * t;
        case Ease::EXPO:
            return std::exp2(10.0 * t - 10.0);
        case Ease::BACK:
            // Below zero until t is about 0.63.
            return (kBackOvershoot + 1.0) * t * t * t - kBackOvershoot * t * t;
        case Ease::ELASTIC:
            return -std::exp2(10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * kElasticFrequency);
        case Ease::BOUNCE:
            return 1.0 - bounce_out(1.0 - t);
    }
    return t;
}

}  // namespace

double ease(Ease family, EaseMode mode, double t) {
    // Written as a negation so that NaN gives 0 too.
    if (!(t > 0.0)) return 0.0;
    if (t >= 1.0) return 1.0;
    switch (mode) {
        case EaseMode::IN:
            return ease_in(family, t);
        case EaseMode::OUT:
            return 1.0 - ease_in(family, 1.0 - t);
        case EaseMode::IN_OUT:
            // For QUAD, t = 0.25 gives 0.5 * 0.5 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
            return t < 0.5 ? ease_in(family, 2.0 * t) / 2.0 : 1.0 - ease_in(family, 2.0 - 2.0 * t) / 2.0;
    }
    return t;
}

}  // namespace engine
