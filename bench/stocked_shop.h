#pragma once

#include <cstddef>

#include "buildings/building.h"
#include "core/content_manager.h"

namespace bench {

// Offers the first products that the building's slots take, as a player opening a shop does.
inline void stock_first_products(zoo::Building& building) {
    const zoo::building_resource& record = *building.building_res;
    const auto& products = record.possible_products;
    for (std::size_t slot = 0;
         slot < products.size() && slot < static_cast<std::size_t>(record.product_count); ++slot)
        building.add_product(*zoo::content_manager().products.find(products[slot]));
}

}  // namespace bench
