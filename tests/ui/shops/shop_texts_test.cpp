/*
 * Checks how shop screens write money and stock, using plain function calls and no game fixture.
 * Margins carry a sign and a colour flag, prices two decimals, stock none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/shops/shop_texts.h"

namespace zoo {
namespace {

TEST(ShopTexts, MarginsShowTheirSignAndColour) {
    struct Case {
        double price;
        double stock_cost;
        const char* text;
        bool positive;
    };
    // 0.1 + 0.2 is slightly more than 0.3 in a double, so the third margin is a tiny negative
    // number; it must still read as a positive zero. A second decimal appears only when needed, as
    // in 1.75.
    for (const Case& c : std::vector<Case>{{1.0, 1.5, "$-0.5", false},
                                           {2.4, 2.4, "$+0.0", true},
                                           {0.3, 0.1 + 0.2, "$+0.0", true},
                                           {3.0, 1.25, "$+1.75", true},
                                           {0.0, 0.8, "$-0.8", false}}) {
        const MarginText margin = margin_text(c.price, c.stock_cost);
        EXPECT_EQ(margin.text, c.text) << c.price << " - " << c.stock_cost;
        EXPECT_EQ(margin.positive, c.positive) << c.price << " - " << c.stock_cost;
    }
}

TEST(ShopTexts, PricesHaveTwoDecimalsAndStockNone) {
    EXPECT_EQ(price_text(2.4), "$2.40");
    // The rounding error of a computed price must not show.
    EXPECT_EQ(price_text(2.4000000000000004), "$2.40");
    EXPECT_EQ(price_text(50.0), "$50.00");
    EXPECT_EQ(price_text(0.0), "$0.00");
    EXPECT_EQ(stock_text(37.0, 50), "37 / 50");
    EXPECT_EQ(stock_text(0.0, 30), "0 / 30");
}

}  // namespace
}  // namespace zoo
