#pragma once

#include <cstdint>

namespace zoo {

// White noise from a seeded xorshift generator: the same seed gives the same noise everywhere.
class WhiteNoise {
  public:
    explicit WhiteNoise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

    // Uniform in [-1, 1).
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) * (2.0f / 4294967296.0f) - 1.0f;
    }
    // Uniform in [0, 1).
    float unit() { return 0.5f * (next() + 1.0f); }

  private:
    std::uint32_t state_;
};

}  // namespace zoo
