#pragma once

#include <string>

#include "core/id_refs.h"

namespace zoo {

// The record of one staff member: a hired employee or a candidate on the hire list.
class StaffData {
  public:
    static constexpr int kMaximumSalary = 10000;
    static constexpr double kMaximumHappiness = 2.0;

    // Fills the record as a new candidate of the type with this many months of experience.
    void generate_new_staff(IdRefs::STAFF_TYPES staff_type, int months);

    // The pay a member of this experience considers fair.
    static int expected_salary_for(int months);

    int current_salary() const { return current_salary_; }
    void set_current_salary(int salary);  // clamped to 0..10000
    double current_happiness() const { return current_happiness_; }
    void set_current_happiness(double happiness);  // clamped to 0..2

    int id = 0;
    IdRefs::STAFF_TYPES type = IdRefs::STAFF_TYPES::ZOOKEEPER;
    int station_id = 0;
    std::string personal_name;
    int hired_year = 0;
    int months_of_experience = 0;
    IdRefs::GENDERS gender = IdRefs::GENDERS::FEMALE;
    IdRefs::GENDERS gender_icon = IdRefs::GENDERS::FEMALE;  // always MALE or FEMALE for pictures
    int age = 0;
    int birthday_month = 0;
    int expected_salary = 0;
    int last_salary_payment = 0;
    double skill_moving_speed = 0.0;
    double skill_energy = 0.0;
    double skill_decision = 0.0;
    double skill_task_efficiency = 0.0;
    double skill_task_speed = 0.0;
    double monthly_learning_rate = 0.0;
    int hair_color_index = 0;
    int skin_color_index = 0;

  private:
    void generate_gender();
    void generate_colors();
    void generate_age();
    void generate_skills();

    int current_salary_ = 0;
    double current_happiness_ = 1.4;
};

}  // namespace zoo
