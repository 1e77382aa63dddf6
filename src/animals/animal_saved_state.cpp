/*
 * Converts an animal to and from its JSON entry in a save or in storage. Reading is forgiving:
 * each field falls back to a start value on its own, so one bad entry does not lose the animal.
 * The helpers differ in what they log: a missing required key is reported, a missing optional key
 * is not, and a bad value is reported in both cases. The keys written by get_saved_data must match
 * those in read_saved_state, apart from id, position and species, which are not read here.
 */
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "animals/animal.h"
#include "core/engine_services.h"
#include "engine/json.h"
#include "engine/log.h"

namespace zoo {
namespace {

constexpr std::string_view kContext = "save: animal";

// A key that the state may leave out: absent gives `fallback` quietly, a bad value with a log line.
template <typename T>
T read_optional(const engine::Json& state, std::string_view key, T fallback) {
    // A state that is not an object counts as one with the key missing.
    if (!state.is_object() || !state.contains(key)) return fallback;
    return engine::read_or<T>(state, key, fallback, kContext);
}

// Numbers come back as reals: an integer field takes the whole part.
std::optional<int> whole_part(const engine::Json& value) {
    const std::optional<double> number = engine::to_real(value);
    if (!number) return std::nullopt;
    // Cuts towards zero: 3.9 gives 3 and -3.9 gives -3.
    const double whole = std::trunc(*number);
    // Tested while still a double, because converting a value that does not fit into an int is
    // undefined.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(whole);
}

// `required` decides just whether a missing key is logged. A value that is present but unusable is
// logged either way, and the fallback is returned in each case.
int read_whole(const engine::Json& state, std::string_view key, int fallback, bool required) {
    if (!state.is_object() || !state.contains(key)) {
        if (required)
            engine::log_line(std::string(kContext) + ": no \"" + std::string(key) +
                             "\", using its start value");
        return fallback;
    }
    if (const std::optional<int> whole = whole_part(state[std::string(key)])) return *whole;
    engine::log_line(std::string(kContext) + ": \"" + std::string(key) +
                     "\" is not a number, using its start value");
    return fallback;
}

// Expects enumerators numbered from 0 without gaps: for an enum of 3 members, 0 to 2 are accepted,
// while 3 and -1 give the fallback. A missing key yields the fallback's own number, which passes
// the range test.
template <engine::CountedEnum E>
E read_member(const engine::Json& state, std::string_view key, E fallback, bool required) {
    const int number = read_whole(state, key, static_cast<int>(fallback), required);
    if (number >= 0 && number < engine::EnumCount<E>::value) return static_cast<E>(number);
    engine::log_line(std::string(kContext) + ": \"" + std::string(key) +
                     "\" is out of range, using its start value");
    return fallback;
}

}  // namespace

// The species, the health object and the id must be set before this runs: the colour range and the
// default name come from the species, the name also uses the id, and health is restored in place.
void Animal::read_saved_state(const engine::Json& state) {
    const auto required_real = [&state](std::string_view key, double fallback) {
        return engine::read_or<double>(state, key, fallback, kContext);
    };
    const auto required_flag = [&state](std::string_view key) {
        return engine::read_or<bool>(state, key, false, kContext);
    };
    animal_gender = read_member(state, "animal_gender", IdRefs::ANIMAL_GENDERS::FEMALE, true);
    // The needs fall back to the values the animal already holds, and go through their setters
    // like any other change.
    set_needs_rest(required_real("needs_rest", needs_rest_));
    set_needs_hunger(required_real("needs_hunger", needs_hunger_));
    set_needs_play(required_real("needs_play", needs_play_));
    is_animal_pregnant = required_flag("is_animal_pregnant");
    months_pregnant = read_whole(state, "months_pregnant", 0, true);
    is_looking_for_mate = required_flag("is_looking_for_mate");
    is_infant = required_flag("is_infant");

    // From here on nearly every key may be missing without a log line, each with a default that
    // describes an ordinary living animal.
    is_egg = read_optional(state, "is_egg", false);
    months_as_egg = read_whole(state, "months_as_egg", 0, false);
    is_albino = read_optional(state, "is_albino", false);
    animal_color_variation = read_whole(state, "animal_color_variation", 1, false);
    // Variations are numbered from 1 and there is one more than the species' count: a count of 3
    // allows 1 to 4. Anything outside is replaced by 1, so later code can rely on the range.
    const int variations = animal_res_->possible_sprite_variations + 1;
    if (animal_color_variation < 1 || animal_color_variation > variations) {
        engine::log_line(std::string(kContext) + ": colour variation " +
                         std::to_string(animal_color_variation) + " is not one of 1.." +
                         std::to_string(variations) + ", using 1");
        animal_color_variation = 1;
    }
    months_of_life = read_whole(state, "months_of_life", kSavedMonthsOfLife, false);
    months_in_zoo = read_whole(state, "months_in_zoo", 0, false);
    is_dead = read_optional(state, "is_dead", false);
    reason_of_death = read_member(state, "reason_of_death", IdRefs::CAUSE_OF_DEATH::OLD_AGE, false);
    months_dead = read_whole(state, "months_dead", 0, false);
    is_inside_shelter_ = read_optional(state, "is_inside_shelter", false);
    source = read_member(state, "source", IdRefs::ANIMAL_SOURCES::NONE, false);
    // The default is the translated species name followed directly by the id, so id 12 gives a
    // name ending in "12". It is built even when the state has a name.
    animal_name = read_optional(state, "animal_name", tr(animal_res_->tr_name) + std::to_string(id));
    // The three values are restored together; without them the animal starts with health 1.0 and
    // no damage.
    health_->restore(read_optional(state, "total_health", 1.0),
                     read_optional(state, "damage_from_companionship", 0.0),
                     read_optional(state, "damage_from_habitat", 0.0));
}

// Appended field by field: the keys are new by construction, so the ordered map need not search for each.
engine::Json Animal::get_saved_data() const {
    // Matches the number of fields appended below, so the storage is allocated once. A wrong
    // number would cost a reallocation or some room, not data.
    constexpr std::size_t kSavedFields = 27;
    engine::Json entry = engine::Json::object();
    // Appending to the underlying container skips the check for duplicates, so a key listed twice
    // below would end up in the entry twice.
    auto& fields = entry.get_ref<engine::Json::object_t&>();
    fields.reserve(kSavedFields);
    fields.emplace_back("id", id);
    // The cached position is written, not the live one, so code that moves an animal must refresh
    // the cache for a save to show it.
    fields.emplace_back("x_pos", cached_global_position_x);
    fields.emplace_back("y_pos", cached_global_position_y);
    // The species is stored by its resource path, not by its contents.
    fields.emplace_back("animal_res", animal_res_->path);
    fields.emplace_back("needs_rest", needs_rest_);
    fields.emplace_back("needs_hunger", needs_hunger_);
    fields.emplace_back("needs_play", needs_play_);
    // Enums are saved as their numbers and read back by read_member, so reordering the members
    // would change the meaning of existing saves.
    fields.emplace_back("animal_gender", static_cast<int>(animal_gender));
    fields.emplace_back("is_animal_pregnant", is_animal_pregnant);
    fields.emplace_back("months_pregnant", months_pregnant);
    fields.emplace_back("is_looking_for_mate", is_looking_for_mate);
    fields.emplace_back("is_infant", is_infant);
    fields.emplace_back("is_albino", is_albino);
    fields.emplace_back("is_dead", is_dead);
    fields.emplace_back("reason_of_death", static_cast<int>(reason_of_death));
    fields.emplace_back("months_dead", months_dead);
    fields.emplace_back("animal_color_variation", animal_color_variation);
    fields.emplace_back("months_of_life", months_of_life);
    fields.emplace_back("months_in_zoo", months_in_zoo);
    fields.emplace_back("is_inside_shelter", is_inside_shelter_);
    fields.emplace_back("source", static_cast<int>(source));
    fields.emplace_back("animal_name", animal_name);
    fields.emplace_back("is_egg", is_egg);
    fields.emplace_back("months_as_egg", months_as_egg);
    // Total health and the two damage parts are written separately, because restore takes all
    // three.
    fields.emplace_back("total_health", health_->total_health());
    fields.emplace_back("damage_from_companionship", health_->damage_from_companionship());
    fields.emplace_back("damage_from_habitat", health_->damage_from_habitat());
    return entry;
}

}  // namespace zoo
