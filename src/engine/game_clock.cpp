/*
 * Turns real frame seconds into whole fixed steps, each of which moves two integer timelines, then
 * the tweens, then the queues of deferred work. A Timeline is a binary min-heap of Timer pointers,
 * and each queued timer stores its own heap index, so it can be moved or removed without a search.
 * Callbacks run in the middle of these loops and may change the containers being walked, so the
 * loops reread them by index and finish their own bookkeeping before calling out.
 */
#include "engine/game_clock.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/timer.h"
#include "engine/tween.h"

namespace engine {

namespace {

constexpr double kUnitsPerSecond = static_cast<double>(kUnitsPerStep) * 60.0;  // 60 steps a second
constexpr double kLongestSeconds = 1e9;   // keeps lengths far from overflowing the unit count
constexpr double kFrameTolerance = 1e-9;  // real seconds lost to rounding when frames add up to a step

// Where a repeating timer's next period ends after it fired for the period ending at `deadline`.
// Beyond kMaxFiresPerStep periods due in one step, the earliest are skipped.
ClockUnits next_deadline(ClockUnits deadline, ClockUnits period, ClockUnits now) {
    // Needs period > 0 and now >= deadline. With deadline 100, period 10, now 135 and a cap of 3,
    // four periods are due (100 to 130); one is skipped, so the next deadline is 120 and the fires
    // are for 100, 120 and 130.
    const ClockUnits periods_due = (now - deadline) / period + 1;
    const ClockUnits skipped = std::max<ClockUnits>(0, periods_due - Timer::kMaxFiresPerStep);
    return deadline + (skipped + 1) * period;
}

// What is left of `seconds` once the whole steps in it are taken away.
double part_of_a_step(double seconds) {
    // The tolerance goes in before fmod so that a remainder a hair short of a step counts as a
    // whole one and leaves 0, not almost a step.
    return std::max(0.0, std::fmod(seconds + kFrameTolerance, GameClock::kStepSeconds) - kFrameTolerance);
}

}  // namespace

ClockUnits units_from_seconds(double seconds) {
    // The negated test also catches NaN, which fails every comparison.
    if (!(seconds > 0.0)) return 0;
    // The cap gives about 6.3e16 units, well inside 64 bits; llround has no usable result for
    // values out of range.
    return std::llround(std::min(seconds, kLongestSeconds) * kUnitsPerSecond);
}

double seconds_from_units(ClockUnits units) { return static_cast<double>(units) / kUnitsPerSecond; }

namespace detail {

void Timeline::schedule(Timer& timer, ClockUnits deadline) {
    timer.deadline_ = deadline;
    // A restart takes a new number too, so the timer goes behind others that share its deadline.
    timer.sequence_ = next_sequence_++;
    if (timer.queue_index_ == Timer::kNotQueued) {
        // Only makes room; place() fills the slot and records the index in the timer.
        heap_.push_back(nullptr);
        place(heap_.size() - 1, &timer);
    }
    restore(timer.queue_index_);
}

void Timeline::cancel(Timer& timer) {
    const std::size_t index = timer.queue_index_;
    if (index == Timer::kNotQueued) return;
    timer.queue_index_ = Timer::kNotQueued;
    Timer* last = heap_.back();
    heap_.pop_back();
    // The cancelled timer was itself the last entry, so there is no hole to fill.
    if (index == heap_.size()) return;
    place(index, last);
    // The moved entry may come from another branch of the heap, so it may have to go up as well as
    // down.
    restore(index);
}

void Timeline::advance(ClockUnits delta) {
    now_ += delta;
    while (!heap_.empty() && heap_.front()->deadline_ <= now_) {
        Timer& timer = *heap_.front();
        if (timer.mode_ == TimerMode::REPEATING) {
            // Requeued before firing, so the callback finds the timer in a valid heap and can stop
            // or restart it. The deadline only grows, so sifting down from the root is enough.
            timer.deadline_ = next_deadline(timer.deadline_, timer.period_, now_);
            sift_down(0);
        } else {
            // Taken out before firing, so that the callback can start the same timer again.
            cancel(timer);
        }
        timer.fire();  // the timer may be gone after this
    }
}

bool Timeline::earlier(const Timer& a, const Timer& b) const {
    if (a.deadline_ != b.deadline_) return a.deadline_ < b.deadline_;
    return a.sequence_ < b.sequence_;
}

void Timeline::place(std::size_t index, Timer* timer) {
    heap_[index] = timer;
    timer->queue_index_ = index;
}

void Timeline::restore(std::size_t index) {
    if (index > 0 && earlier(*heap_[index], *heap_[(index - 1) / 2])) {
        sift_up(index);
    } else {
        sift_down(index);
    }
}

void Timeline::sift_up(std::size_t index) {
    Timer* timer = heap_[index];
    // Parents move down into the hole, and the timer is written once, where the hole ends up.
    while (index > 0) {
        const std::size_t parent = (index - 1) / 2;
        if (!earlier(*timer, *heap_[parent])) break;
        place(index, heap_[parent]);
        index = parent;
    }
    place(index, timer);
}

void Timeline::sift_down(std::size_t index) {
    Timer* timer = heap_[index];
    const std::size_t count = heap_.size();
    for (;;) {
        std::size_t child = 2 * index + 1;
        if (child >= count) break;
        // The earlier child must rise, as it becomes the parent of the other one.
        if (child + 1 < count && earlier(*heap_[child + 1], *heap_[child])) ++child;
        if (!earlier(*heap_[child], *timer)) break;
        place(index, heap_[child]);
        index = child;
    }
    place(index, timer);
}

}  // namespace detail

// The timer's callback captures `this`, so a Wait must stay at one address; std::list guarantees
// that.
struct GameClock::Wait {
    Wait(GameClock& clock, Handle<Object> owner_handle, std::function<void()> on_time)
        : owner(std::move(owner_handle)),
          call(std::move(on_time)),
          timer(clock, 0.0, [this, &clock] { clock.finish_wait(*this); }) {}

