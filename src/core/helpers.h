#pragma once

namespace zoo {

// Shared helper functions.
class Helpers {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
