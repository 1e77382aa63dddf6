/*
 * Checks and stores PCM samples and reads them back as floats, whichever form they are kept in.
 * Both constructors count the frames, which rejects bad arguments, before they move the samples
 * in.
 */
#include "engine/audio_buffer.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

std::size_t checked_frames(std::size_t samples, int channels, int sample_rate) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("SoundBuffer: channels must be 1 or 2");
    if (sample_rate <= 0) throw std::invalid_argument("SoundBuffer: sample rate must be positive");
    const auto per_frame = static_cast<std::size_t>(channels);
    if (samples % per_frame != 0)
        throw std::invalid_argument("SoundBuffer: samples do not make whole frames");
    return samples / per_frame;
}

}  // namespace

SoundBuffer::SoundBuffer(std::vector<float> samples, int channels, int sample_rate)
    : channels_(channels),
      sample_rate_(sample_rate),
      frames_(checked_frames(samples.size(), channels, sample_rate)) {
    // Moved only here: checked_frames() needs the size of the full vector, and samples_ is
    // declared before frames_, so the initializer list would empty it first.
    samples_ = std::move(samples);
}

SoundBuffer::SoundBuffer(std::vector<std::int16_t> samples, int channels, int sample_rate)
    : channels_(channels),
      sample_rate_(sample_rate),
      frames_(checked_frames(samples.size(), channels, sample_rate)) {
    samples_ = std::move(samples);
}

float SoundBuffer::sample(std::size_t frame, int side) const {
    // Frame 3 on the right is index 7 in stereo and 3 in mono. The index is not checked: `frame`
    // must be below frames().
    const std::size_t index = frame * static_cast<std::size_t>(channels_) + (channels_ == 2 ? side : 0);
    if (const auto* floats = std::get_if<std::vector<float>>(&samples_)) return (*floats)[index];
    // Maps -32768 to -1.0 and 16384 to 0.5.
    return static_cast<float>(std::get<std::vector<std::int16_t>>(samples_)[index]) / 32768.0f;
}

}  // namespace engine
