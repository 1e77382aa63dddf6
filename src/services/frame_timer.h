#pragma once

#include <array>
#include <cstddef>

#include "engine/timer.h"

namespace zoo {

// Three shared walking-animation phases, each 0 or 1 and flipped by its own repeating timer, so that
// visitors walk in three groups that step together.
class FrameTimer {
  public:
    static constexpr std::size_t kPhaseCount = 3;
    static constexpr std::array<double, kPhaseCount> kPhaseSeconds = {0.25, 0.3, 0.35};

    FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    const std::array<int, kPhaseCount>& frames() const { return frames_; }

    // Every phase back to 0 and its timer restarted.
    void reset();

  private:
    engine::Timer make_phase_timer(std::size_t phase);

    std::array<int, kPhaseCount> frames_{};
    std::array<engine::Timer, kPhaseCount> phase_timers_;
};

// The program's one FrameTimer, owned by the services owner.
FrameTimer& frame_timer();

}  // namespace zoo
