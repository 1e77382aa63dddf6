/*
 * Drives a GameClock by hand, through single steps, frame times or spans of game time, and checks
 * what runs in each step and in which order. Timers, tweens, `stepped` listeners, deferred calls
 * and deferred frees append to a shared log or counter that is then compared. Pausing and time
 * scale are tested separately because they act differently: a paused clock does not emit
 * `stepped`, while a scale of zero emits it with no time passing.
 */
#include "engine/game_clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/timer.h"
#include "engine/tween.h"

using engine::Connection;
using engine::GameClock;
using engine::Object;
using engine::Timer;
using engine::TimerMode;
using engine::Tween;

namespace {

using Log = std::vector<std::string>;

// Writes its use and its destruction into a log it does not own, so the order of the two can be
// checked. The log must outlive the object, because the destructor still writes to it.
class Logged : public Object {
  public:
    explicit Logged(Log& log) : log_(log) {}
    ~Logged() override { log_.push_back("freed"); }
    void use() { log_.push_back("used"); }

  private:
    Log& log_;
};

class Owner : public Object {};

// Returns how often `stepped` was emitted, which can be fewer than the steps taken: a paused clock
// gives 0.
int count_stepped(GameClock& clock, int steps) {
    int emitted = 0;
    Connection counting = clock.stepped.connect([&](double) { ++emitted; });
    for (int i = 0; i < steps; ++i) clock.step();
    return emitted;
}

}  // namespace

TEST(GameClock, StepRunsTimersTweensSteppedDeferredCallsThenFrees) {
    GameClock clock;
    Log log;
    Timer timer(clock, 0.0, [&] { log.push_back("timer"); });
    timer.start();
    Tween tween(clock);
    tween.call([&] { log.push_back("tween"); }).play();
    auto object = std::make_unique<Logged>(log);
    Logged* doomed = object.get();
    Connection on_step = clock.stepped.connect([&](double) {
        log.push_back("stepped");
        // The free is queued before the call that uses the object, and the raw pointer still works
        // because frees wait until the deferred calls are done.
        clock.defer_free(std::move(object));
        clock.defer([&, doomed] {
            doomed->use();  // its free was queued earlier in this step: it is still alive
            // A call deferred from within a deferred call still runs in the same step and before
            // the frees, which is why "nested" comes ahead of "freed".
            clock.defer([&] { log.push_back("nested"); });
        });
    });

    clock.step();

    EXPECT_EQ(log, (Log{"timer", "tween", "stepped", "used", "nested", "freed"}));
}

TEST(GameClock, DeferredCallsQueuedBetweenStepsRunInOrderAtTheEndOfTheNextStep) {
    GameClock clock;
    std::vector<int> calls;
    for (int i = 1; i <= 3; ++i) clock.defer([&, i] { calls.push_back(i); });
    EXPECT_TRUE(calls.empty());
    clock.step();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    // The second step finds an empty queue, which shows that a deferred call runs once.
    clock.step();
    EXPECT_EQ(calls.size(), 3u);
}

