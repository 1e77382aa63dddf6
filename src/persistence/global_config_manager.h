#pragma once

namespace zoo {

// The settings file.
class GlobalConfigManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
