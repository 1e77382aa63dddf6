/*
 * Holds a sound as two float arrays of equal length and reshapes it in place: adding, levelling,
 * fading and cutting to a loop. wrap_tail and crossfade_loop shorten the arrays, so frame counts
 * taken before them no longer hold. Levels may pass 1 until to_sound_buffer clamps them.
 */
#include "audio/mix_buffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zoo {

std::size_t frames_in(double seconds) {
    // Part frames are cut off: 0.00005 s is 1.6 frames and gives 1. The test keeps negative values
    // and NaN from the cast to an unsigned type.
    return seconds > 0.0 ? static_cast<std::size_t>(seconds * kSynthRate) : 0;
}

Pan::Pan(float position) {
    // The position becomes an angle from 0 to a quarter turn, so left² + right² stays 2. The
    // middle gives 1 on each side, a hard side 1.41 there and about 0 on the other.
    const float angle = (std::clamp(position, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    left = std::cos(angle) * std::numbers::sqrt2_v<float>;
    right = std::sin(angle) * std::numbers::sqrt2_v<float>;
}

MixBuffer::MixBuffer(double seconds) : left_(frames_in(seconds)), right_(frames_in(seconds)) {}

void MixBuffer::mix(const MixBuffer& sound, std::size_t first, float gain, Pan pan) {
    const std::size_t count = room(first, sound.frames());
    for (std::size_t i = 0; i < count; ++i) {
        left_[first + i] += gain * pan.left * sound.left_[i];
        right_[first + i] += gain * pan.right * sound.right_[i];
    }
}

float MixBuffer::peak() const {
    float loudest = 0.0f;
    for (std::size_t i = 0; i < frames(); ++i)
        loudest = std::max({loudest, std::abs(left_[i]), std::abs(right_[i])});
    return loudest;
}

void MixBuffer::normalize(float target) {
    const float loudest = peak();
    if (loudest <= 0.0f) return;
    const float gain = target / loudest;
    for (std::size_t i = 0; i < frames(); ++i) {
        left_[i] *= gain;
        right_[i] *= gain;
    }
}

void MixBuffer::set_loudness(float rms, float peak_limit) {
    double energy = 0.0;
    for (std::size_t i = 0; i < frames(); ++i)
        energy += static_cast<double>(left_[i]) * left_[i] + static_cast<double>(right_[i]) * right_[i];
    if (energy <= 0.0) return;
    const auto present = static_cast<float>(std::sqrt(energy / (2.0 * static_cast<double>(frames()))));
    // Scaling the level to `rms` moves the peak by the same ratio. With a peak of 0.5, a present
    // level of 0.1 and an `rms` of 0.11 the new peak is 0.55, which stands unless `peak_limit` is
    // lower.
    normalize(std::min(peak() * rms / present, peak_limit));
}

void MixBuffer::fade_ends(double in_seconds, double out_seconds) {
    const std::size_t in = std::min(frames_in(in_seconds), frames());
    const std::size_t out = std::min(frames_in(out_seconds), frames());
    for (std::size_t i = 0; i < in; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(in);
        left_[i] *= gain;
        right_[i] *= gain;
    }
    for (std::size_t i = 0; i < out; ++i) {
        const std::size_t frame = frames() - 1 - i;
        const float gain = static_cast<float>(i) / static_cast<float>(out);
        left_[frame] *= gain;
        right_[frame] *= gain;
    }
}

void MixBuffer::wrap_tail(double loop_seconds) {
    const std::size_t loop = std::min(frames_in(loop_seconds), frames());
    if (loop == 0) return;
    for (std::size_t i = loop; i < frames(); ++i) {
        // The modulo lets a tail longer than the loop wrap several times. Frames are written below
        // `loop` and read from it on, so no sum is added twice.
        left_[i % loop] += left_[i];
        right_[i % loop] += right_[i];
    }
    left_.resize(loop);
    right_.resize(loop);
}

void MixBuffer::crossfade_loop(double seconds) {
    const std::size_t fade = std::min(frames_in(seconds), frames() / 2);
    if (fade == 0) return;
    // The fade is at most half the sound, so the start and the tail blended into it do not
    // overlap. At i = 0 the tail has full weight, so the loop's last frame is still followed by
    // the frame that came after it before the cut. 10 s with a 2 s fade leaves 8 s.
    const std::size_t loop = frames() - fade;
    for (std::size_t i = 0; i < fade; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(fade);
        const float rising = std::sqrt(t);
        const float falling = std::sqrt(1.0f - t);
        left_[i] = left_[i] * rising + left_[loop + i] * falling;
        right_[i] = right_[i] * rising + right_[loop + i] * falling;
    }
    left_.resize(loop);
    right_.resize(loop);
}

std::shared_ptr<const engine::SoundBuffer> MixBuffer::to_sound_buffer() const {
    const auto to_int16 = [](float sample) {
        // The cast cuts towards zero, so half a step is added away from zero to round to the
        // nearest value.
        const float scaled = std::clamp(sample, -1.0f, 1.0f) * 32767.0f;
        return static_cast<std::int16_t>(scaled + (scaled >= 0.0f ? 0.5f : -0.5f));
    };
    std::vector<std::int16_t> samples(2 * frames());
    for (std::size_t i = 0; i < frames(); ++i) {
        samples[2 * i] = to_int16(left_[i]);
        samples[2 * i + 1] = to_int16(right_[i]);
    }
    return std::make_shared<const engine::SoundBuffer>(std::move(samples), 2, kSynthRate);
}

}  // namespace zoo
