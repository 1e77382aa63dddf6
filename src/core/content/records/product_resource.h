#pragma once

#include <string>

#include "core/content/looks.h"
#include "core/content_record.h"
#include "core/id_refs.h"

namespace zoo {

class product_resource : public ContentRecord {
  public:
    IdRefs::PRODUCTS id = IdRefs::PRODUCTS::ICE_CREAM_CONE;
    IdRefs::PRODUCT_CATEGORIES category = IdRefs::PRODUCT_CATEGORIES::FOOD;
    IdRefs::PRODUCT_TYPES type = IdRefs::PRODUCT_TYPES::ICE_CREAM;
    std::string tr_name;
    ProductLook look;
    double base_sell_value = 0.0;  // the starting sale price
    double perceived_value = 0.0;  // what guests think it is worth
    int product_level = 1;         // quality, 1 to 3
    double stock_cost = 0.0;       // price of one unit of stock
    int max_stock = 0;             // stock after a restock
    double maintenance = 0.0;      // monthly, while offered
};

}  // namespace zoo
