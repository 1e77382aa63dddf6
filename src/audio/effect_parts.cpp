/*
 * Mixes bursts of filtered noise and gliding sines into a buffer. Both work alike: they find how
 * many frames the attack and decay need, let the buffer limit that to what fits, and retune every
 * few frames as the cutoff or pitch glides. Grains are many tiny noise bursts with random
 * settings.
 */
#include "audio/effect_parts.h"

#include <algorithm>
#include <cmath>

#include "audio/envelopes.h"
#include "audio/filters.h"
#include "audio/noise.h"
#include "audio/oscillator.h"

namespace zoo {

namespace {

// Counted in decay times: e to the power -6.9 is about 0.001, or -60 dB, where a cut is hard to
// hear.
constexpr double kDecaysToSilence = 6.9;
// A moving filter is retuned this often, in frames.
constexpr std::size_t kRetuneFrames = 16;

// Moves by equal ratios, so 1000 to 4000 is at 2000 halfway. Both ends must be above zero; past t
// = 1 the end value holds.
double glide(double from, double to, double t) { return from * std::pow(to / from, std::min(t, 1.0)); }

}  // namespace

void play_noise_burst(MixBuffer& buffer, const NoiseBurst& burst) {
    WhiteNoise noise(burst.seed);
    StateVariableFilter filter(burst.cutoff_from, burst.q);
    StrikeEnvelope envelope(burst.attack, burst.decay);
    const Pan pan(burst.pan);
    const std::size_t first = frames_in(burst.start);
    const double seconds = burst.attack + burst.decay * kDecaysToSilence;
    const std::size_t count = buffer.room(first, frames_in(seconds));
    for (std::size_t i = 0; i < count; ++i) {
        if (i % kRetuneFrames == 0)
            filter.set(glide(burst.cutoff_from, burst.cutoff_to, frame_time(i) / seconds), burst.q);
        buffer.add(first + i, burst.level * envelope.next() * filter.process(noise.next())[burst.output],
                   pan);
    }
}

void play_tone_sweep(MixBuffer& buffer, const ToneSweep& sweep) {
    Oscillator tone(sweep.from_hz);
    StrikeEnvelope envelope(sweep.attack, sweep.decay);
    const Pan pan(sweep.pan);
    const std::size_t first = frames_in(sweep.start);
    const std::size_t count = buffer.room(first, frames_in(sweep.attack + sweep.decay * kDecaysToSilence));
    for (std::size_t i = 0; i < count; ++i) {
        // The glide has its own length here, so a tone that outlasts sweep_seconds stays at to_hz.
        if (i % kRetuneFrames == 0)
            tone.set_frequency(glide(sweep.from_hz, sweep.to_hz, frame_time(i) / sweep.sweep_seconds));
        buffer.add(first + i, sweep.level * envelope.next() * tone.sine(), pan);
    }
}

void play_grains(MixBuffer& buffer, const Grains& grains) {
    WhiteNoise chooser(grains.seed);
    for (int i = 0; i < grains.count; ++i) {
        const double cutoff = grains.low_hz + chooser.unit() * (grains.high_hz - grains.low_hz);
        // Braced values are evaluated in order, so the draws from chooser go to the same fields
        // each time.
        play_noise_burst(buffer, {.start = grains.start + chooser.unit() * grains.seconds,
                                  .attack = 0.0005,
                                  .decay = grains.decay * (0.6 + 0.8 * chooser.unit()),
                                  .level = grains.level * (0.4f + 0.6f * chooser.unit()),
                                  .cutoff_from = cutoff,
                                  .cutoff_to = cutoff,
                                  .q = 1.5,
                                  .pan = 0.6f * chooser.next(),
                                  .seed = grains.seed * 31u + static_cast<std::uint32_t>(i)});
    }
}

}  // namespace zoo
