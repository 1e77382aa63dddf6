#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// Decides whether a frame is drawn and presented: only when its fingerprint differs from the one on
// screen, or when the screen's contents were lost (the window was exposed, resized or restored) or its
// textures were made anew.
class RedrawGate {
  public:
    // The screen no longer shows the last frame presented.
    void invalidate() { shown_.reset(); }
    // True when the frame with this fingerprint is to be drawn; it is then taken as shown.
    bool should_draw(std::uint64_t fingerprint);

  private:
    std::optional<std::uint64_t> shown_;
};

}  // namespace platform
