#pragma once

#include <cmath>

namespace engine {

// Levels are in decibels: 0 dB is full level, kSilentDb or lower is silence.
inline constexpr double kSilentDb = -80.0;

inline double db_to_linear(double db) { return db <= kSilentDb ? 0.0 : std::pow(10.0, db / 20.0); }

}  // namespace engine
