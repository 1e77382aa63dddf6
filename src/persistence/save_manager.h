#pragma once

namespace zoo {

// Saving and loading the zoo.
class SaveManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
