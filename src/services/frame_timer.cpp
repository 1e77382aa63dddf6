/*
 * Flips three shared animation phases between 0 and 1, each on its own repeating game-clock timer.
 */
#include "services/frame_timer.h"

#include "core/engine_services.h"
#include "engine/game_clock.h"

namespace zoo {

FrameTimer::FrameTimer() : phase_timers_{make_phase_timer(0), make_phase_timer(1), make_phase_timer(2)} {
    for (engine::Timer& timer : phase_timers_) timer.start();
}

void FrameTimer::reset() {
    frames_.fill(0);
    for (engine::Timer& timer : phase_timers_) timer.start();
}

engine::Timer FrameTimer::make_phase_timer(std::size_t phase) {
    // The callback holds `this`, so the object must stay at one address.
    return engine::Timer(
        game_clock(), kPhaseSeconds[phase], [this, phase] { frames_[phase] = 1 - frames_[phase]; },
        engine::TimerMode::REPEATING);
}

}  // namespace zoo
