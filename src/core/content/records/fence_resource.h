#pragma once

#include <string>

#include "core/content/looks.h"
#include "core/content_record.h"
#include "core/id_refs.h"

namespace zoo {

// A fence type for enclosures.
class fence_resource : public ContentRecord {
  public:
    std::string tr_name;
    double segment_cost = 0.0;  // charged per newly fenced cell
    FenceLook look;
    int atlas_y = 0;      // plain piece row; the closed gate is atlas_y + 1, the open gate atlas_y + 2
    int fence_level = 0;  // strength, compared with a species' minimum_fence_level
    IdRefs::FENCE_TYPES id = IdRefs::FENCE_TYPES::SMALL;
};

}  // namespace zoo
