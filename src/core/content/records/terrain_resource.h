#pragma once

#include <string>

#include "core/content/looks.h"
#include "core/content_record.h"
#include "core/id_refs.h"
#include "engine/vec2.h"

namespace zoo {

// A ground terrain or a paint overlay terrain.
class terrain_resource : public ContentRecord {
  public:
    std::string tr_name;
    double cost = 0.0;  // shown on the menu; painting charges a flat price instead
    TerrainLook look;
    engine::Cell atlas{0, 0};  // only the row (y) is used: the terrain's row in the ground or paint tiles
    IdRefs::TERRAIN_TYPES id = IdRefs::TERRAIN_TYPES::GRASS;
    bool is_decoration = false;  // a paint overlay, chosen with the paint tool
};

}  // namespace zoo