    Handle<Object> owner;
    std::function<void()> call;
    Timer timer;
    std::list<Wait>::iterator place;
};

GameClock::GameClock() = default;

GameClock::~GameClock() {
    run_deferred_frees();
    // Each wait owns a Timer, so the waits must go before the timelines are checked for leftovers.
    waits_.clear();
    assert(game_timeline_.empty() && steady_timeline_.empty() && "a Timer outlives its GameClock");
    assert(std::ranges::count(tweens_, nullptr) == std::ssize(tweens_) && "a Tween outlives its GameClock");
}

int GameClock::advance(double real_seconds) {
    if (real_seconds > 0.0) accumulated_seconds_ += real_seconds;
    int steps = 0;
    for (; steps < kMaxStepsPerFrame && accumulated_seconds_ + kFrameTolerance >= kStepSeconds; ++steps) {
        // The tolerance can let a step run on slightly less than a full step of time, hence the
        // floor at 0.
        accumulated_seconds_ = std::max(0.0, accumulated_seconds_ - kStepSeconds);
        step();
    }
    // For a frame of 0.11 s (6.6 steps), 4 steps run, 2 are dropped and 0.6 of a step is kept.
    accumulated_seconds_ = part_of_a_step(accumulated_seconds_);  // drops the whole steps the cap left over
    return steps;
}

void GameClock::step() {
    assert(!stepping_ && "GameClock::step() called from inside a step");
    stepping_ = true;
    // Read once, so a callback that pauses the game does not split the step between two states.
    const bool paused = paused_;
    const ClockUnits game_delta = paused ? 0 : step_units_;
    game_timeline_.advance(game_delta);
    steady_timeline_.advance(step_units_);
    advance_tweens(game_delta);
    if (!paused) stepped.emit(seconds_from_units(game_delta));
    // Taken once, before the drain: a call posted while deferred calls run waits for the next
    // step.
    take_posted_calls();
    run_deferred_calls();
    run_deferred_frees();
    stepping_ = false;
}

void GameClock::run_for(double game_seconds) {
    ClockUnits left = units_from_seconds(game_seconds);
    // Rounds up to whole steps: 0.02 s at scale 1 is 1.2 steps, so two run. The scale is reread
    // each time, and a callback that sets it to 0 ends the loop.
    while (left > 0 && step_units_ > 0) {
        left -= step_units_;
        step();
    }
}

void GameClock::set_time_scale(double scale) {
    time_scale_ = scale > 0.0 ? scale : 0.0;
    step_units_ = units_from_seconds(time_scale_ * kStepSeconds);
}

double GameClock::now() const { return seconds_from_units(game_timeline_.now()); }

double GameClock::step_delta() const { return seconds_from_units(step_units_); }

void GameClock::defer(std::function<void()> call) { deferred_calls_.push_back(std::move(call)); }

void GameClock::post(std::function<void()> call) {
    const std::lock_guard lock(posted_mutex_);
    posted_calls_.push_back(std::move(call));
}

void GameClock::defer_free(std::unique_ptr<Object> object) {
    if (object) deferred_frees_.push_back(std::move(object));
}

void GameClock::wait_for(double seconds, Handle<Object> owner, std::function<void()> call) {
    Wait& wait = waits_.emplace_back(*this, std::move(owner), std::move(call));
    // Set before the timer starts, because finish_wait erases the wait through this iterator.
    wait.place = std::prev(waits_.end());
    wait.timer.start(seconds);
}

detail::Timeline& GameClock::timeline(bool pauses_with_game) {
    return pauses_with_game ? game_timeline_ : steady_timeline_;
}

void GameClock::add(Tween& tween) {
    tween.slot_ = tweens_.size();
    tweens_.push_back(&tween);
}

void GameClock::remove(Tween& tween) {
    // Nulled, not erased, so that the slots of other tweens and the index of a running pass stay
    // valid.
    tweens_[tween.slot_] = nullptr;
    tween.slot_ = Tween::kNoSlot;
    tweens_removed_ = true;
}

void GameClock::advance_tweens(ClockUnits game_delta) {
    const std::size_t count = tweens_.size();  // tweens played during this pass wait for the next step
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i];
        if (!tween) continue;
        const ClockUnits delta = tween->pauses_with_game() ? game_delta : step_units_;
        if (delta > 0) tween->advance(delta);
    }
    if (!tweens_removed_) return;
    std::erase(tweens_, nullptr);
    // Closing the gaps shifts the slots: [A, null, B] becomes [A, B], and B's slot goes from 2 to
    // 1.
    for (std::size_t i = 0; i < tweens_.size(); ++i) tweens_[i]->slot_ = i;
    tweens_removed_ = false;
}

