/*
 * Writes a staff record to a JSON object and reads it back. Loading settles the type first, then
 * fills the fields through small readers that swap a missing or bad value for a default. Some
 * defaults come from fields read just before, so the order of the reads in from_dict matters. The
 * context text passed down through the readers opens their log lines, so a bad value can be traced
 * to its record.
 */
#include <cmath>
#include <optional>
#include <string>

#include "core/color_refs.h"
#include "core/engine_services.h"
#include "engine/log.h"
#include "engine/random.h"
#include "services/helpers.h"
#include "staff/staff_data.h"
#include "staff/staff_manager.h"

namespace zoo {

namespace {

using IdRefs::GENDERS;
using IdRefs::STAFF_TYPES;

// These defaults belong to loading and can differ from the initial values in the class: a new
// record starts with a happiness of 1.4, while a loaded one without the key gets 1.0.
constexpr double kDefaultSkill = 1.0;
constexpr double kDefaultLearningRate = 0.05;
constexpr double kDefaultHappiness = 1.0;
constexpr int kDefaultExpectedSalary = 1200;
constexpr int kDefaultStationId = -1;
// The range from which a missing age is drawn. Its lower end also stands in for an age that is
// present but not a number.
constexpr int kYoungestLoadedAge = 20;
constexpr int kOldestLoadedAge = 40;

// A number of the record: absent gives nothing quietly, present and not a finite number is logged.
std::optional<double> read_number(const engine::Json& data, std::string_view key, std::string_view context) {
    // Absent and unreadable both return nothing, so callers need one fallback for the two cases;
    // the log line is what tells them apart.
    const auto found = data.find(key);
    if (found == data.end()) return std::nullopt;
    const std::optional<double> value = engine::to_real(*found);
    if (!value)
        engine::log_line(std::string(context) + ": " + std::string(key) + " is not a number, " +
                         engine::json_preview(*found) + " takes its default");
    return value;
}

// Whole-number fields arrive as reals and are cut.
int read_whole(const engine::Json& data, std::string_view key, int fallback, std::string_view context) {
    // The clamp comes before the cast because converting a real outside the range of int is
    // undefined behaviour. A saved 3e12 becomes 1000000000; 7.9 becomes 7 and -7.9 becomes -7.
    constexpr double kLargest = 1e9;
    const std::optional<double> value = read_number(data, key, context);
    if (!value) return fallback;
    return static_cast<int>(std::trunc(std::clamp(*value, -kLargest, kLargest)));
}

// The types a loaded record may have. Another value of the enum makes from_dict refuse the record,
// so a new staff type has to be added here before its saves load.
bool is_listed_type(STAFF_TYPES type) {
    return type == STAFF_TYPES::ZOOKEEPER || type == STAFF_TYPES::ZOOKEEPER_UNIQUE ||
           type == STAFF_TYPES::SOCIAL_MEDIA;
}

// Pictures exist for these two values, while the gender field itself may hold another one.
bool is_picture_gender(GENDERS gender) { return gender == GENDERS::MALE || gender == GENDERS::FEMALE; }

// A gender member from the record, or none (logged when the value is there but names no member).
std::optional<GENDERS> read_gender(const engine::Json& data, std::string_view key, std::string_view context) {
    if (!data.contains(key)) return std::nullopt;
    const std::optional<GENDERS> gender = engine::to_enum<GENDERS>(data[key]);
    if (!gender)
        engine::log_line(std::string(context) + ": " + std::string(key) + " " +
                         engine::json_preview(data[key]) + " is no gender, it takes its default");
    return gender;
}

// An index into the colour list, or 0 (logged) when it points outside it.
int read_color_index(const engine::Json& data, std::string_view key, std::size_t list_size,
                     std::string_view context) {
    // An absent key arrives as 0 and passes quietly when the list has entries. With a list of 6
    // colours, 0 to 5 are kept, while 6 or -1 is logged and becomes 0.
    const int index = read_whole(data, key, 0, context);
    if (index >= 0 && static_cast<std::size_t>(index) < list_size) return index;
    engine::log_line(std::string(context) + ": " + std::string(key) + " " + std::to_string(index) +
                     " is off its colour list, it takes 0");
    return 0;
}

}  // namespace

// The keys must match the ones from_dict reads. Since the enums are stored as numbers, renumbering
// their members would change the meaning of existing saves.
engine::Json StaffData::to_dict() const {
    return {{"id", id},
            {"type", static_cast<int>(type)},
            {"station_id", station_id},
            {"personal_name", personal_name},
            {"gender", static_cast<int>(gender)},
            {"gender_icon", static_cast<int>(gender_icon)},
            {"hired_year", hired_year},
            {"months_of_experience", months_of_experience},
            {"current_salary", current_salary_},
            {"expected_salary", expected_salary},
            {"last_salary_payment", last_salary_payment},
            {"age", age},
            {"current_happiness", current_happiness_},
            {"birthday_month", birthday_month},
            {"skill_moving_speed", skill_moving_speed},
            {"skill_energy", skill_energy},
            {"skill_decision", skill_decision},
            {"skill_task_efficiency", skill_task_efficiency},
            {"skill_task_speed", skill_task_speed},
            {"hair_color_index", hair_color_index},
            {"skin_color_index", skin_color_index},
            {"monthly_learning_rate", monthly_learning_rate}};
}

bool StaffData::from_dict(const engine::Json& data, std::string_view context) {
    if (!data.is_object()) {
        engine::log_line(std::string(context) + " is not an object, skipped");
        return false;
    }
    // A record without a type counts as a zookeeper. One with an unreadable or unlisted type is
    // refused before any field is written, so the object keeps its earlier contents when this
    // returns false.
    const std::optional<STAFF_TYPES> saved_type =
        data.contains("type") ? engine::to_enum<STAFF_TYPES>(data["type"]) : STAFF_TYPES::ZOOKEEPER;
    if (!saved_type || !is_listed_type(*saved_type)) {
        engine::log_line(std::string(context) + ": type " +
                         engine::json_preview(data.value("type", engine::Json())) +
                         " is no staff kind of the zoo, skipped");
        return false;
    }
    type = *saved_type;
    id = read_whole(data, "id", 0, context);
    station_id = read_whole(data, "station_id", kDefaultStationId, context);
    // The argument of value_or is evaluated first, so a random gender is drawn even when the
    // record holds one; this advances the random sequence by that draw.
    gender = read_gender(data, "gender", context).value_or(random_picture_gender());
    const std::optional<GENDERS> icon = read_gender(data, "gender_icon", context);
    // The icon must be a picture gender. A missing or unsuitable one follows the member's gender,
    // so MALE without an icon gives MALE; a gender without a picture gets a random icon.
    if (icon && is_picture_gender(*icon)) {
        gender_icon = *icon;
    } else {
        gender_icon = is_picture_gender(gender) ? gender : random_picture_gender();
    }
    // The gender must be set by now, because a missing name, or one that is not text, is generated
    // to match it.
    const auto name = data.find("personal_name");
    personal_name = name != data.end() && name->is_string() ? name->get<std::string>()
                                                            : Helpers::generate_personal_name(gender);
    hired_year = read_whole(data, "hired_year", 0, context);
    // Negative experience is raised to 0.
    months_of_experience = std::max(0, read_whole(data, "months_of_experience", 0, context));
    // The setter clamps the salary to 0..10000. It must run before the next line, where the
    // clamped salary is the default for the last payment.
    set_current_salary(read_whole(data, "current_salary", StaffManager::base_zookeeper_salary, context));
    last_salary_payment = read_whole(data, "last_salary_payment", current_salary_, context);
    // A missing age is drawn from 20 to 40, but an age that is not a number takes the fixed 20.
    // The birthday month works alike, with a draw from 1 to 12 and a fixed 1.
    age = data.contains("age") ? read_whole(data, "age", kYoungestLoadedAge, context)
                               : rng().randi_range(kYoungestLoadedAge, kOldestLoadedAge);
    birthday_month = data.contains("birthday_month") ? read_whole(data, "birthday_month", 1, context)
                                                     : rng().randi_range(1, 12);
    expected_salary = read_whole(data, "expected_salary", kDefaultExpectedSalary, context);
    // The setter limits the value to 0..2, so a saved 3.5 loads as 2.
    set_current_happiness(read_number(data, "current_happiness", context).value_or(kDefaultHappiness));
    read_looks(data, context);
    read_skills(data, context);
    return true;
}

void StaffData::read_looks(const engine::Json& data, std::string_view context) {
    // The bounds are the present sizes of the colour lists, so shortening a list sends saved
    // indices past its new end to 0.
    hair_color_index = read_color_index(data, "hair_color_index", color_refs().hair_colors.size(), context);
    skin_color_index = read_color_index(data, "skin_color_index", color_refs().skin_colors.size(), context);
}

void StaffData::read_skills(const engine::Json& data, std::string_view context) {
    // The order must match the one of skills(), since key i fills field i. Swapping two keys would
    // load the values into the wrong skills.
    constexpr std::array<std::string_view, 5> kSkillKeys = {
        "skill_moving_speed", "skill_energy", "skill_decision", "skill_task_efficiency", "skill_task_speed"};
    const std::array<double*, 5> fields = skills();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A missing skill becomes 1.0 quietly. A saved 0.05 is logged and becomes 1.0 too, while
        // exactly 0.1 is kept.
        const std::optional<double> value = read_number(data, kSkillKeys[i], context);
        if (value && *value < kLowestLoadedSkill)
            engine::log_line(std::string(context) + ": " + std::string(kSkillKeys[i]) + " " +
                             std::to_string(*value) + " is below " + std::to_string(kLowestLoadedSkill) +
                             ", it takes its default");
        *fields[i] = value && *value >= kLowestLoadedSkill ? *value : kDefaultSkill;
    }
    // The lowest skill value is not applied here: the default rate of 0.05 is itself below that
    // 0.1.
    monthly_learning_rate =
        read_number(data, "monthly_learning_rate", context).value_or(kDefaultLearningRate);
}

}  // namespace zoo
