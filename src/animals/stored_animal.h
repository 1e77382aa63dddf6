#pragma once

#include <string>

#include "core/id_refs.h"
#include "engine/json.h"

namespace zoo {

class ContentManager;
class animal_resource;

// An animal that is not on the map: in the storage or offered in the animal shop.
class StoredAnimal {
  public:
    // What a new record starts with, where the caller gives nothing else.
    static constexpr double kNewAnimalNeeds = 95.0;

    // The saved form, 22 keys; also the state from which a world animal is made.
    engine::Json get_saved_data() const;

    // Fills the record from a saved form. The species is the record at "animal_res" (a data-file path)
    // when the key is there, else "species_id". A required key that is missing or does not fit takes its
    // start value; reals are truncated in whole-number fields; numbers out of range are brought into it;
    // a colour variation outside 1 .. the species' count + 1 becomes 1: each with a log line naming
    // `context`. False, with a log line, when the species has no record in `catalogue`: the caller skips
    // the entry.
    [[nodiscard]] bool restore_save_data(const engine::Json& data, const ContentManager& catalogue,
                                         std::string_view context);

    // Fills a new record: `species`, or else "species_id", and the keys of `data` (the saved form's), with
    // the defaults of a new animal for the absent ones: needs 95, a random gender, health 1.0, colour
    // variation 1, all else zero or false. "id" is required.
    void create_new_animal(const engine::Json& data, const animal_resource* species = nullptr);

    int id = 0;
    std::string animal_name;
    double x_pos = 0.0;
    double y_pos = 0.0;
    IdRefs::ANIMAL_SPECIES species_id = IdRefs::ANIMAL_SPECIES::CAPYBARA;
    double needs_rest = 70.0;
    double needs_hunger = 70.0;
    double needs_play = 70.0;
    IdRefs::ANIMAL_GENDERS animal_gender = IdRefs::ANIMAL_GENDERS::FEMALE;
    bool is_animal_pregnant = false;
    int months_pregnant = 0;
    bool is_looking_for_mate = false;
    bool is_infant = false;
    bool is_elderly = false;
    int animal_color_variation = 1;
    int months_of_life = 0;
    int months_in_zoo = 0;
    bool is_inside_shelter = false;
    bool is_egg = false;
    IdRefs::ANIMAL_SOURCES source = IdRefs::ANIMAL_SOURCES::NONE;
    double total_health = 1.0;
    int months_as_egg = 0;  // monthly steps spent as an egg
};

}  // namespace zoo
