#pragma once

namespace zoo {

// The staff roster and the hire list.
class StaffManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
