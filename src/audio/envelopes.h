#pragma once

#include <algorithm>

#include "audio/mix_buffer.h"
#include "audio/oscillator.h"

namespace zoo {

// A strike: a linear rise over `attack` seconds, then a fall by a factor of e every `decay` seconds.
class StrikeEnvelope {
  public:
    StrikeEnvelope(double attack, double decay);
    // The level of this frame; moves one frame on.
    float next() {
        const float level = level_;
        if (rising_) {
            level_ += rise_step_;
            if (level_ >= 1.0f) {
                level_ = 1.0f;
                rising_ = false;
            }
        } else {
            level_ *= fall_factor_;
        }
        return level;
    }

  private:
    float rise_step_;
    float fall_factor_;
    float level_ = 0.0f;
    bool rising_ = true;
};

// A held tone: a smooth (raised-cosine) rise over `attack`, full level until `length`, then a smooth
// fall over `release`. The level of any frame, without state.
class SwellEnvelope {
  public:
    SwellEnvelope(double attack, double length, double release);
    double total_seconds() const { return length_ + release_; }
    float at(double seconds) const {
        if (seconds < 0.0 || seconds >= total_seconds()) return 0.0f;
        const float rise = seconds < attack_ ? smooth_step(seconds / attack_) : 1.0f;
        if (seconds < length_) return rise;
        return rise * (1.0f - smooth_step((seconds - length_) / release_));
    }

  private:
    // 0 to 1 along half a cosine: sin²(πt/2).
    static float smooth_step(double t) {
        const float half = sine_of_cycles(0.25 * std::clamp(t, 0.0, 1.0));
        return half * half;
    }

    double attack_;
    double length_;
    double release_;
};

}  // namespace zoo
