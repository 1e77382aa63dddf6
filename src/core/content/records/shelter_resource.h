#pragma once

#include <string>
#include <vector>

#include "core/content/looks.h"
#include "core/content_record.h"
#include "core/id_refs.h"
#include "engine/vec2.h"

namespace zoo {

// A shelter that stands inside an enclosure.
class shelter_resource : public ContentRecord {
  public:
    std::string tr_name;
    ShelterLook look;
    IdRefs::SHELTERS id = IdRefs::SHELTERS::WOODEN_SMALL;
    engine::Cell size{1, 1};  // footprint in cells
    int z_offset = 0;
    int interior_z_index_delta = 0;
    bool is_entereable = false;
    std::vector<IdRefs::DIRECTIONS> possible_directions;  // never empty
    IdRefs::SHELTER_LEVELS shelter_level = IdRefs::SHELTER_LEVELS::GROUND_SHELTER;
    int cost = 1000;
};

}  // namespace zoo
