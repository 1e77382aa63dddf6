/*
 * Moves an animal record to and from its JSON form through one table, `kSavedFields`, whose rows
 * each tie a key to a member. `get_saved_data` walks the table to write, and `read_fields` walks
 * it to fill a record for both `restore_save_data` and `create_new_animal`, with `field_value`
 * checking type and range. Both start from a blank record, so nothing of the old animal survives.
 * A value that does not fit is logged and its field left alone, while a saved form that is no
 * object or names no known species makes the restore return false.
 */
#include "animals/stored_animal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/content/records/animal_resource.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "engine/log.h"
#include "engine/random.h"

namespace zoo {

namespace {

using IdRefs::ANIMAL_GENDERS;
using IdRefs::ANIMAL_SOURCES;
using IdRefs::ANIMAL_SPECIES;

// A pointer to a data member names a field without an instance; it is applied to a record later.
template <typename T>
using Member = T StoredAnimal::*;

constexpr double kNoLimit = std::numeric_limits<double>::infinity();
// The limits of int held as doubles, so a number can be clamped before its cast; casting a double
// beyond them is undefined behaviour.
constexpr double kLeastInteger = std::numeric_limits<int>::min();
constexpr double kMostInteger = std::numeric_limits<int>::max();

// One key of the saved form and the field it fills. Numbers outside [lowest, highest] are brought into it.
struct SavedField {
    std::string_view key;
    // The alternative held tells `std::visit` the field's type, so a field of another type needs
    // an alternative here and a branch in `field_value` that can read it.
    std::variant<Member<int>, Member<double>, Member<bool>, Member<std::string>, Member<ANIMAL_SPECIES>,
                 Member<ANIMAL_GENDERS>, Member<ANIMAL_SOURCES>>
        member;
    // Decides only whether a missing key is logged; the restore goes on either way.
    bool required = false;  // by restore_save_data
    double lowest = -kNoLimit;
    double highest = kNoLimit;
};

constexpr std::string_view kSpeciesPathKey = "animal_res";
constexpr std::string_view kSpeciesIdKey = "species_id";
constexpr std::string_view kNewAnimalContext = "new animal";

// In the order of the saved form.
constexpr std::array kSavedFields{
    SavedField{"id", &StoredAnimal::id, true, 0.0, kMostInteger},
    SavedField{"x_pos", &StoredAnimal::x_pos, true},
    SavedField{"y_pos", &StoredAnimal::y_pos, true},
    SavedField{kSpeciesIdKey, &StoredAnimal::species_id},  // by saved_species in a saved form
    SavedField{"needs_rest", &StoredAnimal::needs_rest, true, 0.0, 100.0},
    SavedField{"needs_hunger", &StoredAnimal::needs_hunger, true, 0.0, 100.0},
    SavedField{"needs_play", &StoredAnimal::needs_play, true, 0.0, 100.0},
    SavedField{"animal_gender", &StoredAnimal::animal_gender, true},
    SavedField{"is_animal_pregnant", &StoredAnimal::is_animal_pregnant, true},
    SavedField{"months_pregnant", &StoredAnimal::months_pregnant, true, 0.0, kMostInteger},
    SavedField{"is_looking_for_mate", &StoredAnimal::is_looking_for_mate, true},
    SavedField{"is_infant", &StoredAnimal::is_infant, true},
    SavedField{"is_elderly", &StoredAnimal::is_elderly},
    SavedField{"animal_color_variation", &StoredAnimal::animal_color_variation, true},
    SavedField{"months_of_life", &StoredAnimal::months_of_life, true, 0.0, kMostInteger},
    SavedField{"months_in_zoo", &StoredAnimal::months_in_zoo, true, 0.0, kMostInteger},
    SavedField{"is_inside_shelter", &StoredAnimal::is_inside_shelter, true},
    SavedField{"source", &StoredAnimal::source},
    SavedField{"animal_name", &StoredAnimal::animal_name},
    SavedField{"is_egg", &StoredAnimal::is_egg},
    SavedField{"total_health", &StoredAnimal::total_health, false, 0.0, 1.0},
    SavedField{"months_as_egg", &StoredAnimal::months_as_egg, false, 0.0, kMostInteger},
};
// The array takes its size from its rows, so adding or removing one stops the build until this
// count follows.
static_assert(kSavedFields.size() == 22);
// Taken by position for `saved_species`; the assertion below stops the build if a new row shifts
// it.
constexpr const SavedField& kSpeciesField = kSavedFields[3];
static_assert(kSpeciesField.key == kSpeciesIdKey);

void log_field(std::string_view context, std::string_view key, std::string_view problem) {
    engine::log_line(std::string(context) + ": field \"" + std::string(key) + "\" " + std::string(problem));
}

// A number brought into [lowest, highest], with a log line when it was outside.
double within_range(double number, double lowest, double highest, std::string_view key,
                    std::string_view context) {
    // For a need bounded by 0 and 100, 130 becomes 100 with a log line, while 100 itself passes
    // silently.
    const double kept = std::clamp(number, lowest, highest);
    if (kept != number) log_field(context, key, "out of range, taking " + std::to_string(kept));
    return kept;
}

// The stored value as the field's type, or none (with a log line) when it does not fit.
template <typename T>
std::optional<T> field_value(const engine::Json& value, const SavedField& field, std::string_view context) {
    std::optional<T> read;
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        read = engine::json_as<T>(value);
    } else if (const std::optional<double> number = engine::to_real(value)) {
        if constexpr (std::is_enum_v<T>) {
            // Enum numbers are refused rather than clamped, since the nearest member would mean
            // something else. With two members, 1.7 is cut to 1 and accepted, while 2 is refused.
            const double member = std::trunc(*number);
            if (member >= 0 && member < engine::EnumCount<T>::value) read = static_cast<T>(member);
        } else if constexpr (std::is_same_v<T, int>) {
            // The fraction goes first, so 3.9 reads as 3. Taking the tighter of the field's bounds
            // and those of int keeps the cast defined for rows without bounds, such as the colour
            // variation.
            read = static_cast<int>(within_range(std::trunc(*number), std::max(field.lowest, kLeastInteger),
                                                 std::min(field.highest, kMostInteger), field.key, context));
        } else {
            read = within_range(*number, field.lowest, field.highest, field.key, context);
        }
    }
    if (!read)
        log_field(context, field.key, "does not fit: " + engine::json_preview(value) + ", left as it was");
    return read;
}

// What the saved forms of restore_save_data and create_new_animal hold.
enum class FORMS { SAVED, NEW };

// Fills the fields that `data` holds; a required one of a saved form that it lacks is logged and keeps its
// value. A saved form's species is read by saved_species.
void read_fields(StoredAnimal& animal, const engine::Json& data, FORMS form, std::string_view context) {
    for (const SavedField& field : kSavedFields) {
        // Left to `saved_species`, which gives `animal_res` precedence; a new form has no such
        // step and reads the id here.
        if (form == FORMS::SAVED && field.key == kSpeciesIdKey) continue;
        const auto value = data.find(field.key);
        if (value == data.end()) {
            if (form == FORMS::SAVED && field.required)
                log_field(context, field.key, "missing, taking its start value");
            continue;
        }
        // T comes from the member pointer in the row, so the value is read as the very type of the
        // field it goes to. An empty result leaves the field at the value the caller set.
        std::visit(
            [&]<typename T>(Member<T> member) {
                if (std::optional<T> read = field_value<T>(*value, field, context)) animal.*member = *read;
            },
            field.member);
    }
}

// The species of a saved form: the record at "animal_res", else the one of "species_id"; null when
// neither names a record of the catalogue.
const animal_resource* saved_species(const engine::Json& data, const ContentManager& catalogue,
                                     std::string_view context) {
    // Once this key is present it alone decides: a path that finds no record gives null, and
    // `species_id` is not tried.
    if (const auto path = data.find(kSpeciesPathKey); path != data.end()) {
        const std::optional<std::string> text = engine::to_string(*path);
        const animal_resource* species = text ? catalogue.find_by_path<animal_resource>(*text) : nullptr;
        if (!species)
            engine::log_line(std::string(context) + ": no species at " + engine::json_preview(*path));
        return species;
    }
    const auto id = data.find(kSpeciesIdKey);
    if (id == data.end()) {
        log_field(context, kSpeciesIdKey, "missing and no \"animal_res\"");
        return nullptr;
    }
    const std::optional<ANIMAL_SPECIES> species = field_value<ANIMAL_SPECIES>(*id, kSpeciesField, context);
    return species ? catalogue.animals.find(*species, context) : nullptr;
}

// The albino variation is the species' count + 1; anything else outside 1 .. count becomes 1.
void keep_color_variation_of(StoredAnimal& animal, const animal_resource& species, std::string_view context) {
    // A species with 3 variations allows 1 to 4, where 4 is the albino; 0 or 5 becomes 1.
    const int highest = species.possible_sprite_variations + 1;
    if (animal.animal_color_variation >= 1 && animal.animal_color_variation <= highest) return;
    log_field(context, "animal_color_variation",
              std::to_string(animal.animal_color_variation) + " outside 1.." + std::to_string(highest) +
                  ", taking 1");
    animal.animal_color_variation = 1;
}

}  // namespace

