/*
 * Checks when timers fire as a game clock advances in steps of 1/60 second at scale 1. Callbacks
 * count or log in captured variables, which the tests compare after stepping. Several tests raise
 * the scale so that one step covers a whole second and many deadlines fall inside it, which brings
 * out ordering, repeats and cancellation within a step. The clock is declared before its timers
 * and so outlives them.
 */
#include "engine/timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using engine::GameClock;
using engine::Timer;
using engine::TimerMode;

namespace {

// 60 * 1/60 second = 1 second.
constexpr double kOneSecondSteps = 60.0;  // the scale at which one step is one game second

// Steps until the timer fires; -1 when it has not fired within `limit` steps.
int steps_to_timeout(GameClock& clock, const int& fired, int limit = 1000) {
    // Starts at 1 because the check follows the step: a timer that fires in the very first step
    // gives 1. `fired` is a reference to the counter the callback changes, so each pass sees its
    // current value.
    for (int steps = 1; steps <= limit; ++steps) {
        clock.step();
        if (fired > 0) return steps;
    }
    return -1;
}

}  // namespace

TEST(Timer, OneShotFiresOnceAfterItsLengthOfGameTime) {
    struct Case {
        double length;
        double scale;
        int steps;
    };
    // The expected count is length * 60 / scale, rounded up: 1.0 at scale 0.5 takes 120 steps, and
    // 0.025 at scale 1 gives 1.5, so 2. Zero and negative lengths still wait for a step instead of
    // firing inside start().
    const Case cases[] = {
        {1.0, 1.0, 60}, {1.0, 2.0, 30},  {1.0, 0.5, 120}, {1.0, 3.0, 20},
        {0.5, 1.0, 30}, {0.025, 1.0, 2},  // not a whole number of steps: the step that crosses it
        {0.0, 1.0, 1},                    // the next step
        {-2.0, 1.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " scale " << c.scale);
        GameClock clock;
        clock.set_time_scale(c.scale);
        int fired = 0;
        Timer timer(clock, c.length, [&] { ++fired; });
        timer.start();
        EXPECT_EQ(steps_to_timeout(clock, fired), c.steps);
        EXPECT_TRUE(timer.is_stopped());
        // Runs well past the length, to show that the one-shot doesn't fire a second time.
        clock.run_for(5.0);
        EXPECT_EQ(fired, 1);
    }
}

TEST(Timer, ScaleZeroFreezesTimers) {
    GameClock clock;
    int fired = 0;
    Timer timer(clock, 0.5, [&] { ++fired; });
    timer.start();
    clock.set_time_scale(0.0);
    for (int i = 0; i < 1000; ++i) clock.step();
    EXPECT_EQ(fired, 0);
    // Steps still happen at scale 0 but add no game time, so the whole length is left.
    EXPECT_DOUBLE_EQ(timer.time_left(), 0.5);
}

TEST(Timer, TimeLeftStopAndRestartWithANewLength) {
    GameClock clock;
    int fired = 0;
    Timer timer(clock, 1.0, [&] { ++fired; });
    EXPECT_TRUE(timer.is_stopped());
    // Time left is 0 while the timer is stopped, even though its length is 1.0.
    EXPECT_EQ(timer.time_left(), 0.0);

    timer.start();
    clock.run_for(0.5);
    EXPECT_DOUBLE_EQ(timer.time_left(), 0.5);
    timer.start();
    EXPECT_DOUBLE_EQ(timer.time_left(), 1.0) << "start() on a running timer restarts it";

    timer.start(2.0);
    // A length passed to start() replaces the stored one, so wait_time changes as well.
    EXPECT_EQ(timer.wait_time(), 2.0);
    clock.run_for(1.5);
    EXPECT_DOUBLE_EQ(timer.time_left(), 0.5);

    timer.stop();
    EXPECT_TRUE(timer.is_stopped());
    EXPECT_EQ(timer.time_left(), 0.0);
    // Far longer than the 0.5 seconds that were left when it stopped.
    clock.run_for(5.0);
    EXPECT_EQ(fired, 0);
}

TEST(Timer, RepeatingTimerFiresForEveryPeriodEndedInALongStep) {
    GameClock clock;
    clock.set_time_scale(kOneSecondSteps);
    int fired = 0;
    Timer timer(
        clock, 0.3, [&] { ++fired; }, TimerMode::REPEATING);
    timer.start();
    std::vector<int> fired_per_step;
    for (int i = 0; i < 3; ++i) {
        // Cleared before each step, so that an entry counts the fires of that step alone.
        fired = 0;
        clock.step();
        fired_per_step.push_back(fired);
    }
    // Periods end at 0.3 0.6 0.9 | 1.2 1.5 1.8 | 2.1 2.4 2.7 3.0
    EXPECT_EQ(fired_per_step, (std::vector<int>{3, 3, 4}));
    // The tenth period ends exactly where the third step does, so a full period lies ahead. A
    // deadline on the step's end counts as reached; otherwise the last entry would be 3.
    EXPECT_DOUBLE_EQ(timer.time_left(), 0.3);
}

TEST(Timer, RepeatingTimerFiresAtMostTheCapInOneStepAndKeepsItsPhase) {
    GameClock clock;
    clock.set_time_scale(kOneSecondSteps);
    int fired = 0;
    // 1/1024 is exact in binary, so 1024 whole periods fit into the one-second step without
    // rounding error.
    Timer timer(
        clock, 1.0 / 1024.0, [&] { ++fired; }, TimerMode::REPEATING);
    timer.start();
    clock.step();
    EXPECT_EQ(fired, Timer::kMaxFiresPerStep);
    // Periods beyond the cap are skipped, not saved for later steps. The step ends on a period
    // boundary, so one full period is left.
    EXPECT_DOUBLE_EQ(timer.time_left(), 1.0 / 1024.0);
}