TEST(GameClock, CallsPostedFromAnotherThreadRunOnTheSteppingThreadInPostOrder) {
    GameClock clock;
    std::vector<int> calls;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 1; i <= 3; ++i) {
            clock.post([&, i] {
                calls.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // Joining before the step means the posts have all been made, so the order is fixed and the
    // vectors are touched by one thread only.
    worker.join();
    EXPECT_TRUE(calls.empty()) << "nothing runs before a step";

    clock.step();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(threads, std::vector<std::thread::id>(3, std::this_thread::get_id()));
    clock.step();
    EXPECT_EQ(calls.size(), 3u);

    clock.set_paused(true);
    clock.post([&] { calls.push_back(4); });
    clock.step();
    EXPECT_EQ(calls.back(), 4) << "a paused game still takes its workers' calls";
}

// Time given to advance() is saved up until it fills a step: two halves give 0 and then 1. A frame
// beyond the cap runs the maximum and loses the rest, so a long stall is not followed by a burst
// of catching up.
TEST(GameClock, AdvanceRunsWholeStepsAndCapsCatchUp) {
    constexpr double step = GameClock::kStepSeconds;
    GameClock clock;
    EXPECT_EQ(clock.advance(0.5 * step), 0);
    EXPECT_EQ(clock.advance(0.5 * step), 1);

    EXPECT_EQ(clock.advance(10.0), GameClock::kMaxStepsPerFrame);
    EXPECT_EQ(clock.advance(0.0), 0) << "the rest of a long frame is dropped";

    EXPECT_EQ(clock.advance(4.5 * step), 4);
    EXPECT_EQ(clock.advance(0.5 * step), 1) << "the part of a step under the cap is kept";

    // A negative frame time runs no steps.
    EXPECT_EQ(clock.advance(-1.0), 0);

    int steps = 0;
    for (int frame = 0; frame < 144; ++frame) steps += clock.advance(1.0 / 144.0);
    EXPECT_EQ(steps, 60);
    // The total is 1 + 4 + 4 + 1 + 60 = 70, where the first 4 comes from the capped frame.
    // Changing kMaxStepsPerFrame changes this sum.
    EXPECT_DOUBLE_EQ(clock.now(), 70 * step);
}

// Scaling changes how much game time a step carries, not how steps are counted. At scale 2 a step
// is 2/60 of a second, so one second of game time takes 30 steps.
TEST(GameClock, TimeScaleSetsTheGameTimeOfAStep) {
    GameClock clock;
    EXPECT_EQ(clock.step_delta(), GameClock::kStepSeconds);
    clock.set_time_scale(2.0);
    EXPECT_DOUBLE_EQ(clock.step_delta(), 2.0 / 60.0);
    std::vector<double> deltas;
    Connection recording = clock.stepped.connect([&](double seconds) { deltas.push_back(seconds); });
    clock.run_for(1.0);
    EXPECT_EQ(deltas.size(), 30u);
    EXPECT_DOUBLE_EQ(deltas.front(), 2.0 / 60.0);
    EXPECT_DOUBLE_EQ(clock.now(), 1.0);
}

TEST(GameClock, ScaleZeroFreezesGameTime) {
    GameClock clock;
    clock.set_time_scale(0.0);
    EXPECT_EQ(clock.step_delta(), 0.0);
    EXPECT_EQ(count_stepped(clock, 10), 10);
    EXPECT_EQ(clock.now(), 0.0);
    clock.run_for(1.0);  // no game time can pass: returns at once
    EXPECT_EQ(clock.now(), 0.0);

    // Negative scales are raised to zero, so game time cannot run backwards.
    clock.set_time_scale(-3.0);
    EXPECT_EQ(clock.time_scale(), 0.0);
}

// Deferred calls go on during a pause, so the one queued here runs once within the 30 paused
// steps. Afterwards 30 steps add half a second to the 1.0 already reached.
TEST(GameClock, PauseStopsGameTimeAndSteppedButNotDeferredCalls) {
    GameClock clock;
    clock.run_for(1.0);
    clock.set_paused(true);
    int deferred = 0;
    clock.defer([&] { ++deferred; });
    EXPECT_EQ(count_stepped(clock, 30), 0);
    EXPECT_DOUBLE_EQ(clock.now(), 1.0);
    EXPECT_EQ(deferred, 1);

    clock.set_paused(false);
    EXPECT_EQ(count_stepped(clock, 30), 30);
    EXPECT_DOUBLE_EQ(clock.now(), 1.5);
}

// While paused, now() stands still, so run_for() has to measure by the steps themselves. The timer
// is set not to pause with the game and therefore fires, though no game time has passed.
TEST(GameClock, RunForCountsPausedSteps) {
    GameClock clock;
    clock.set_paused(true);
    int fired = 0;
    Timer screen_timer(clock, 1.0, [&] { ++fired; });
    screen_timer.set_pauses_with_game(false);
    screen_timer.start();
    clock.run_for(1.0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(clock.now(), 0.0);
}

TEST(GameClock, WaitCallsBackUnlessItsOwnerIsGone) {
    GameClock clock;
    Log log;
    auto kept = std::make_unique<Logged>(log);
    auto gone = std::make_unique<Logged>(log);
    clock.wait_for(0.5, kept.get(), [&] { log.push_back("kept"); });
    clock.wait_for(0.5, gone.get(), [&] { log.push_back("gone"); });
    gone.reset();
    // Stops one step short of the half second, so the next step is exactly the one on which the
    // wait is due.
    clock.run_for(0.5 - GameClock::kStepSeconds);
    EXPECT_EQ(log, (Log{"freed"}));
    clock.step();
    EXPECT_EQ(log, (Log{"freed", "kept"}));
    clock.run_for(1.0);
    EXPECT_EQ(log.size(), 2u) << "a wait fires once";
}

// The paused second does not count towards the wait, which still needs its full half second
// afterwards.
TEST(GameClock, WaitsPauseWithTheGame) {
    GameClock clock;
    Owner owner;
    int fired = 0;
    clock.wait_for(0.5, &owner, [&] { ++fired; });
    clock.set_paused(true);
    clock.run_for(1.0);
    EXPECT_EQ(fired, 0);
    clock.set_paused(false);
    clock.run_for(0.5);
    EXPECT_EQ(fired, 1);
}

// No step is ever taken, so the clock's own destruction must free the object. The log is declared
// outside the block because the object writes to it at that moment.
TEST(GameClock, PendingFreesAreDestroyedWithTheClock) {
    Log log;
    {
        GameClock clock;
        clock.defer_free(std::make_unique<Logged>(log));
    }
    EXPECT_EQ(log, (Log{"freed"}));
}
