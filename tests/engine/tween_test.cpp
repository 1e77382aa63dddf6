/*
 * Checks that a tween plays its queued animations, waits and calls one after another in game time
 * and then emits `finished`. Setters write to local variables, which the tests compare after
 * advancing the clock: values on the way mostly with a tolerance for rounding, end values exactly.
 * The later tests pause, kill, destroy or start tweens, some of them while the clock is in the
 * middle of a step.
 */
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Connection;
using engine::Ease;
using engine::EaseMode;
using engine::GameClock;
using engine::Tween;
using engine::Vec2;

namespace {

// 60 * 1/60 second = 1 second.
constexpr double kOneSecondSteps = 60.0;  // the scale at which one step is one game second

}  // namespace

TEST(Tween, AnimatesOverGameTimeAndEndsExactlyOnItsTarget) {
    GameClock clock;
    Tween tween(clock);
    // Lies outside the range 0.1 to 0.3, so a value applied too early would show.
    double value = -1.0;
    int finished = 0;
    Connection on_finished = tween.finished.connect([&] { ++finished; });
    tween.animate([&](double v) { value = v; }, 0.1, 0.3, 1.0).play();
    EXPECT_TRUE(tween.is_running());
    EXPECT_EQ(value, -1.0) << "values are applied on clock steps";

    clock.run_for(0.5);
    // Halfway: 0.1 + (0.3 - 0.1) * 0.5 = 0.2.
    EXPECT_DOUBLE_EQ(value, 0.2);
    EXPECT_EQ(finished, 0);

    clock.run_for(0.5);
    // Compared exactly, because start plus difference can miss the target by a rounding error.
    EXPECT_EQ(value, 0.3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tween.is_running());

    // Overwritten by hand to show that a finished tween no longer writes to it.
    value = 7.0;
    clock.run_for(1.0);
    EXPECT_EQ(value, 7.0);
    EXPECT_EQ(finished, 1);
}

TEST(Tween, AppliesItsEasing) {
    GameClock clock;
    Tween tween(clock);
    double value = 0.0;
    tween.animate([&](double v) { value = v; }, 0.0, 100.0, 1.0, Ease::QUAD, EaseMode::IN).play();
    clock.run_for(0.5);
    // Quadratic easing in squares the progress: 0.5 * 0.5 = 0.25 of 100.
    EXPECT_DOUBLE_EQ(value, 25.0);
}

TEST(Tween, BackOvershootsOnTheWayAndStillEndsOnTarget) {
    GameClock clock;
    Tween tween(clock);
    double highest = 0.0;
    double value = 0.0;
    tween
        .animate(
            [&](double v) {
                value = v;
                highest = std::max(highest, v);
            },
            0.0, 10.0, 1.0, Ease::BACK, EaseMode::OUT)
        .play();
    // Runs at scale 1, in many small steps. A single one-second step would land on the target and
    // miss the overshoot.
    clock.run_for(1.0);
    EXPECT_GT(highest, 10.0);
    EXPECT_EQ(value, 10.0);
}

TEST(Tween, StepsRunInSequenceWithLeftoverTimeCarriedOn) {
    GameClock clock;
    clock.set_time_scale(kOneSecondSteps);
    Tween tween(clock);
    double value = 0.0;
    std::vector<std::string> log;
    Connection on_finished = tween.finished.connect([&] { log.push_back("finished"); });
    // The steps take 0.5 + 0.25 + 1.0 = 1.75 seconds, so the sequence ends during the second clock
    // step.
    tween.animate([&](double v) { value = v; }, 0.0, 1.0, 0.5)
        .wait(0.25)
        .call([&] { log.push_back("called at " + std::to_string(value)); })
        .animate([&](double v) { value = v; }, 1.0, 3.0, 1.0)
        .play();

    clock.step();  // one second: 0.5 + 0.25 + a quarter of the last animation
    // The call sees exactly 1.0: an animation's end value is applied before the next step runs,
    // even when one clock step passes through both.
    EXPECT_EQ(log, (std::vector<std::string>{"called at 1.000000"}));
    // A quarter of the way from 1.0 to 3.0: 1 + 2 * 0.25 = 1.5.
    EXPECT_DOUBLE_EQ(value, 1.5);

    clock.step();
    EXPECT_EQ(value, 3.0);
    EXPECT_EQ(log.back(), "finished");
}

TEST(Tween, AnimatesVec2) {
    GameClock clock;
    Tween tween(clock);
    Vec2 position;
    tween.animate([&](Vec2 p) { position = p; }, Vec2{0.0, 0.0}, Vec2{10.0, -20.0}, 1.0).play();
    clock.run_for(0.5);
    EXPECT_EQ(position, (Vec2{5.0, -10.0}));
    clock.run_for(0.5);
    EXPECT_EQ(position, (Vec2{10.0, -20.0}));
}

