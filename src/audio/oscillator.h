#pragma once

#include <array>
#include <cstddef>

#include "audio/mix_buffer.h"

namespace zoo {

namespace detail {

inline constexpr std::size_t kSineTableSize = 4096;
// One period and one sample more, so that interpolation never wraps.
std::array<float, kSineTableSize + 1> make_sine_table();
inline const std::array<float, kSineTableSize + 1> SINE_TABLE = make_sine_table();

}  // namespace detail

// sin(2π · cycles) for cycles in [0, 1), from a table: fast enough to run many voices per sample.
inline float sine_of_cycles(double cycles) {
    const double position = cycles * detail::kSineTableSize;
    const auto index = static_cast<std::size_t>(position);
    const auto fraction = static_cast<float>(position - static_cast<double>(index));
    return detail::SINE_TABLE[index] + fraction * (detail::SINE_TABLE[index + 1] - detail::SINE_TABLE[index]);
}

// A phase running at a frequency below kSynthRate, read as one of a few wave shapes; each read moves
// one frame on.
class Oscillator {
  public:
    explicit Oscillator(double frequency, double phase_cycles = 0.0);

    void set_frequency(double frequency) { step_ = frequency * FRAME_SECONDS; }

    float sine() { return sine_of_cycles(advance()); }
    float triangle() {
        const double phase = advance();
        return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
    }
    // A sawtooth with its steps smoothed (polyBLEP), so low voices do not alias.
    float saw();

  private:
    // The phase of this frame; the phase moves on by one frame.
    double advance() {
        const double phase = phase_;
        phase_ += step_;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return phase;
    }

    double phase_;
    double step_;
};

// The frequency of a MIDI note number: 69 is A at 440 Hz.
double midi_frequency(double note);

}  // namespace zoo
