#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/game_clock.h"

namespace engine {

enum class TimerMode { ONE_SHOT, REPEATING };

// Calls back after a length of game time, once or every period. Owned by its user (usually a member)
// and driven by a GameClock. Created stopped. Stopping or destroying a timer cancels its callback, also
// from inside another timer's callback in the same step; a callback may destroy its own timer.
// Timers that fall due in the same step fire in order of their deadlines, then of their starts.
// A length of 0 or less fires at the next step.
class Timer {
  public:
    // A repeating timer fires once for every period that ends within a step, but at most this many
    // times in one step; the earlier periods beyond the cap are dropped and the phase is kept.
    static constexpr int kMaxFiresPerStep = 16;

    Timer(GameClock& clock, double wait_time, std::function<void()> on_timeout,
          TimerMode mode = TimerMode::ONE_SHOT);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void start();                  // starts, or restarts from the full length
    void start(double wait_time);  // restarts with a new length
    void stop();

    bool is_running() const { return queue_index_ != kNotQueued; }
    bool is_stopped() const { return !is_running(); }
    double time_left() const;  // 0 when stopped
    double wait_time() const { return wait_time_; }

    bool pauses_with_game() const { return pauses_with_game_; }
    void set_pauses_with_game(bool pauses);  // a running timer keeps its time left

  private:
    friend class detail::Timeline;
    static constexpr std::size_t kNotQueued = std::numeric_limits<std::size_t>::max();

    detail::Timeline& timeline() const;
    void set_wait_time(double wait_time);
    void fire() const;

    GameClock& clock_;
    std::function<void()> on_timeout_;
    TimerMode mode_;
    double wait_time_ = 0.0;
    ClockUnits period_ = 1;  // wait_time_ in units, at least 1
    bool pauses_with_game_ = true;

    // Kept by the timeline while running.
    ClockUnits deadline_ = 0;
    std::uint64_t sequence_ = 0;
    std::size_t queue_index_ = kNotQueued;
};

}  // namespace engine
