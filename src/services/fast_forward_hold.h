#pragma once

#include "engine/signal.h"

namespace zoo {

// A control that speeds the game up while it is held: kScale times as fast from `hold`; back at 1 on
// `release`, when the window loses its focus and when the control goes. A release of a hold that has
// already ended changes nothing.
class FastForwardHold {
  public:
    static constexpr double kScale = 8.0;

    FastForwardHold();
    FastForwardHold(const FastForwardHold&) = delete;
    FastForwardHold& operator=(const FastForwardHold&) = delete;
    ~FastForwardHold();

    void hold();
    void release();
    bool is_held() const { return held_; }

  private:
    bool held_ = false;
    engine::Connection focus_lost_;
};

}  // namespace zoo
