#pragma once

#include <string>
#include <vector>

#include "core/content/looks.h"
#include "core/content_record.h"
#include "core/enum_map.h"
#include "core/id_refs.h"

namespace zoo {

// One animal species: identity, price, looks, behaviour, breeding and what it needs of an enclosure.
class animal_resource : public ContentRecord {
  public:
    // Animal settings
    std::string tr_name;
    IdRefs::ANIMAL_SPECIES id = IdRefs::ANIMAL_SPECIES::CAPYBARA;
    IdRefs::ANIMAL_RARITIES rarity = IdRefs::ANIMAL_RARITIES::COMMON;
    double cost = 0.0;
    AnimalLook look;  // adult and cub sprite sheets, icon and thumbnail
    IdRefs::FEED_TYPES feed = IdRefs::FEED_TYPES::MEAT;
    IdRefs::DROPPING_SIZES dropping_size = IdRefs::DROPPING_SIZES::SMALL;
    std::string tr_curiosity;
    bool is_egg_layer = false;
    double shadow_scale = 1.0;
    int sprite_y_offset = 0;
    double animation_speed_scale = 0.0;  // the two-frame period is 1 - 0.5 x this, in seconds

    // Animal behaviour
    double base_speed = 0.0;  // pixels per second
    double run_speed = 0.0;
    bool can_swim = false;
    double target_reach = 0.0;  // pixels from a target that count as there; 0 keeps the walkers' own
    int animal_rating = 0;
    int months_of_pregnancy = 5;
    int percentage_of_will_to_mate = 20;
    int months_to_adulthood = 12;
    int months_of_expected_lifetime = 120;

    // Animal preferences
    EnumMap<IdRefs::TERRAIN_TYPES, double> terrain_preference;  // percent of the cells that satisfies fully
    std::vector<IdRefs::TERRAIN_TYPES> terrain_dislike;
    bool needs_water = false;
    int minimum_habitat_size = 0;
    int minimum_cells_per_animal = 0;
    double minimum_vegetation_coverage = 0.0;
    double maximum_vegetation_coverage = 0.0;
    int minimum_herd_size = 0;
    IdRefs::TREE_SPECIES favorite_tree = IdRefs::TREE_SPECIES::ACACIA;
    IdRefs::BIOMES biome = IdRefs::BIOMES::SAVANNA;
    bool needs_shelter = false;
    int minimum_shelter_level = 0;
    int minimum_fence_level = 0;

    // Visual settings
    int possible_sprite_variations = 1;
    bool separate_gender_sprites = false;
    bool can_be_albino = false;
};

}  // namespace zoo