// The species goes out as `species_id` and not as `animal_res`, so a form written here is restored
// through the id branch of `saved_species`.
engine::Json StoredAnimal::get_saved_data() const {
    engine::Json data = engine::Json::object();
    for (const SavedField& field : kSavedFields) {
        std::visit(
            [&]<typename T>(Member<T> member) {
                // Enums are written as integers, which `field_value` turns back into members.
                if constexpr (std::is_enum_v<T>) {
                    data[field.key] = static_cast<int>(this->*member);
                } else {
                    data[field.key] = this->*member;
                }
            },
            field.member);
    }
    return data;
}

bool StoredAnimal::restore_save_data(const engine::Json& data, const ContentManager& catalogue,
                                     std::string_view context) {
    *this = StoredAnimal{};
    // The record is already blank here, so a refusal leaves a blank animal and not the previous
    // one.
    if (!data.is_object()) {
        engine::log_line(std::string(context) + ": skipping " + engine::json_preview(data) +
                         ", not an animal");
        return false;
    }
    read_fields(*this, data, FORMS::SAVED, context);
    const animal_resource* species = saved_species(data, catalogue, context);
    // The other fields are filled by now, so after this false the record holds the saved values
    // but still has its starting species.
    if (!species) return false;
    species_id = species->id;
    // Needs both earlier steps: the variation read from the data and the species that sets its
    // upper bound.
    keep_color_variation_of(*this, *species, context);
    return true;
}

void StoredAnimal::create_new_animal(const engine::Json& data, const animal_resource* species) {
    *this = StoredAnimal{};
    // Set ahead of `read_fields`, so these are only defaults and a need given in the data replaces
    // them.
    needs_rest = kNewAnimalNeeds;
    needs_hunger = kNewAnimalNeeds;
    needs_play = kNewAnimalNeeds;
    // Drawn only when the key is missing. A gender that is present but does not fit is not drawn
    // again; it keeps its start value.
    if (!data.contains("animal_gender")) animal_gender = static_cast<ANIMAL_GENDERS>(rng().randi_range(0, 1));
    // `read_fields` says nothing about missing keys of a new form, so the id is reported here.
    if (!data.contains("id")) log_field(kNewAnimalContext, "id", "missing, taking 0");
    read_fields(*this, data, FORMS::NEW, kNewAnimalContext);
    // Comes last so that a given species wins over a `species_id` in the data; with null, the id
    // read from the data stands.
    if (species) species_id = species->id;
}

}  // namespace zoo
