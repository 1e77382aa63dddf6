/*
 * Fills in a new staff record at random and carries it through each month. A month first raises
 * experience and expected salary, then pays the wage, and then lets the pay change the happiness
 * that decides about quitting. The record only reports its thoughts and the wish to quit in the
 * outcome, for the caller to act on, while the wage and the notices go out directly.
 */
#include "staff/staff_data.h"

#include <algorithm>

#include "buildings/staff_station.h"
#include "core/color_refs.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/random.h"
#include "engine/translator.h"
#include "services/finance_manager.h"
#include "services/helpers.h"
#include "services/time_manager.h"
#include "staff/staff_manager.h"

namespace zoo {

namespace {

using IdRefs::GENDERS;

constexpr int kMonthsPerYear = 12;

// The index of the first occurrence of a random colour of the list (0 for an empty list).
int random_color_index(const std::vector<engine::Color>& colors) {
    const engine::Color* picked = rng().pick(colors);
    if (!picked) return 0;
    // The search is by value, so a colour listed twice, say at 1 and 4, always gives 1.
    return static_cast<int>(std::ranges::find(colors, *picked) - colors.begin());
}

std::string filled_text(std::string_view key, const std::string& name) {
    return engine::format(tr(key), std::span<const std::string>(&name, 1));
}

// Where the quit notice points: the member's station, or the member itself without a listed one.
engine::Vec2 station_position(const StaffData& record, engine::Vec2 member_position) {
    const IdRefs::STATION_TYPES kind = record.type == IdRefs::STAFF_TYPES::SOCIAL_MEDIA
                                           ? IdRefs::STATION_TYPES::SOCIAL_MEDIA_BUILDING
                                           : IdRefs::STATION_TYPES::ZOOKEEPER_STATION;
    const auto& stations = staff_manager().station_list().at(kind);
    const auto found = stations.find(record.station_id);
    // Covers both a station id that is not listed and an entry that holds no station.
    if (found == stations.end() || !found->second) return member_position;
    return found->second->position;
}

}  // namespace

GENDERS random_picture_gender() { return rng().randi_range(0, 1) == 0 ? GENDERS::MALE : GENDERS::FEMALE; }

// The order matters: the name depends on the gender, age and salary on the months, and the skills
// on both the months and the learning rate.
void StaffData::generate_new_staff(IdRefs::STAFF_TYPES staff_type, int months) {
    type = staff_type;
    generate_gender();
    months_of_experience = months;
    generate_colors();
    generate_age();
    birthday_month = rng().randi_range(1, kMonthsPerYear);
    expected_salary = expected_salary_for(months_of_experience);
    personal_name = Helpers::generate_personal_name(gender);
    monthly_learning_rate = rng().randf_range(0.003, 0.007);
    generate_skills();
}

int StaffData::expected_salary_for(int months) {
    // Whole years only: 30 months / 12 gives 2 increases, and the third comes at month 36.
    return StaffManager::base_zookeeper_salary +
           StaffManager::zookeeper_salary_yearly_increase * (months / kMonthsPerYear);
}

StaffMonthOutcome StaffData::on_month_passed(engine::Vec2 member_position) {
    StaffMonthOutcome outcome;
    // The chief zookeeper gains no experience, does not age, draws no salary here and never quits.
    if (type == IdRefs::STAFF_TYPES::ZOOKEEPER_UNIQUE) return outcome;
    ++months_of_experience;
    if (time_manager().current_month == birthday_month) ++age;
    expected_salary = expected_salary_for(months_of_experience);
    grow_skills();
    finance_manager().remove_money(current_salary_, IdRefs::PAYMENT_REMOVE_TYPES::SALARY);
    // Runs after the expectation has risen, so the pay is measured against this month's figure.
    react_to_pay(outcome);
    if (current_happiness_ < kAboutToQuitBelow) {
        outcome.thoughts.push_back(IdRefs::STAFF_THOUGHTS::ABOUT_TO_QUIT);
        signal_bus().notification.emit(filled_text("NOTIFICATION_STAFF_UNHAPPY", personal_name),
                                       member_position);
        // The exact comparison can be met because set_current_happiness clamps anything below zero
        // to exactly 0.0. A member who quits sends both notices.
        if (current_happiness_ == 0.0) {
            signal_bus().notification.emit(filled_text("NOTIFICATION_STAFF_QUIT", personal_name),
                                           station_position(*this, member_position));
            outcome.quits = true;
        }
    }
    // Only now, since react_to_pay needed the previous payment to tell a raise from a cut.
    last_salary_payment = current_salary_;
    return outcome;
}

// A raise or a cut against the last payment, then the pay against the expectation.
void StaffData::react_to_pay(StaffMonthOutcome& outcome) {
    if (current_salary_ > last_salary_payment) {
        // Pay equal to the expectation is not enough: going from 1000 to 1200 with 1200 expected
        // still disappoints.
        const bool enough = current_salary_ > expected_salary;
        outcome.thoughts.push_back(enough ? IdRefs::STAFF_THOUGHTS::HAPPY_WITH_RAISE
                                          : IdRefs::STAFF_THOUGHTS::NOT_ENOUGH_RAISE);
        change_happiness(enough ? kRaiseHappiness : kSmallRaiseHappiness);
    } else if (current_salary_ < last_salary_payment) {
        outcome.thoughts.push_back(IdRefs::STAFF_THOUGHTS::UNHAPPY_WITH_CUT);
        change_happiness(-kCutHappiness);
    }
    double pay_term = (current_salary_ - expected_salary) * kPayHappinessPerUnit;
    // With 1000 expected, a salary of 500 gives the plain penalty for 500 missing, while 499 has
    // its penalty multiplied as well.
    if (current_salary_ < expected_salary / 2.0) pay_term *= kUnderpaidFactor;
    change_happiness(pay_term);
}

IdRefs::STAFF_THOUGHTS StaffData::generate_happiness_thought() const {
    constexpr double kGoodAbove = 1.2;
    constexpr double kMediumAbove = 0.8;
    // Both limits are exclusive: 1.2 is still medium and 0.8 is already bad.
    if (current_happiness_ > kGoodAbove) return IdRefs::STAFF_THOUGHTS::GOOD_HAPPINESS;
    if (current_happiness_ > kMediumAbove) return IdRefs::STAFF_THOUGHTS::MEDIUM_HAPPINESS;
    return IdRefs::STAFF_THOUGHTS::BAD_HAPPINESS;
}

void StaffData::set_current_salary(int salary) { current_salary_ = std::clamp(salary, 0, kMaximumSalary); }

void StaffData::set_current_happiness(double happiness) {
    current_happiness_ = std::clamp(happiness, 0.0, kMaximumHappiness);
}

// 99 of 101 draws give a man or a woman; the rest a non-binary member, pictured as either.
void StaffData::generate_gender() {
    constexpr int kNonBinaryFrom = 99;
    if (rng().randi_range(0, 100) < kNonBinaryFrom) {
        gender = random_picture_gender();
        gender_icon = gender;
    } else {
        gender = GENDERS::NON_BINARY;
        // The icon is a man's or a woman's in either branch, as the picture sheets exist only for
        // those two.
        gender_icon = random_picture_gender();
    }
}

void StaffData::generate_colors() {
    hair_color_index = random_color_index(color_refs().hair_colors);
    skin_color_index = random_color_index(color_refs().skin_colors);
}

void StaffData::generate_age() {
    if (months_of_experience == 0) {
        age = rng().randi_range(18, 34);
    } else if (months_of_experience < kMonthsPerYear) {
        age = rng().randi_range(22, 40);
    } else {
        age = rng().randi_range(30, 46);
    }
}

// The pointers lead into this very record, so they must not be kept beyond its life or used for a
// copy. Their order also fixes the order of the random draws.
std::array<double*, 5> StaffData::skills() {
    return {&skill_moving_speed, &skill_energy, &skill_decision, &skill_task_efficiency, &skill_task_speed};
}

// Each skill: a base of 0.7 to 0.85 and what the experience taught, drawn in the order of the fields.
void StaffData::generate_skills() {
    for (double* skill : skills()) {
        const double base = rng().randf_range(0.7, 0.85);
        *skill = base + monthly_learning_rate * months_of_experience * rng().randf_range(0.85, 1.15);
    }
}

// Each skill grows by a draw around the learning rate, never by less than nothing.
void StaffData::grow_skills() {
    for (double* skill : skills())
        *skill += std::max(0.0, rng().randf_range(monthly_learning_rate - kLearningSpread,
                                                  monthly_learning_rate + kLearningSpread));
}

}  // namespace zoo
