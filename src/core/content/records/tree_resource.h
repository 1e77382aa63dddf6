#pragma once

#include <string>
#include <vector>

#include "core/content/looks.h"
#include "core/content_record.h"
#include "core/id_refs.h"

namespace zoo {

class tree_resource : public ContentRecord {
  public:
    std::string tr_name;
    std::string scientific_name;
    std::vector<IdRefs::BIOMES> biomes;
    double cost = 0.0;  // half is refunded on removal
    IdRefs::TREE_SPECIES id = IdRefs::TREE_SPECIES::ACACIA;
    int texture_x = 0;               // column of the tree in the tree sheet
    std::vector<int> possible_y{0};  // sheet rows a new tree draws from; never empty
    TreeLook look;
    double vegetation_weight = 0.0;  // share of its enclosure's vegetation coverage
};

}  // namespace zoo
