#pragma once

namespace zoo {

// Expedition tickets, passes and runs.
class ExpeditionManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
