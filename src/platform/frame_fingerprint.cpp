#include "platform/frame_fingerprint.h"

#include <cmath>

namespace platform {

void FrameFingerprint::add_bytes(std::span<const std::byte> bytes) {
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        mix(word);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    mix(tail);
    mix(bytes.size());  // so that runs cut differently never meet
}

void FrameFingerprint::add_point(float x, float y) {
    const auto step = [](float v) { return static_cast<std::uint32_t>(std::lround(v * kPointSteps)); };
    mix(static_cast<std::uint64_t>(step(x)) << 32 | step(y));
}

// One round of a multiply-xorshift mixer over the running state.
void FrameFingerprint::mix(std::uint64_t word) {
    std::uint64_t x = (state_ ^ word) * 0xbf58476d1ce4e5b9ull;
    x ^= x >> 31;
    state_ = (x * 0x94d049bb133111ebull) ^ (x >> 29) ^ state_ * 3;
}

}  // namespace platform
