#pragma once

namespace zoo {

// The calendar and the month clock.
class TimeManager {
  public:
    // Back to the state of a fresh game.
    void reset();
};

}  // namespace zoo
