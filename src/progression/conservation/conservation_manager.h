#pragma once

namespace zoo {

// The conservation score and history.
class ConservationManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
