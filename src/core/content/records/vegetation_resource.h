#pragma once

#include <string>

#include "core/content/looks.h"
#include "core/content_record.h"
#include "core/id_refs.h"

namespace zoo {

// A plant.
class vegetation_resource : public ContentRecord {
  public:
    std::string tr_name;
    VegetationLook look;
    double cost = 0.0;
    int atlas_x = 0;  // column of the plant in the plant sheet (three rows of looks)
    IdRefs::VEGETATION_SPECIES id = IdRefs::VEGETATION_SPECIES::SHORT_GRASS;
    double vegetation_weight = 0.0;
};

}  // namespace zoo
