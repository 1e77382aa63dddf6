#include "ui/shops/shop_texts.h"

#include <cmath>
#include <cstdio>

#include "services/helpers.h"

namespace zoo {

std::string price_text(double price) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", price);
    return text;
}

std::string stock_text(double current_stock, int max_stock) {
    return std::to_string(std::llround(current_stock)) + " / " + std::to_string(max_stock);
}

MarginText margin_text(double price, double stock_cost) {
    // To the cent, so that a price equal to the cost is not a hair below it.
    const double margin = std::round((price - stock_cost) * 100.0) / 100.0;
    if (margin >= 0.0) return {"$+" + Helpers::real_text(margin), true};
    return {"$-" + Helpers::real_text(-margin), false};
}

}  // namespace zoo
