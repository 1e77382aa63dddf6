/*
 * Drives the mixer from elapsed real time and discards the sound, then lets the mixer report the
 * players that finished.
 */
#include "engine/audio_device.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kChunkFrames = 4096;

}  // namespace

NullAudioDevice::NullAudioDevice(AudioMixer& mixer) : mixer_(mixer), scratch_(2 * kChunkFrames) {}

void NullAudioDevice::update(double real_seconds) {
    frames_due_ += std::max(real_seconds, 0.0) * mixer_.output_rate();
    auto frames = static_cast<long long>(std::floor(frames_due_));
    // At 48000 frames per second, 0.0001 s makes 4.8 frames due: 4 are mixed now and 0.8 is kept,
    // so short calls lose no time.
    frames_due_ -= static_cast<double>(frames);
    while (frames > 0) {
        const int chunk = static_cast<int>(std::min<long long>(frames, kChunkFrames));
        mixer_.mix(scratch_.data(), chunk);
        frames -= chunk;
    }
    mixer_.update();
}

}  // namespace engine
