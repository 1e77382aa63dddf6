#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"

namespace engine {

class Timer;
class Tween;

// Game time counted in whole units, so that sums of steps are exact: one step at scale 1 is 2^20 units.
using ClockUnits = std::int64_t;
inline constexpr ClockUnits kUnitsPerStep = ClockUnits{1} << 20;

// A length of game time in units, rounded; negative lengths (and NaN) count as 0.
ClockUnits units_from_seconds(double seconds);
double seconds_from_units(ClockUnits units);

namespace detail {

// A running count of game time and the timers waiting on it, ordered by deadline, then by start.
// Starting, restarting and stopping a timer cost O(log n); a step costs O(log n) per timer that fires.
class Timeline {
  public:
    ClockUnits now() const { return now_; }
    bool empty() const { return heap_.empty(); }

    void schedule(Timer& timer, ClockUnits deadline);  // queues the timer, or moves it if already queued
    void cancel(Timer& timer);                         // no-op when the timer is not queued
    void advance(ClockUnits delta);                    // moves time on and fires the timers that fall due

  private:
    bool earlier(const Timer& a, const Timer& b) const;
    void place(std::size_t index, Timer* timer);
    void restore(std::size_t index);
    void sift_up(std::size_t index);
    void sift_down(std::size_t index);

    ClockUnits now_ = 0;
    std::uint64_t next_sequence_ = 0;
    std::vector<Timer*> heap_;
};

}  // namespace detail

// The fixed-step game clock. Game logic advances in steps of 1/60 s of real time; each step moves game
// time on by kStepSeconds * time_scale (the debug fast-forward; 0 freezes the game).
//
// Inside step(), in this order:
//   1. timers fire (those that pause with the game first), in order of deadline;
//   2. running tweens advance, in the order they were played;
//   3. `stepped` is emitted with the game seconds of the step;
//   4. calls posted from other threads join the deferred calls, which run first in, first out (a call
//      deferred by one of them runs in the same drain);
//   5. deferred frees are destroyed, in the order they were queued.
// A timer or tween started during a step first advances in the next step.
//
// Pause is the game's pause. While paused, game time (now()) stands still, `stepped` is not emitted, and
// timers, waits and tweens that pause with the game wait. Timers and tweens that do not pause with the
// game (screens, notifications) keep running, and deferred calls and frees still run every step.
//
// The clock must outlive every Timer and Tween driven by it.
class GameClock {
  public:
    static constexpr double kStepSeconds = 1.0 / 60.0;
    static constexpr int kMaxStepsPerFrame = 4;  // catch-up cap; the rest of a long frame is dropped

    GameClock();
    GameClock(const GameClock&) = delete;
    GameClock& operator=(const GameClock&) = delete;
    ~GameClock();

    // Adds a frame's real seconds and runs the whole steps they make up (at most kMaxStepsPerFrame).
    int advance(double real_seconds);
    void step();
    // Runs the steps that make up this much game time at the current scale. Paused steps count; at
    // scale 0 no game time can pass, so nothing runs.
    void run_for(double game_seconds);

    double time_scale() const { return time_scale_; }
    void set_time_scale(double scale);  // negative scales count as 0
    double now() const;                 // game seconds since creation, pauses excluded
    double step_delta() const;          // game seconds per step at the current scale

    bool paused() const { return paused_; }
    void set_paused(bool paused) { paused_ = paused; }  // takes effect from the next step

    Signal<double> stepped;  // the game's update, argument: game seconds of this step

    void defer(std::function<void()> call);  // runs at the end of the current (or next) step
    // From any thread (a worker's way back to the game): the call joins the deferred calls of the current
    // or next step and runs on the thread that steps the clock.
    void post(std::function<void()> call);
    void defer_free(
        std::unique_ptr<Object> object);  // destroyed at the end of the step, after deferred calls
    // Calls `call` after this much game time unless `owner` is gone by then. Waits pause with the game.
    void wait_for(double seconds, Handle<Object> owner, std::function<void()> call);

  private:
    friend class Timer;
    friend class Tween;
    struct Wait;

    detail::Timeline& timeline(bool pauses_with_game);
    void add(Tween& tween);
    void remove(Tween& tween);
    void advance_tweens(ClockUnits game_delta);
    void take_posted_calls();
    void run_deferred_calls();
    void run_deferred_frees();
    void finish_wait(Wait& wait);

    double time_scale_ = 1.0;
    ClockUnits step_units_ = kUnitsPerStep;
    double accumulated_seconds_ = 0.0;  // real time not yet stepped
    bool paused_ = false;
    bool stepping_ = false;

    detail::Timeline game_timeline_;    // stops while the game is paused
    detail::Timeline steady_timeline_;  // runs through pauses
    std::vector<Tween*> tweens_;        // running tweens; a stopped one leaves a null until the next step
    bool tweens_removed_ = false;

    std::vector<std::function<void()>> deferred_calls_;
    std::mutex posted_mutex_;
    std::vector<std::function<void()>> posted_calls_;  // guarded by posted_mutex_
    std::vector<std::unique_ptr<Object>> deferred_frees_;
    std::list<Wait> waits_;
};

}  // namespace engine
