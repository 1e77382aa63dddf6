/*
 * Turns Unix seconds into calendar fields with integer arithmetic, and reads the computer's clock.
 * date_time_at applies the offset, splits the result into whole days and a second of the day, then
 * derives the date from the one and the time from the other. RealSystemClock takes local time from
 * the C library and falls back to date_time_at, in UTC, when that conversion fails.
 */
#include "engine/system_clock.h"

#include <ctime>

namespace engine {

namespace {

// Division and remainder rounding towards minus infinity, for times before 1970 (b > 0).
std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }
// The result is in 0..b-1: for -1 and 86400 the quotient is -1 and the remainder 86399, so one
// second before 1970 is 23:59:59 of the day before.
std::int64_t floor_mod(std::int64_t a, std::int64_t b) { return a - floor_div(a, b) * b; }

}  // namespace

DateTime date_time_at(std::int64_t unix_seconds, std::int64_t utc_offset_seconds) {
    constexpr std::int64_t seconds_per_day = 86400;
    const std::int64_t local = unix_seconds + utc_offset_seconds;
    const std::int64_t days = floor_div(local, seconds_per_day);
    const std::int64_t second_of_day = floor_mod(local, seconds_per_day);

    // Howard Hinnant's civil_from_days: 400-year eras of 146097 days counted from 0000-03-01.
    const std::int64_t from_march_0000 = days + 719468;
    const std::int64_t era = floor_div(from_march_0000, 146097);
    const std::int64_t day_of_era = floor_mod(from_march_0000, 146097);
    // Years here start in March, which puts the leap day last. Day 0 (1970-01-01) gives era 4,
    // day_of_era 135080, year_of_era 369, day_of_year 306 and month_from_march 10, which is
    // January.
    const std::int64_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const std::int64_t month_from_march = (5 * day_of_year + 2) / 153;
    const std::int64_t month = month_from_march < 10 ? month_from_march + 3 : month_from_march - 9;

    DateTime result;
    // January and February close the March-based year, hence the extra one: 369 + 1600 + 1 = 1970.
    result.year = static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0));
    result.month = static_cast<int>(month);
    result.day = static_cast<int>(day_of_year - (153 * month_from_march + 2) / 5 + 1);
    result.hour = static_cast<int>(second_of_day / 3600);
    result.minute = static_cast<int>(second_of_day / 60 % 60);
    result.second = static_cast<int>(second_of_day % 60);
    result.weekday = static_cast<int>(floor_mod(days + 4, 7));  // 1970-01-01 was a Thursday
    return result;
}

std::int64_t RealSystemClock::unix_seconds() const { return static_cast<std::int64_t>(std::time(nullptr)); }

DateTime RealSystemClock::local_now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return date_time_at(now);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     local.tm_wday};
}

}  // namespace engine