TEST(Tween, KillStopsWithoutFinishedAndPlayStartsOver) {
    GameClock clock;
    Tween tween(clock);
    double value = 0.0;
    int finished = 0;
    Connection on_finished = tween.finished.connect([&] { ++finished; });
    tween.animate([&](double v) { value = v; }, 0.0, 1.0, 1.0).play();
    clock.run_for(0.5);
    tween.kill();
    EXPECT_FALSE(tween.is_running());
    clock.run_for(2.0);
    // kill leaves the value where it was instead of jumping to the target.
    EXPECT_DOUBLE_EQ(value, 0.5);
    EXPECT_EQ(finished, 0);

    // The queued steps survive kill, and play begins them again from 0.0, not from the 0.5 reached
    // before.
    tween.play();
    clock.run_for(0.25);
    EXPECT_DOUBLE_EQ(value, 0.25);
    clock.run_for(1.0);
    EXPECT_EQ(finished, 1);

    // Clearing removes the steps, yet playing the empty tween still emits `finished` at the next
    // clock step, hence a count of 2.
    tween.clear();
    tween.play();
    clock.step();
    EXPECT_EQ(value, 1.0) << "no steps left to apply";
    EXPECT_EQ(finished, 2);
}

TEST(Tween, OnlyTweensThatPauseWithTheGameStopWhilePaused) {
    GameClock clock;
    Tween game(clock);
    Tween screen(clock);
    screen.set_pauses_with_game(false);
    double game_value = 0.0;
    double screen_value = 0.0;
    game.animate([&](double v) { game_value = v; }, 0.0, 1.0, 1.0).play();
    screen.animate([&](double v) { screen_value = v; }, 0.0, 1.0, 1.0).play();
    clock.run_for(0.25);
    clock.set_paused(true);
    clock.run_for(0.5);
    EXPECT_DOUBLE_EQ(game_value, 0.25);
    // 0.25 before the pause plus 0.5 during it, while the other tween stays at 0.25.
    EXPECT_DOUBLE_EQ(screen_value, 0.75);
}

TEST(Tween, ScaleZeroFreezesTweens) {
    GameClock clock;
    Tween tween(clock);
    int called = 0;
    // A call takes no time of its own, but it still waits for game time to move on.
    tween.call([&] { ++called; }).play();
    clock.set_time_scale(0.0);
    for (int i = 0; i < 10; ++i) clock.step();
    EXPECT_EQ(called, 0);
}

TEST(Tween, MayBeDestroyedByItsOwnCallOrFinishedHandler) {
    GameClock clock;
    clock.set_time_scale(kOneSecondSteps);
    int destroyed = 0;
    int later_steps = 0;
    auto tween = std::make_unique<Tween>(clock);
    tween->wait(0.1)
        .call([&] {
            // Destroys the tween in the middle of its sequence. Its call must stay alive until it
            // returns, and the step queued after it is dropped even though it is due in the same
            // clock step.
            tween.reset();
            ++destroyed;  // reads this call's captures after its tween is gone
        })
        .call([&] { ++later_steps; })
        .play();
    clock.step();
    EXPECT_EQ(tween, nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(later_steps, 0);

    tween = std::make_unique<Tween>(clock);
    // The signal is a member of the tween, so this handler destroys the very signal that is
    // calling it.
    Connection on_finished = tween->finished.connect([&] { tween.reset(); });
    tween->wait(0.1).play();
    clock.step();
    EXPECT_EQ(tween, nullptr);
}

TEST(Tween, KilledOrDestroyedDuringAnotherTweensCallIsNotAdvanced) {
    GameClock clock;
    int victim_calls = 0;
    Tween killer(clock);
    auto victim = std::make_unique<Tween>(clock);
    // Played before the victim, whose call is due in the same clock step, so the victim is gone
    // before its turn.
    killer.call([&] { victim.reset(); }).play();
    victim->call([&] { ++victim_calls; }).play();
    clock.step();
    EXPECT_EQ(victim_calls, 0);
}

TEST(Tween, PlayedDuringAStepFirstAdvancesInTheNext) {
    GameClock clock;
    Tween first(clock);
    Tween second(clock);
    int second_calls = 0;
    second.call([&] { ++second_calls; });
    // `second` is started halfway through a step, and waiting for the next one keeps it from using
    // time that passed before it was played.
    first.call([&] { second.play(); }).play();
    clock.step();
    EXPECT_EQ(second_calls, 0);
    clock.step();
    EXPECT_EQ(second_calls, 1);
}
