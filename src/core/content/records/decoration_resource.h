#pragma once

#include <string>
#include <vector>

#include "core/content/looks.h"
#include "core/content_record.h"
#include "core/id_refs.h"
#include "engine/vec2.h"

namespace zoo {

class decoration_resource : public ContentRecord {
  public:
    std::string tr_name;
    DecorationLook look;
    IdRefs::DECORATIONS id = IdRefs::DECORATIONS::DEER_STATUE;
    double cost = 0.0;
    engine::Cell size{1, 1};  // footprint of the placement preview; the decoration takes one cell
    std::vector<IdRefs::DIRECTIONS> possible_directions{IdRefs::DIRECTIONS::E, IdRefs::DIRECTIONS::S};
};

}  // namespace zoo
