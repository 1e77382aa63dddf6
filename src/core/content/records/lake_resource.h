#pragma once

#include <string>

#include "core/content/looks.h"
#include "core/content_record.h"
#include "core/id_refs.h"

namespace zoo {

// The lake card of the construction menu; choosing it selects the water tool.
class lake_resource : public ContentRecord {
  public:
    std::string tr_name;
    IdRefs::LAKES id = IdRefs::LAKES::SANDY_LAKE;
    LakeLook look;
};

}  // namespace zoo