void GameClock::take_posted_calls() {
    std::vector<std::function<void()>> posted;
    {
        const std::lock_guard lock(posted_mutex_);
        // The swap keeps the lock short, so posting threads do not wait while the deferred list
        // grows.
        posted.swap(posted_calls_);
    }
    for (std::function<void()>& call : posted) deferred_calls_.push_back(std::move(call));
}

void GameClock::run_deferred_calls() {
    for (std::size_t i = 0; i < deferred_calls_.size(); ++i) {
        // Moved out first, since the call may defer another and reallocate the vector that held
        // it.
        const std::function<void()> call = std::move(deferred_calls_[i]);
        call();
    }
    deferred_calls_.clear();
}

void GameClock::run_deferred_frees() {
    for (std::size_t i = 0; i < deferred_frees_.size(); ++i) {
        // Destroyed here, outside the list, which its destructor may grow.
        const std::unique_ptr<Object> object = std::move(deferred_frees_[i]);
    }
    deferred_frees_.clear();
}

void GameClock::finish_wait(Wait& wait) {
    // Owner and call are taken out first because erasing destroys the Wait; `wait` must not be
    // used after that.
    const Handle<Object> owner = wait.owner;
    const std::function<void()> call = std::move(wait.call);
    waits_.erase(wait.place);
    if (owner) call();
}

}  // namespace engine
