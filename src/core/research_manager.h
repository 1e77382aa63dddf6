#pragma once

namespace zoo {

// The unlock registry.
class ResearchManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
