#pragma once

namespace zoo {

// The ambience of crowds and leaves.
class SoundscapeManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
