/*
 * Checks the conversion from Unix seconds to a calendar date against fixed examples and the C
 * library, then a fake and a real clock. The fake holds a time that the test moves by hand, so
 * exact dates can be expected; the real one can only be compared with times read around it.
 */
#include "engine/system_clock.h"

#include <gtest/gtest.h>

#include <ctime>

using engine::date_time_at;
using engine::DateTime;

TEST(SystemClock, CalendarOfUnixTimes) {
    struct Case {
        std::int64_t unix_seconds;
        std::int64_t utc_offset;
        DateTime expected;
    };
    // The last field is the weekday, with Sunday as 0. Times before 1970 must round down: -1 /
    // 86400 is 0 in C++, yet -1 belongs to the day before. The offset is added first, so 3600
    // carries 23:59:59 on 28 February over to 00:59:59 on the 29th.
    const Case cases[] = {
        {0, 0, {1970, 1, 1, 0, 0, 0, 4}},
        {-1, 0, {1969, 12, 31, 23, 59, 59, 3}},
        {951782400, 0, {2000, 2, 29, 0, 0, 0, 2}},
        {1709164799, 0, {2024, 2, 28, 23, 59, 59, 3}},
        {1709164799, 3600, {2024, 2, 29, 0, 59, 59, 4}},
        {0, -5 * 3600, {1969, 12, 31, 19, 0, 0, 3}},
        {4102444800, 0, {2100, 1, 1, 0, 0, 0, 5}},
        {-2208988800, 0, {1900, 1, 1, 0, 0, 0, 1}},
        {253402300799, 0, {9999, 12, 31, 23, 59, 59, 5}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(date_time_at(c.unix_seconds, c.utc_offset), c.expected) << c.unix_seconds;
}

TEST(SystemClock, CalendarAgreesWithTheCLibraryAcrossCenturies) {
    // The step is 114 days, 7 hours, 29 minutes and 1 second, so the time of day shifts along with
    // the date.
    for (std::int64_t t = -4'000'000'000; t < 8'000'000'000; t += 9'876'541) {
        const std::time_t time = static_cast<std::time_t>(t);
        std::tm utc{};
        ASSERT_NE(gmtime_r(&time, &utc), nullptr);
        // tm counts years from 1900 and months from 0, DateTime from year 0 and month 1.
        const DateTime expected{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                                utc.tm_min,         utc.tm_sec,     utc.tm_wday};
        ASSERT_EQ(date_time_at(t), expected) << t;
    }
}

TEST(SystemClock, FakeClockMovesOnlyWhenTold) {
    engine::FakeSystemClock fake(1709164799, 3600);
    const engine::SystemClock& clock = fake;
    EXPECT_EQ(clock.unix_seconds(), 1709164799);
    EXPECT_EQ(clock.local_now(), (DateTime{2024, 2, 29, 0, 59, 59, 4}));

    fake.advance(1);
    EXPECT_EQ(clock.local_now(), (DateTime{2024, 2, 29, 1, 0, 0, 4}));
    fake.advance(-86400);
    EXPECT_EQ(clock.local_now(), (DateTime{2024, 2, 28, 1, 0, 0, 3}));
    // Setting the time keeps the offset of 3600, so second 0 reads as 01:00 local time.
    fake.set(0);
    EXPECT_EQ(clock.unix_seconds(), 0);
    EXPECT_EQ(clock.local_now(), (DateTime{1970, 1, 1, 1, 0, 0, 4}));
}

TEST(SystemClock, RealClockGivesTheLocalCalendarOfItsTime) {
    const engine::RealSystemClock clock;
    // The second may tick over between these calls. Reading the time on both sides of local_now
    // lets the check accept either end.
    const std::int64_t before = clock.unix_seconds();
    const DateTime now = clock.local_now();
    const std::int64_t after = clock.unix_seconds();

    const auto local_calendar = [](std::int64_t t) {
        const std::time_t time = static_cast<std::time_t>(t);
        std::tm local{};
        localtime_r(&time, &local);
        return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min,         local.tm_sec,     local.tm_wday};
    };
    EXPECT_GE(before, 1'700'000'000);
    EXPECT_TRUE(now == local_calendar(before) || now == local_calendar(after));
}
