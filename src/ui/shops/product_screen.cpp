/*
 * Presents one product's costs and its figures over three periods, and reports the player's
 * requests as events. Figures come from the row at each call, so the row must outlive their use;
 * costs come from the product record.
 */
#include "ui/shops/product_screen.h"

#include "services/helpers.h"
#include "ui/shops/product_row.h"

namespace zoo {

namespace {

ProductScreen::Figures figures_of(const ProductPeriod& period) {
    // Stock of 30 and maintenance of 20 make expenditures of 50; with revenue of 80 the total is
    // 30.
    return {period.sell_count, period.value, period.maintenance_expenditure + period.stock_expenditure};
}

}  // namespace

ProductScreen::ProductScreen(const ProductRow& row)
    : row_(row), product_(&row.product()), auto_replenish_checked_(row.auto_restock()) {}

std::string ProductScreen::maintenance_text() const { return Helpers::real_text(product_->maintenance); }

std::string ProductScreen::stock_cost_text() const { return Helpers::real_text(product_->stock_cost); }

std::array<ProductScreen::Figures, 3> ProductScreen::figures() const {
    const ProductStats& stats = row_.product_data();
    return {figures_of(stats.previous_month), figures_of(stats.current_month), figures_of(stats.lifetime)};
}

void ProductScreen::on_remove_pressed() {
    // The request must precede closed, whose handler in the shop screen drops the connection that
    // carries it to the row.
    remove_product.emit();
    closed.emit();
}

void ProductScreen::on_auto_replenish_toggled(bool flag) {
    // The box keeps its own state, as the row's flag is read only in the constructor.
    auto_replenish_checked_ = flag;
    auto_replenish.emit(flag);
}

}  // namespace zoo
