/*
 * Prepares the constants of the envelopes, with lower limits for very short times.
 */
#include "audio/envelopes.h"

#include <algorithm>
#include <cmath>

namespace zoo {

// With an attack of 0 the limit gives a step of 1 instead of a division by zero.
StrikeEnvelope::StrikeEnvelope(double attack, double decay)
    : rise_step_(static_cast<float>(1.0 / std::max(1.0, attack * kSynthRate))),
      fall_factor_(static_cast<float>(std::exp(-1.0 / std::max(1.0, decay * kSynthRate)))) {}

SwellEnvelope::SwellEnvelope(double attack, double length, double release)
    : attack_(std::max(attack, 1e-3)), length_(std::max(length, 0.0)), release_(std::max(release, 1e-3)) {}

}  // namespace zoo
