#pragma once

#include <string>

#include "core/id_refs.h"

namespace zoo {

// An animal that is not on the map: in the storage or offered in the animal shop.
class StoredAnimal {
  public:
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
    int animal_color_variation = 0;
    int months_of_life = 0;
    int months_in_zoo = 0;
    bool is_inside_shelter = false;
    bool is_egg = false;
    IdRefs::ANIMAL_SOURCES source = IdRefs::ANIMAL_SOURCES::NONE;
    double total_health = 1.0;
};

}  // namespace zoo
