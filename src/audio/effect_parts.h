#pragma once

#include <cstdint>

#include "audio/filters.h"
#include "audio/mix_buffer.h"

namespace zoo {

// The pieces that the one-shot effects are built from. Each fades by a factor of e every `decay`
// seconds after a linear rise over `attack`.

// A burst of filtered noise; the filter's cutoff glides from `cutoff_from` to `cutoff_to`.
struct NoiseBurst {
    double start = 0.0;
    double attack = 0.002;
    double decay = 0.05;
    float level = 1.0f;
    FilterOutput output = FilterOutput::BAND;
    double cutoff_from = 2000.0;
    double cutoff_to = 2000.0;
    double q = 1.0;
    float pan = 0.0f;
    std::uint32_t seed = 1;
};
void play_noise_burst(MixBuffer& buffer, const NoiseBurst& burst);

// A sine whose pitch falls or rises from `from_hz` to `to_hz` over `sweep_seconds`, exponentially.
struct ToneSweep {
    double start = 0.0;
    double attack = 0.002;
    double decay = 0.05;
    float level = 1.0f;
    double from_hz = 440.0;
    double to_hz = 440.0;
    double sweep_seconds = 0.05;
    float pan = 0.0f;
};
void play_tone_sweep(MixBuffer& buffer, const ToneSweep& sweep);

// `count` short noise grains at seeded random times within `seconds`: gravel, rattles, rustles.
struct Grains {
    double start = 0.0;
    double seconds = 0.1;
    int count = 10;
    float level = 1.0f;
    double low_hz = 1500.0;  // each grain's band lies between these
    double high_hz = 3000.0;
    double decay = 0.004;
    std::uint32_t seed = 1;
};
void play_grains(MixBuffer& buffer, const Grains& grains);

}  // namespace zoo
