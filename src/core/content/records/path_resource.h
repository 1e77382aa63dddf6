#pragma once

#include <string>

#include "core/content/looks.h"
#include "core/content_record.h"

namespace zoo {

// A kind of path. Keyed by a plain integer id.
class path_resource : public ContentRecord {
  public:
    int id = 0;
    std::string tr_name;
    double cost = 0.0;  // per cell, shown on the menu; laying charges a flat price instead
    PathLook look;
    int atlas_y = 0;  // the row of the path layer this path draws (1 to 4)
};

}  // namespace zoo
