#pragma once

#include <cstdint>

namespace engine {

// A calendar date and wall-clock time.
struct DateTime {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int second = 0;   // 0..60 (a leap second may show as 60)
    int weekday = 4;  // 0 = Sunday .. 6 = Saturday

    bool operator==(const DateTime&) const = default;
};

// The calendar of a Unix time at a fixed offset from UTC (in seconds), with no time-zone rules.
DateTime date_time_at(std::int64_t unix_seconds, std::int64_t utc_offset_seconds = 0);

// Where the game reads the real-world time; tests put a fake in its place.
class SystemClock {
  public:
    virtual ~SystemClock() = default;
    virtual std::int64_t unix_seconds() const = 0;
    virtual DateTime local_now() const = 0;
};

// The computer's clock and time zone.
class RealSystemClock final : public SystemClock {
  public:
    std::int64_t unix_seconds() const override;
    DateTime local_now() const override;
};

// A clock that moves only when told to; its local time is UTC plus a fixed offset.
class FakeSystemClock final : public SystemClock {
  public:
    explicit FakeSystemClock(std::int64_t unix_seconds = 0, std::int64_t utc_offset_seconds = 0)
        : now_(unix_seconds), utc_offset_(utc_offset_seconds) {}

    void set(std::int64_t unix_seconds) { now_ = unix_seconds; }
    void advance(std::int64_t seconds) { now_ += seconds; }

    std::int64_t unix_seconds() const override { return now_; }
    DateTime local_now() const override { return date_time_at(now_, utc_offset_); }

  private:
    std::int64_t now_;
    std::int64_t utc_offset_;
};

}  // namespace engine
