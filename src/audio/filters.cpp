/*
 * Works out filter coefficients from a cutoff in hertz, so that the per-frame process calls need
 * no exp or tan.
 */
#include "audio/filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/mix_buffer.h"

namespace zoo {

namespace {

// 14,400 Hz at 32,000 frames a second. The tan in `set` grows without bound towards 16,000 Hz, so
// the cutoff stops short of it.
constexpr double kHighestCutoff = 0.45 * kSynthRate;

}  // namespace

void OnePoleLowpass::set_cutoff(double cutoff_hz) {
    const double cutoff = std::clamp(cutoff_hz, 1.0, kHighestCutoff);
    coefficient_ = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / kSynthRate));
}

void StateVariableFilter::set(double cutoff_hz, double q) {
    const double g = std::tan(std::numbers::pi * std::clamp(cutoff_hz, 1.0, kHighestCutoff) / kSynthRate);
    const double k = 1.0 / std::max(q, 0.1);
    const double a1 = 1.0 / (1.0 + g * (g + k));
    k_ = static_cast<float>(k);
    a1_ = static_cast<float>(a1);
    a2_ = static_cast<float>(g * a1);
    a3_ = static_cast<float>(g * g * a1);
}

}  // namespace zoo
