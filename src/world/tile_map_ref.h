#pragma once

namespace zoo {

// The cell grid and its occupancy.
class TileMapRef {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
