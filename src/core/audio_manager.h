#pragma once

namespace zoo {

// One-shot sound effects.
class AudioManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
