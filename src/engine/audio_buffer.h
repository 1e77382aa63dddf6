#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

namespace engine {

// A sound in memory: interleaved PCM samples, mono or stereo, kept in the form they came in
// (float in -1..1, or 16-bit integers, which take half the memory for long music).
class SoundBuffer {
  public:
    // Throws std::invalid_argument unless channels is 1 or 2, sample_rate is positive and the
    // samples make whole frames.
    SoundBuffer(std::vector<float> samples, int channels, int sample_rate);
    SoundBuffer(std::vector<std::int16_t> samples, int channels, int sample_rate);

    int channels() const { return channels_; }
    int sample_rate() const { return sample_rate_; }
    std::size_t frames() const { return frames_; }
    double duration_seconds() const { return static_cast<double>(frames_) / sample_rate_; }

    // The sample of a frame on the left (side 0) or right (side 1); mono gives the same on both sides.
    float sample(std::size_t frame, int side) const;

  private:
    std::variant<std::vector<float>, std::vector<std::int16_t>> samples_;
    int channels_;
    int sample_rate_;
    std::size_t frames_;
};

}  // namespace engine
