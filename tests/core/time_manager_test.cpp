/*
 * The tests advance the game clock and watch the month timer, the calendar and the on_pass_month
 * signal. A month ends in two stages: the timer runs down whether or not the game is running, but
 * the pass itself, which moves the calendar, notifies the listeners and begins a full new month,
 * waits until the game runs. Loading saved data sets the calendar and starts the timer with the
 * saved remainder, so start_timer is called only where nothing is loaded. Leaving the game scene
 * clears all of it.
 */
#include <string>
#include <utility>
#include <vector>

#include "support/game_fixture.h"

namespace zoo {
namespace {

constexpr double kMonth = TimeManager::default_month_time;
constexpr double kStep = engine::GameClock::kStepSeconds;

class TimeManagerTest : public testing::GameFixture {
  protected:
    // Counts the passes from construction on, so this handler is subscribed ahead of those a test
    // adds.
    TimeManagerTest() : counted_(time_manager().on_pass_month.connect([this] { ++passes_; })) {}

    static void run_game() { game_manager().game_running = true; }

    int passes_ = 0;

  private:
    // Declared after passes_, so it is built after the counter its handler uses and destroyed
    // before it.
    engine::Connection counted_;
};

TEST_F(TimeManagerTest, ARunningGamesMonthsLastTwoMinutesOfPlay) {
    run_game();
    time_manager().start_timer();
    // Stopping one second short and then playing that second pins the pass to the end of the
    // month. The second round shows that the timer restarts by itself, without another
    // start_timer.
    play(kMonth - 1.0);
    EXPECT_EQ(passes_, 0);
    play(1.0);
    EXPECT_EQ(passes_, 1);
    EXPECT_EQ(time_manager().current_month, 2);
    play(kMonth - 1.0);
    EXPECT_EQ(passes_, 1);
    play(1.0);
    EXPECT_EQ(passes_, 2);
    EXPECT_EQ(time_manager().current_month, 3);
}

TEST_F(TimeManagerTest, TimeLeftAndProgressCountTheRunningMonth) {
    run_game();
    EXPECT_EQ(time_manager().get_timer_time_left(), 0.0);
    time_manager().start_timer();
    EXPECT_DOUBLE_EQ(time_manager().get_timer_time_left(), kMonth);
    EXPECT_DOUBLE_EQ(time_manager().get_timer_progress(), 0.0);
    play(30.0);
    EXPECT_NEAR(time_manager().get_timer_time_left(), 90.0, 1e-9);
    // Progress is given in elapsed seconds, not percent: 30 s into a 120 s month reads 30, not 25.
    EXPECT_NEAR(time_manager().get_timer_progress(), 30.0, 1e-9);
}

// Month and year have moved on before the listeners run, and they run in the order they subscribed.
TEST_F(TimeManagerTest, TheLastMonthTurnsTheYearBeforeTheListenersRunInSubscriptionOrder) {
    time_manager().load_from_dict({{"current_month", 12}, {"current_year", 3}, {"timer_time_left", 50.0}});
    std::vector<std::pair<std::string, std::pair<int, int>>> seen;
    auto listen = [&](std::string name) {
        // The name is captured by value because the parameter is gone by the time the handler
        // runs, while seen outlives the emit and is shared by reference.
        return time_manager().on_pass_month.connect([&seen, name] {
            seen.push_back({name, {time_manager().current_month, time_manager().current_year}});
        });
    };
    engine::Connection money = listen("money");
    engine::Connection level = listen("level");
    engine::Connection staff = listen("staff");

    // Called directly, the pass needs neither the clock nor a running game. Month 12 of year 3
    // becomes month 1 of year 4, and all three listeners must already see that pair.
    time_manager().on_month_pass();

    using Seen = std::pair<std::string, std::pair<int, int>>;
    EXPECT_EQ(seen, (std::vector<Seen>{{"money", {1, 4}}, {"level", {1, 4}}, {"staff", {1, 4}}}));
}

TEST_F(TimeManagerTest, TwelveMonthsMakeAYear) {
    run_game();
    time_manager().start_timer();
    // A new calendar stands at month 1 of year 0, so eleven passes reach month 12 with the year
    // unchanged, and the twelfth turns both.
    play(11 * kMonth);
    EXPECT_EQ(time_manager().current_month, 12);
    EXPECT_EQ(time_manager().current_year, 0);
    play(kMonth);
    EXPECT_EQ(time_manager().current_month, 1);
    EXPECT_EQ(time_manager().current_year, 1);
    EXPECT_EQ(passes_, 12);
}

TEST_F(TimeManagerTest, ALoadedMonthLastsItsRemainderAndEveryLaterMonthAFullOne) {
    run_game();
    // The saved 30 s apply to month 4 only. The pass at 30 s leads to month 5, and a full 120 s
    // later comes month 6. The first-month flag stays set until that first pass.
    time_manager().load_from_dict({{"current_month", 4}, {"current_year", 1}, {"timer_time_left", 30.0}});
    EXPECT_TRUE(time_manager().is_first_month_in_session());
    play(29.0);
    EXPECT_EQ(passes_, 0);
    play(1.0);
    EXPECT_EQ(passes_, 1);
    EXPECT_FALSE(time_manager().is_first_month_in_session());
    play(kMonth - 1.0);
    EXPECT_EQ(passes_, 1);
    play(1.0);
    EXPECT_EQ(passes_, 2);
    EXPECT_EQ(time_manager().current_month, 6);
}

// The loading cover keeps the game from running for two seconds: a month ending then waits for the
// game to run, so its bookings are not lost.
TEST_F(TimeManagerTest, AMonthEndingBeforeTheGameRunsIsHeldUntilItRuns) {
    time_manager().load_from_dict({{"current_month", 2}, {"current_year", 0}, {"timer_time_left", 1.0}});
    // The timer runs out after one of these two seconds. It then rests at 0 and neither moves the
    // calendar nor starts another month.
    play(2.0);
    EXPECT_EQ(passes_, 0);
    EXPECT_EQ(time_manager().current_month, 2);
    EXPECT_EQ(time_manager().get_timer_time_left(), 0.0);

    game_manager().start_game();
    // One step is enough to deliver the held month. The new month starts at its full length; the
    // second spent waiting is not taken off.
    play(kStep);
    EXPECT_EQ(passes_, 1);
    EXPECT_EQ(time_manager().current_month, 3);
    EXPECT_DOUBLE_EQ(time_manager().get_timer_time_left(), kMonth);

    play(kMonth);
    EXPECT_EQ(passes_, 2);
}

TEST_F(TimeManagerTest, ASavedRemainderOfZeroOrLessPassesTheMonthAtTheFirstRunningStep) {
    for (const double left : {0.0, -5.0}) {
        SCOPED_TRACE(left);
        time_manager().reset();
        // Both remainders use the same fixture, and the first round leaves the game running.
        // Without clearing the flag, the -5.0 case would pass its month during the wait that
        // expects none.
        game_manager().game_running = false;
        passes_ = 0;
        time_manager().load_from_dict({{"current_month", 5}, {"current_year", 2}, {"timer_time_left", left}});
        play(1.0);
        EXPECT_EQ(passes_, 0);
        run_game();
        play(kStep);
        EXPECT_EQ(passes_, 1);
        EXPECT_EQ(time_manager().current_month, 6);
    }
}

TEST_F(TimeManagerTest, PassingAMonthByHandReplacesTheHeldOne) {
    // The half second runs out while the game is not running, which leaves a month held.
    time_manager().set_timer_time_left(0.5);
    play(1.0);
    // The direct call goes through at once and uses up the held pass. Were the hold kept, the
    // running game below would deliver it too and the count would be 2.
    time_manager().on_month_pass();
    EXPECT_EQ(passes_, 1);
    run_game();
    play(1.0);
    EXPECT_EQ(passes_, 1);
}

TEST_F(TimeManagerTest, TimeDataComesBackThroughJsonText) {
    run_game();
    time_manager().load_from_dict({{"current_month", 7}, {"current_year", 2}, {"timer_time_left", 45.5}});
    play(10.5);
    // Going through dump and parse checks the form a save has as text, not just the object in
    // memory. The remainder saved is 45.5 - 10.5 = 35 s.
    const engine::Json saved = engine::Json::parse(time_manager().to_dict().dump());

    // Clears the live values, so those checked below can only come from the saved data.
    time_manager().reset();
    time_manager().load_from_dict(saved);

    EXPECT_EQ(time_manager().current_month, 7);
    EXPECT_EQ(time_manager().current_year, 2);
    EXPECT_NEAR(time_manager().get_timer_time_left(), 35.0, 1e-6);
}

TEST_F(TimeManagerTest, SavedWholeNumbersMayComeBackAsReals) {
    time_manager().load_from_dict(
        engine::Json::parse(R"({"current_month": 3.0, "current_year": 5.0, "timer_time_left": 12.25})"));
    EXPECT_EQ(time_manager().current_month, 3);
    EXPECT_EQ(time_manager().current_year, 5);
    EXPECT_DOUBLE_EQ(time_manager().get_timer_time_left(), 12.25);
}

TEST_F(TimeManagerTest, BadTimeDataIsLoggedAndReplaced) {
    struct Case {
        const char* name;
        const char* block;
        int month;
        int year;
        double time_left;
        bool logged;
    };
    // Each field is repaired on its own: a bad month becomes 1, a negative year 0, and a remainder
    // that is no number or is longer than a month a full month, while the good fields are kept.
    // Two cases are accepted without a log entry: a missing remainder means a full month, and
    // month 13 of year 1 rolls over to month 1 of year 2. Data that is not an object gives month
    // 1, year 0 and a full month.
    const Case cases[] = {
        {"no remainder", R"({"current_month": 4, "current_year": 1})", 4, 1, kMonth, false},
        {"month past December", R"({"current_month": 13, "current_year": 1, "timer_time_left": 9})", 1, 2,
         9.0, false},
        {"month zero", R"({"current_month": 0, "current_year": 1, "timer_time_left": 9})", 1, 1, 9.0, true},
        {"month as text", R"({"current_month": "May", "current_year": 1, "timer_time_left": 9})", 1, 1, 9.0,
         true},
        {"half a month", R"({"current_month": 2.5, "current_year": 1, "timer_time_left": 9})", 1, 1, 9.0,
         true},
        {"negative year", R"({"current_month": 4, "current_year": -2, "timer_time_left": 9})", 4, 0, 9.0,
         true},
        {"remainder as text", R"({"current_month": 4, "current_year": 1, "timer_time_left": "soon"})", 4, 1,
         kMonth, true},
        {"remainder past a month", R"({"current_month": 4, "current_year": 1, "timer_time_left": 1e9})", 4, 1,
         kMonth, true},
        {"no block", "null", 1, 0, kMonth, true},
        {"a list", "[1, 2, 3]", 1, 0, kMonth, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the calendar back to its start, so a value left by the case before cannot satisfy
        // this one.
        time_manager().reset();
        engine::LogCapture log;
        time_manager().load_from_dict(engine::Json::parse(c.block));
        EXPECT_EQ(time_manager().current_month, c.month);
        EXPECT_EQ(time_manager().current_year, c.year);
        EXPECT_DOUBLE_EQ(time_manager().get_timer_time_left(), c.time_left);
        // Requires at least one message naming timeData when a repair is expected and none
        // otherwise; the exact number is left open.
        EXPECT_EQ(log.count("timeData") > 0, c.logged);
    }
}

TEST_F(TimeManagerTest, TheTimeSinceTheLastSaveIsMeasuredOnTheWallClock) {
    // Before any save the last save time is 0, so the difference is the whole current Unix time.
    EXPECT_EQ(time_manager().get_delta_unix_time(), kUnixTime);
    signal_bus().game_saved.emit();
    EXPECT_EQ(time_manager().last_save_unix_time(), kUnixTime);
    EXPECT_EQ(time_manager().get_delta_unix_time(), 0);
    wall_clock().advance(90);
    EXPECT_EQ(time_manager().get_delta_unix_time(), 90);

    // The wall clock now stands 90 s past kUnixTime, so a save set at 80 s past it lies 10 s back.
    // No game time is played in this test.
    time_manager().set_last_save_unix_time(kUnixTime + 80);
    EXPECT_EQ(time_manager().get_delta_unix_time(), 10);
}

TEST_F(TimeManagerTest, LeavingTheGameSceneStopsTheClockAndResetsTheCalendar) {
    run_game();
    time_manager().load_from_dict({{"current_month", 11}, {"current_year", 4}, {"timer_time_left", 30.0}});
    // Passes two months, the 30 s remainder and one full month, so the calendar goes from month 11
    // of year 4 to month 1 of year 5. The year and the first-month flag are then away from their
    // starting values before the reset.
    play(30.0 + kMonth + 1.0);
    signal_bus().game_saved.emit();
    time_manager().set_timer_time_left(0.5);
    game_manager().game_running = false;
    play(1.0);  // a month is held

    signal_bus().exiting_game_scene.emit();

    EXPECT_EQ(time_manager().current_month, 1);
    EXPECT_EQ(time_manager().current_year, 0);
    EXPECT_EQ(time_manager().last_save_unix_time(), 0);
    EXPECT_TRUE(time_manager().is_first_month_in_session());
    EXPECT_EQ(time_manager().get_timer_time_left(), 0.0);
    const int passes_before = passes_;
    run_game();
    // Two months of running play must add nothing, which shows both that the timer has stopped and
    // that the held month was dropped rather than delivered late.
    play(2 * kMonth);
    EXPECT_EQ(passes_, passes_before);
}

TEST_F(TimeManagerTest, ASecondLoadedGameRunsFullMonthsAfterItsOwnRemainder) {
    run_game();
    time_manager().load_from_dict({{"current_month", 3}, {"current_year", 0}, {"timer_time_left", 30.0}});
    play(30.0);
    signal_bus().exiting_game_scene.emit();
    // The first game counted one pass; starting from 0 lets the checks below speak for the second
    // game alone.
    passes_ = 0;

    run_game();
    time_manager().load_from_dict({{"current_month", 8}, {"current_year", 1}, {"timer_time_left", 50.0}});
    // The second game must pass after its own 50 s, not the first game's 30 s, and then take a
    // full 120 s for the next month.
    play(50.0);
    EXPECT_EQ(passes_, 1);
    play(kMonth - 1.0);
    EXPECT_EQ(passes_, 1);
    play(1.0);
    EXPECT_EQ(passes_, 2);
}

}  // namespace
}  // namespace zoo