TEST(Timer, TimersDueInOneStepFireInOrderOfDeadlineThenStart) {
    GameClock clock;
    clock.set_time_scale(kOneSecondSteps);
    std::vector<std::string> order;
    Timer late(clock, 0.7, [&] { order.push_back("late 0.7"); });
    Timer first(clock, 0.3, [&] { order.push_back("first 0.3"); });
    Timer second(clock, 0.3, [&] { order.push_back("second 0.3"); });
    Timer repeating(
        clock, 0.4, [&] { order.push_back("repeating"); }, TimerMode::REPEATING);
    // `late` starts first but has the latest first deadline, so start order alone would give the
    // wrong result. It decides only between the two timers at 0.3.
    late.start();
    first.start();
    second.start();
    repeating.start();
    clock.step();
    // The repeating timer is due at 0.4 and 0.8, on either side of 0.7, so its second fire has to
    // wait its turn behind `late`.
    EXPECT_EQ(order,
              (std::vector<std::string>{"first 0.3", "second 0.3", "repeating", "late 0.7", "repeating"}));
}

TEST(Timer, StoppingOrDestroyingATimerInsideAnotherCallbackOfTheSameStepCancelsIt) {
    const std::function<void(std::unique_ptr<Timer>&)> cancels[] = {
        [](std::unique_ptr<Timer>& victim) { victim->stop(); },
        [](std::unique_ptr<Timer>& victim) { victim.reset(); },
    };
    for (const auto& cancel : cancels) {
        GameClock clock;
        int victim_fired = 0;
        std::unique_ptr<Timer> victim;
        // Captures the pointer by reference, since the victim is created only on the next line.
        Timer killer(clock, 0.5, [&] { cancel(victim); });
        victim = std::make_unique<Timer>(clock, 0.5, [&] { ++victim_fired; });
        // Equal deadlines fire in start order, so the killer must start first or the victim would
        // fire before it is cancelled.
        killer.start();
        victim->start();  // due in the same step, after the killer
        clock.run_for(2.0);
        EXPECT_EQ(victim_fired, 0);
    }
}

TEST(Timer, CallbackMayDestroyItsOwnTimer) {
    GameClock clock;
    clock.set_time_scale(kOneSecondSteps);
    int fired = 0;
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>(
        clock, 0.01,
        [&] {
            // Destroys the timer whose callback is running, so the callback itself must stay alive
            // until it returns.
            timer.reset();
            ++fired;  // reads this callback's captures after its timer is gone
        },
        TimerMode::REPEATING);
    timer->start();
    clock.step();  // due many times over, but gone after the first
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer, nullptr);
}

TEST(Timer, OneShotRestartedFromItsCallbackWaitsForTheNextStep) {
    GameClock clock;
    clock.set_time_scale(kOneSecondSteps);
    int fired = 0;
    // Filled in after construction, so that the callback can restart the timer it belongs to.
    Timer* self = nullptr;
    Timer timer(clock, 0.25, [&] {
        ++fired;
        self->start();
    });
    self = &timer;
    timer.start();
    clock.step();
    clock.step();
    // 0.25 would fit four times into a one-second step. A restart from the callback counts from
    // the end of the step instead, so each step fires once and leaves the full 0.25.
    EXPECT_EQ(fired, 2);
    EXPECT_DOUBLE_EQ(timer.time_left(), 0.25);
}

TEST(Timer, OnlyTimersThatPauseWithTheGameStopWhilePaused) {
    GameClock clock;
    int game_fired = 0;
    int screen_fired = 0;
    Timer game(clock, 1.0, [&] { ++game_fired; });
    Timer screen(clock, 1.0, [&] { ++screen_fired; });
    screen.set_pauses_with_game(false);
    EXPECT_TRUE(game.pauses_with_game());
    game.start();
    screen.start();

    clock.set_paused(true);
    clock.run_for(2.0);
    EXPECT_EQ(game_fired, 0);
    // The pause used up none of its length, so it needs a full second after the game resumes.
    EXPECT_DOUBLE_EQ(game.time_left(), 1.0);
    EXPECT_EQ(screen_fired, 1);

    clock.set_paused(false);
    clock.run_for(1.0);
    EXPECT_EQ(game_fired, 1);
}

TEST(Timer, SwitchingPauseBehaviourKeepsTheTimeLeft) {
    GameClock clock;
    int fired = 0;
    Timer timer(clock, 1.0, [&] { ++fired; });
    timer.start();
    clock.run_for(0.25);
    clock.set_paused(true);
    // Trace of the time left: 1.0 - 0.25 = 0.75 before the pause, 0.25 after half a second of
    // running through it, unchanged once the timer pauses with the game again, and 0 after the
    // last quarter second.
    timer.set_pauses_with_game(false);
    EXPECT_DOUBLE_EQ(timer.time_left(), 0.75);
    clock.run_for(0.5);
    timer.set_pauses_with_game(true);
    EXPECT_DOUBLE_EQ(timer.time_left(), 0.25);
    clock.run_for(1.0);
    EXPECT_EQ(fired, 0);
    clock.set_paused(false);
    clock.run_for(0.25);
    EXPECT_EQ(fired, 1);
}
