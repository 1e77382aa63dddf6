#pragma once

#include <string>
#include <vector>

#include "core/content/looks.h"
#include "core/content_record.h"
#include "core/id_refs.h"
#include "engine/vec2.h"

namespace zoo {

// One kind of building: eateries, restaurants, toilets, shops and staff stations.
class building_resource : public ContentRecord {
  public:
    std::string name;  // internal name: the record's name in its data file
    std::string tr_name;
    IdRefs::BUILDINGS id = IdRefs::BUILDINGS::ICE_CREAM_SHOP;
    BuildingLook look;
    IdRefs::BUILDING_MENU building_menu = IdRefs::BUILDING_MENU::EATERY;
    engine::Cell size{1, 1};  // footprint in cells
    double building_cost = 0.0;
    double base_maintenance = 0.0;  // monthly facility maintenance
    std::vector<IdRefs::DIRECTIONS> possible_directions{IdRefs::DIRECTIONS::E, IdRefs::DIRECTIONS::S};
    bool is_building_entereable = false;
    bool has_occupied_sprite = false;
    bool is_shop = false;
    IdRefs::BUILDING_TYPES building_type = IdRefs::BUILDING_TYPES::EATERY;
    IdRefs::PRODUCT_CATEGORIES product_category = IdRefs::PRODUCT_CATEGORIES::FOOD;
    IdRefs::PRODUCT_TYPES product_type = IdRefs::PRODUCT_TYPES::ICE_CREAM;
    std::vector<IdRefs::PRODUCTS> possible_products;  // each has a record in the catalogue
    int product_count = 1;                            // product slots
    std::vector<int> allowed_product_levels{1, 2, 3};
    std::vector<int> debug_array;
    std::string debug_str;
};

}  // namespace zoo
