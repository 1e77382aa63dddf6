#pragma once

#include <string>
#include <string_view>

#include "engine/signal.h"
#include "engine/timer.h"

namespace zoo {

// The month bar: how much of the running month has passed, out of a whole month. Its maximum is the
// length of a month even while a loaded game plays the saved remainder of its first month, so the bar
// starts part-filled then.
struct MonthProgressBar {
    static double maximum();
    static double value();  // read every frame
};

// The translation key of a month's short name ("JAN" for 1 to "DEC" for 12).
std::string_view short_month_key(int month);

// The date panel: "JAN, YEAR 0" over the month bar. The label is set a quarter of a second after the
// panel is made, again at every month's pass, and when the locale changes.
class DatePanel {
  public:
    static constexpr double kFirstLabelSeconds = 0.25;

    DatePanel();

    const std::string& time_label() const { return time_label_; }

  private:
    void update_label();

    std::string time_label_;
    engine::Timer first_label_;
    engine::Connection month_passed_;
    engine::Connection locale_changed_;
};

}  // namespace zoo
