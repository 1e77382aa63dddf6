/*
 * Turns a countdown on the game clock into months and years. When the countdown ends, the month
 * passes at once if the game runs; otherwise a listener on the clock's steps waits and passes it
 * later. Both ways end in the same method, which moves the calendar, tells the listeners and
 * starts the next countdown.
 */
#include "services/time_manager.h"

#include <string>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/system_clock.h"
#include "services/game_manager.h"

namespace zoo {

namespace {

constexpr std::string_view kContext = "timeData";
constexpr std::string_view kMonthKey = "current_month";
constexpr std::string_view kYearKey = "current_year";
constexpr std::string_view kTimeLeftKey = "timer_time_left";

// Checks the lower bound only. A month above 12 goes through and is turned into month 1 of the
// next year by set_current_month().
int saved_month(const engine::Json& data) {
    const int month = engine::read_or(data, kMonthKey, 1, kContext);
    if (month >= 1) return month;
    engine::log_line(std::string(kContext) + ": month " + std::to_string(month) + " is not a month, using 1");
    return 1;
}

int saved_year(const engine::Json& data) {
    return engine::read_in_range(data, kYearKey, 0, 0, TimeManager::kMaxSavedYear, kContext);
}

// The saved month's remainder; a save without one starts a full month. A remainder of 0 or less is kept:
// that month passes at once.
double saved_time_left(const engine::Json& data) {
    const double full = TimeManager::default_month_time;
    if (!data.is_object() || !data.contains(kTimeLeftKey)) return full;
    const double left = engine::read_or(data, kTimeLeftKey, full, kContext);
    if (left <= full) return left;
    engine::log_line(std::string(kContext) + ": " + std::to_string(left) +
                     " seconds left is longer than a month, starting a full month");
    return full;
}

}  // namespace

TimeManager::TimeManager()
    : month_timer_(game_clock(), default_month_time, [this] { on_month_timer_timeout(); }),
      game_saved_(
          signal_bus().game_saved.connect([this] { last_save_unix_time_ = system_clock().unix_seconds(); })) {
}

void TimeManager::start_timer() { month_timer_.start(default_month_time); }

void TimeManager::set_timer_time_left(double time) { month_timer_.start(time); }

double TimeManager::get_timer_time_left() const { return month_timer_.time_left(); }

// Measured against a full month, also after a load: 30 seconds left gives 90. While a month is
// held, nothing is left and the result is 120.
double TimeManager::get_timer_progress() const { return default_month_time - get_timer_time_left(); }

void TimeManager::on_month_pass() {
    // Dropping the step listener first keeps a held month from passing again on the next step.
    held_month_.disconnect();
    set_current_month(current_month + 1);
    on_pass_month.emit();
    // Cleared after the signal, so listeners to the first month's end still see it as the first
    // month.
    is_first_month_in_session_ = false;
    month_timer_.start(default_month_time);
}

std::int64_t TimeManager::get_delta_unix_time() const {
    return system_clock().unix_seconds() - last_save_unix_time_;
}

engine::Json TimeManager::to_dict() const {
    engine::Json data = engine::Json::object();
    data[kMonthKey] = current_month;
    data[kYearKey] = current_year;
    // A held month is saved as 0 seconds left, which loading keeps, so the month is not lost.
    data[kTimeLeftKey] = get_timer_time_left();
    return data;
}

void TimeManager::load_from_dict(const engine::Json& data) {
    // The year must be set before the month, since the month may add to it: a saved month 13 of
    // year 4 becomes month 1 of year 5.
    current_year = saved_year(data);
    set_current_month(saved_month(data));
    set_timer_time_left(saved_time_left(data));
}

void TimeManager::reset() {
    month_timer_.stop();
    // Stopping the timer is not enough: a month already held would otherwise pass in the next
    // game.
    held_month_.disconnect();
    current_month = 1;
    current_year = 0;
    last_save_unix_time_ = 0;
    is_first_month_in_session_ = true;
}

void TimeManager::set_current_month(int month) {
    if (month > kMonthsPerYear) {
        current_month = 1;
        pass_year();
    } else {
        current_month = month;
    }
}

void TimeManager::on_month_timer_timeout() {
    if (game_manager().game_running) {
        on_month_pass();
        return;
    }
    // Asks again on each clock step until the game runs; on_month_pass() then ends the connection.
    held_month_ = game_clock().stepped.connect([this](double) { pass_held_month_if_running(); });
}

void TimeManager::pass_held_month_if_running() {
    if (game_manager().game_running) on_month_pass();
}

}  // namespace zoo
