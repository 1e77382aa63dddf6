/*
 * Holds a timer's settings and leaves the waiting to one of its clock's timelines. The pause flag
 * selects the timeline, and starting, stopping and reading the time left all go through that
 * choice, so the flag may change only while the timer is not queued.
 */
#include "engine/timer.h"

#include <algorithm>
#include <utility>

namespace engine {

Timer::Timer(GameClock& clock, double wait_time, std::function<void()> on_timeout, TimerMode mode)
    : clock_(clock), on_timeout_(std::move(on_timeout)), mode_(mode) {
    set_wait_time(wait_time);
}

Timer::~Timer() { stop(); }

void Timer::start() { timeline().schedule(*this, timeline().now() + period_); }

void Timer::start(double wait_time) {
    set_wait_time(wait_time);
    start();
}

void Timer::stop() { timeline().cancel(*this); }

double Timer::time_left() const {
    return is_running() ? seconds_from_units(deadline_ - timeline().now()) : 0.0;
}

void Timer::set_pauses_with_game(bool pauses) {
    if (pauses == pauses_with_game_) return;
    if (is_stopped()) {
        pauses_with_game_ = pauses;
        return;
    }
    const ClockUnits left = deadline_ - timeline().now();
    // Cancelling must come before the flag changes, or timeline() would already name the other
    // timeline. The remaining time is carried over, not the deadline, which counts from the old
    // timeline's now().
    stop();
    pauses_with_game_ = pauses;
    timeline().schedule(*this, timeline().now() + left);
}

detail::Timeline& Timer::timeline() const { return clock_.timeline(pauses_with_game_); }

void Timer::set_wait_time(double wait_time) {
    wait_time_ = wait_time;
    // At least one unit, so that the deadline always lies after now().
    period_ = std::max<ClockUnits>(1, units_from_seconds(wait_time));
}

void Timer::fire() const {
    // A copy, so that the callback survives destroying this timer.
    const std::function<void()> on_timeout = on_timeout_;
    if (on_timeout) on_timeout();
}

}  // namespace engine
