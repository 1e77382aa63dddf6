#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/id_refs.h"
#include "engine/json.h"
#include "engine/vec2.h"

namespace zoo {

// MALE or FEMALE, drawn with equal chance.
IdRefs::GENDERS random_picture_gender();

// What a monthly step asks of the walking member: the thoughts to add, in order, and whether it quits.
struct StaffMonthOutcome {
    std::vector<IdRefs::STAFF_THOUGHTS> thoughts;
    bool quits = false;
};

// The record of one staff member: a hired employee or a candidate on the hire list.
class StaffData {
  public:
    static constexpr int kMaximumSalary = 10000;
    static constexpr double kMaximumHappiness = 2.0;
    static constexpr double kRaiseHappiness = 0.2;
    static constexpr double kSmallRaiseHappiness = 0.1;
    static constexpr double kCutHappiness = 0.2;
    static constexpr double kPayHappinessPerUnit = 0.00025;
    static constexpr double kUnderpaidFactor = 4.0;  // below half the expectation
    static constexpr double kAboutToQuitBelow = 0.1;
    static constexpr double kLearningSpread = 0.005;
    // Skills a save may hold: below this (or not finite) they take their default.
    static constexpr double kLowestLoadedSkill = 0.1;

    // Fills the record as a new candidate of the type with this many months of experience.
    void generate_new_staff(IdRefs::STAFF_TYPES staff_type, int months);

    // The pay a member of this experience considers fair.
    static int expected_salary_for(int months);

    // The hired member's month: experience, age, skills, pay and mood. The notices go to `member_position`
    // (the unhappy one) and to the member's station (the quit one; the member's position when the station
    // is not listed). The chief zookeeper's record does not change.
    StaffMonthOutcome on_month_passed(engine::Vec2 member_position);
    IdRefs::STAFF_THOUGHTS generate_happiness_thought() const;

    // The save record: 22 keys, enums as their numbers.
    engine::Json to_dict() const;
    // Fills the record from a save record, each missing key taking its default and each bad value its
    // default with a log line. False (logged) when the type is none of ZOOKEEPER, ZOOKEEPER_UNIQUE and
    // SOCIAL_MEDIA: such an entry is not to be used.
    bool from_dict(const engine::Json& data, std::string_view context);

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

    // The five skills in their order: moving speed, energy, decision, task efficiency, task speed.
    std::array<double*, 5> skills();

  private:
    void generate_gender();
    void generate_colors();
    void generate_age();
    void generate_skills();
    void grow_skills();
    void react_to_pay(StaffMonthOutcome& outcome);
    void change_happiness(double amount) { set_current_happiness(current_happiness_ + amount); }
    void read_looks(const engine::Json& data, std::string_view context);
    void read_skills(const engine::Json& data, std::string_view context);

    int current_salary_ = 0;
    double current_happiness_ = 1.4;
};

}  // namespace zoo
