#pragma once

namespace zoo {

// Reviews, the star score, the zoo rating and attractiveness.
class ScoreManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
