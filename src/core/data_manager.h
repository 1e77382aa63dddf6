#pragma once

namespace zoo {

// Recent visitor-group modifiers.
class DataManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
