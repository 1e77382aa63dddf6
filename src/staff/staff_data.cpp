#include "staff/staff_data.h"

#include <algorithm>

#include "core/color_refs.h"
#include "core/engine_services.h"
#include "engine/random.h"
#include "services/helpers.h"
#include "staff/staff_manager.h"

namespace zoo {

namespace {

using IdRefs::GENDERS;

constexpr int kMonthsPerYear = 12;

GENDERS male_or_female() { return rng().randi_range(0, 1) == 0 ? GENDERS::MALE : GENDERS::FEMALE; }

// The index of the first occurrence of a random colour of the list (0 for an empty list).
int random_color_index(const std::vector<engine::Color>& colors) {
    const engine::Color* picked = rng().pick(colors);
    if (!picked) return 0;
    return static_cast<int>(std::ranges::find(colors, *picked) - colors.begin());
}

}  // namespace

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
    return StaffManager::base_zookeeper_salary +
           StaffManager::zookeeper_salary_yearly_increase * (months / kMonthsPerYear);
}

void StaffData::set_current_salary(int salary) { current_salary_ = std::clamp(salary, 0, kMaximumSalary); }

void StaffData::set_current_happiness(double happiness) {
    current_happiness_ = std::clamp(happiness, 0.0, kMaximumHappiness);
}

// 99 of 101 draws give a man or a woman; the rest a non-binary member, pictured as either.
void StaffData::generate_gender() {
    constexpr int kNonBinaryFrom = 99;
    if (rng().randi_range(0, 100) < kNonBinaryFrom) {
        gender = male_or_female();
        gender_icon = gender;
    } else {
        gender = GENDERS::NON_BINARY;
        gender_icon = male_or_female();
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

// Each skill: a base of 0.7 to 0.85 and what the experience taught, drawn in the order of the fields.
void StaffData::generate_skills() {
    for (double* skill :
         {&skill_moving_speed, &skill_energy, &skill_decision, &skill_task_efficiency, &skill_task_speed}) {
        const double base = rng().randf_range(0.7, 0.85);
        *skill = base + monthly_learning_rate * months_of_experience * rng().randf_range(0.85, 1.15);
    }
}

}  // namespace zoo
