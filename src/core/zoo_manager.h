#pragma once

namespace zoo {

// The zoo registry, its id counters and zoo levels.
class ZooManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
