/*
 * Feeds the date display from the time manager: the bar is read on demand, while the label is
 * rebuilt by a first timer, by a month's pass and by a locale change.
 */
#include "ui/date_panel.h"

#include <array>

#include "core/engine_services.h"
#include "engine/game_clock.h"
#include "engine/translator.h"
#include "services/time_manager.h"

namespace zoo {

double MonthProgressBar::maximum() { return TimeManager::default_month_time; }

double MonthProgressBar::value() { return time_manager().get_timer_progress(); }

std::string_view short_month_key(int month) {
    static constexpr std::array<std::string_view, TimeManager::kMonthsPerYear> kKeys = {
        "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    // Month 1 reads index 0 and month 12 index 11; 0 or 13 makes at() throw std::out_of_range.
    return kKeys.at(static_cast<std::size_t>(month - 1));
}

DatePanel::DatePanel() : first_label_(game_clock(), kFirstLabelSeconds, [this] { update_label(); }) {
    first_label_.set_pauses_with_game(false);
    first_label_.start();
    month_passed_ = time_manager().on_pass_month.connect([this] { update_label(); });
    locale_changed_ = translator().locale_changed.connect([this] {
        // While the label is still empty, a locale change leaves its first text to the timer or a
        // month's pass.
        if (!time_label_.empty()) update_label();
    });
}

void DatePanel::update_label() {
    const TimeManager& time = time_manager();
    time_label_ =
        tr(short_month_key(time.current_month)) + ", " + tr("YEAR") + " " + std::to_string(time.current_year);
}

}  // namespace zoo
