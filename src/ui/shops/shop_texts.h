#pragma once

#include <string>

namespace zoo {

// The figures of the shop screens as they are written.

// "$2.40": a dollar sign and the price with two decimals.
std::string price_text(double price);
// "37 / 50": the units left and the most the product holds, both whole.
std::string stock_text(double current_stock, int max_stock);

// What a unit earns above its stock cost: "$+0.6" at 0 or more (shown green), "$-0.5" below (red).
struct MarginText {
    std::string text;
    bool positive = true;
};
MarginText margin_text(double price, double stock_cost);

}  // namespace zoo
