#pragma once

namespace zoo {

// Three shared walking-animation phases.
class FrameTimer {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
