#pragma once

#include <string>
#include <vector>

#include "core/content/looks.h"
#include "core/content/records/terrain_resource.h"
#include "core/content/records/tree_resource.h"
#include "core/content/records/vegetation_resource.h"
#include "core/content_record.h"
#include "core/id_refs.h"

namespace zoo {

// A world-map region: its species, what a run may unlock, the start map of a zoo founded there, and the
// search board's weights.
class expedition_resource : public ContentRecord {
  public:
    IdRefs::EXPEDITIONS id = IdRefs::EXPEDITIONS::ARABIAN_DESERT;
    std::string tr_name;
    std::vector<IdRefs::ANIMAL_SPECIES> possible_animals;  // the first is the region's lead species
    std::string tr_description;
    double cost = 0.0;
    IconLook look;
    int playable_tile_0_weight = 10;
    int playable_tile_1_weight = 6;
    int playable_tile_2_weight = 2;
    int blocker_count = 6;
    int blocker_0_weight = 6;
    int blocker_1_weight = 1;
    bool has_island_outline = false;
    std::vector<const ContentRecord*> possible_unlocks;  // trees and products count, other kinds are ignored
    std::vector<const tree_resource*> starting_trees;
    std::vector<const vegetation_resource*> starting_vegetation;
    const terrain_resource* main_terrain = nullptr;
    const terrain_resource* secondary_terrain = nullptr;
};

}  // namespace zoo
