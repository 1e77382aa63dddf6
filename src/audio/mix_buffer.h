#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio_buffer.h"

namespace zoo {

// The rate at which every synthesised sound is made; the mixer converts it to the device's rate.
inline constexpr int kSynthRate = 32000;

inline constexpr double FRAME_SECONDS = 1.0 / kSynthRate;

// Whole frames at kSynthRate in a length of seconds; 0 for negative lengths.
std::size_t frames_in(double seconds);
// The time of a frame, in seconds.
inline double frame_time(std::size_t frame) { return static_cast<double>(frame) * FRAME_SECONDS; }

// Equal-power placement between the sides: -1 is left, 0 the middle, 1 right.
struct Pan {
    explicit Pan(float position = 0.0f);
    float left;
    float right;
};

// A stereo sound being synthesised, as floats at kSynthRate. Sounds are added into it; what falls
// past its end is dropped.
class MixBuffer {
  public:
    explicit MixBuffer(double seconds);

    std::size_t frames() const { return left_.size(); }
    // How many of `wanted` frames from `first` fit in the buffer.
    std::size_t room(std::size_t first, std::size_t wanted) const {
        return first >= frames() ? 0 : std::min(wanted, frames() - first);
    }
    void add(std::size_t frame, float value, Pan pan) {
        if (frame >= frames()) return;
        left_[frame] += value * pan.left;
        right_[frame] += value * pan.right;
    }
    void add(std::size_t frame, float left, float right) {
        if (frame >= frames()) return;
        left_[frame] += left;
        right_[frame] += right;
    }
    // Adds a whole sound from `first` on, scaled by `gain` and placed by `pan`.
    void mix(const MixBuffer& sound, std::size_t first, float gain, Pan pan);
    float left(std::size_t frame) const { return left_[frame]; }
    float right(std::size_t frame) const { return right_[frame]; }

    float peak() const;
    // Scales the sound so that its loudest sample is `target`; a silent sound stays silent.
    void normalize(float target);
    // Scales the sound to a root-mean-square level of `rms`, or less if its loudest sample would
    // pass `peak_limit`; for long sounds, whose loudness matters more than their peaks.
    void set_loudness(float rms, float peak_limit);
    // Linear fades in and out at the two ends.
    void fade_ends(double in_seconds, double out_seconds);
    // For a sound that repeats every `loop_seconds` (music counted in bars): what rings on past the
    // loop's end is added to its start, and the sound is cut to the loop.
    void wrap_tail(double loop_seconds);
    // For textures that do not repeat: the last `seconds` are faded into the start with equal power
    // and cut off, so the sound loops without a seam.
    void crossfade_loop(double seconds);

    // 16-bit stereo at kSynthRate; samples beyond full scale are clamped.
    std::shared_ptr<const engine::SoundBuffer> to_sound_buffer() const;

  private:
    std::vector<float> left_;
    std::vector<float> right_;
};

}  // namespace zoo
