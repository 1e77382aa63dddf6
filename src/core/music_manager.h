#pragma once

namespace zoo {

// World and expedition music.
class MusicManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
