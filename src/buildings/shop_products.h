#pragma once

#include <map>

#include "core/content/records/product_resource.h"
#include "core/id_refs.h"

namespace zoo {

// A product a shop offers: its price, the units left and whether it restocks by itself.
struct ProductOffer {
    const product_resource* product = nullptr;  // never null
    double current_price = 0.0;
    int current_stock = 0;
    bool auto_restock = true;
};

// One product's figures over one period.
struct ProductPeriod {
    double value = 0.0;  // sales money
    double sell_count = 0.0;
    double stock_expenditure = 0.0;
    double maintenance_expenditure = 0.0;

    bool operator==(const ProductPeriod&) const = default;
};

// A figure kept for the month gone, this month and the building's whole life.
template <typename Figure>
struct ThreePeriods {
    Figure previous_month{};
    Figure current_month{};
    Figure lifetime{};

    // The month turns: this month becomes the month gone and starts again at zero.
    void roll() {
        previous_month = current_month;
        current_month = Figure{};
    }
    bool operator==(const ThreePeriods&) const = default;
};

using ProductStats = ThreePeriods<ProductPeriod>;
using MoneyPeriods = ThreePeriods<double>;
using ProductStatsMap = std::map<IdRefs::PRODUCTS, ProductStats>;

}  // namespace zoo
