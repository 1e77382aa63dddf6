#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace platform {

// A 64-bit digest of everything a frame draws, fed in drawing order: two frames with equal digests
// show the same picture.
class FrameFingerprint {
  public:
    // Points are taken to this fraction of a pixel: a shape that crept by less (a bar that fills over
    // a game month) shows no change worth a frame.
    static constexpr float kPointSteps = 8.0f;

    void add_point(float x, float y);
    void add_bytes(std::span<const std::byte> bytes);

    template <typename T>
    requires std::is_trivially_copyable_v<T>
    void add(std::span<const T> values) { add_bytes(std::as_bytes(values)); }
    template <typename T>
    requires std::is_trivially_copyable_v<T>
    void add(const T& value) { add_bytes(std::as_bytes(std::span<const T>(&value, 1))); }

    std::uint64_t value() const { return state_; }

  private:
    void mix(std::uint64_t word);

    std::uint64_t state_ = 0x9e3779b97f4a7c15ull;
};

}  // namespace platform
