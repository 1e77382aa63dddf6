#pragma once

#include <cstdint>

#include "engine/json.h"
#include "engine/signal.h"
#include "engine/timer.h"

namespace zoo {

// The calendar and the month clock. A month lasts `default_month_time` seconds of play; a loaded game's
// first month lasts the remainder saved with it.
//
// A month that ends while the game is not running (the loading cover, a load) is held and passes at the
// first step in which the game runs, so no month's bookings are lost.
class TimeManager {
  public:
    static constexpr int default_month_time = 120;  // seconds of play
    static constexpr int kMonthsPerYear = 12;
    static constexpr int kMaxSavedYear = 9999;  // a saved year beyond it is not read

    TimeManager();
    TimeManager(const TimeManager&) = delete;
    TimeManager& operator=(const TimeManager&) = delete;

    int current_month = 1;  // 1 to 12
    int current_year = 0;   // years since the zoo opened
    // True until the first month of the game has passed.
    bool is_first_month_in_session() const { return is_first_month_in_session_; }

    // Starts a full month (a new game's first month).
    void start_timer();
    // Starts a month of `time` seconds (the rest of a saved month); later months are full length.
    void set_timer_time_left(double time);
    // Seconds left in the running month; 0 when the clock is stopped or a month is held.
    double get_timer_time_left() const;
    // Seconds passed of a full-length month.
    double get_timer_progress() const;

    // Passes a month at once: next month, `on_pass_month`, then a full month starts.
    void on_month_pass();
    void pass_year() { ++current_year; }

    // Unix seconds of the last save.
    std::int64_t last_save_unix_time() const { return last_save_unix_time_; }
    void set_last_save_unix_time(std::int64_t time) { last_save_unix_time_ = time; }
    // Whole seconds of real time since the last save.
    std::int64_t get_delta_unix_time() const;

    // The "timeData" save block.
    engine::Json to_dict() const;
    // Restores the calendar and starts the saved month's remainder; bad values (a year outside 0 to
    // kMaxSavedYear, a month below 1, a remainder that is not a number) are logged and replaced.
    void load_from_dict(const engine::Json& data);

    // Back to the state of a fresh game: the clock stopped, month 1 of year 0. Runs on `exiting_game_scene`.
    void reset();

    engine::Signal<> on_pass_month;  // raised once per month, after the calendar has moved on

  private:
    // A value above 12 stores 1 and adds a year.
    void set_current_month(int month);
    void on_month_timer_timeout();
    void pass_held_month_if_running();

    bool is_first_month_in_session_ = true;
    std::int64_t last_save_unix_time_ = 0;
    engine::Timer month_timer_;
    engine::Connection held_month_;  // connected while a month waits for the game to run
    engine::Connection game_saved_;
};

// The program's one TimeManager, owned by the services owner.
TimeManager& time_manager();

}  // namespace zoo
