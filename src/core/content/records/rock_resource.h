#pragma once

#include <string>

#include "core/content/looks.h"
#include "core/content_record.h"

namespace zoo {

// A rock. Keyed by a plain integer id.
class rock_resource : public ContentRecord {
  public:
    int id = 0;
    std::string tr_name;
    RockLook look;
    double cost = 0.0;
    int sprite_x = 0;  // column of the rock in the rock sheet
};

}  // namespace zoo
