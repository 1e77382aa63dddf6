#pragma once

namespace zoo {

// The game-state flags.
class GameManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
