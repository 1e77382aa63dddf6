/*
 * Fills the sine table, sets an oscillator's starting phase and step, and reads a sawtooth whose
 * jump is rounded off over one frame on either side.
 */
#include "audio/oscillator.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace zoo {

namespace {

// The correction of a sawtooth's step at phase t, for a phase that moves `step` per frame.
double poly_blep(double t, double step) {
    // Just after the jump: at t = 0 the result is -1, which lifts the raw -1 to 0, the level the
    // other branch reaches as t nears 1.
    if (t < step) {
        t /= step;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - step) {
        t = (t - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

namespace detail {

std::array<float, kSineTableSize + 1> make_sine_table() {
    std::array<float, kSineTableSize + 1> values{};
    for (std::size_t i = 0; i <= kSineTableSize; ++i)
        values[i] = static_cast<float>(
            std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(kSineTableSize)));
    return values;
}

}  // namespace detail

// Only the fraction is kept, as the table needs a phase in [0, 1): -0.25 becomes 0.75.
Oscillator::Oscillator(double frequency, double phase_cycles)
    : phase_(phase_cycles - std::floor(phase_cycles)), step_(frequency / kSynthRate) {}

float Oscillator::saw() {
    const double phase = advance();
    return static_cast<float>(2.0 * phase - 1.0 - poly_blep(phase, step_));
}

// Twelve notes double the frequency: 81 gives 880 Hz.
double midi_frequency(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace zoo
