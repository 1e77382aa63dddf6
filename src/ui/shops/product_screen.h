#pragma once

#include <array>
#include <string>

#include "buildings/shop_products.h"
#include "core/content/records/product_resource.h"
#include "engine/object.h"
#include "engine/signal.h"

namespace zoo {

class ProductRow;

// The details of one offer, opened over the shop screen from its product row: what the product costs
// to keep and to stock, and for the month gone, this month and its whole life the units sold, the
// revenue, the expenditures and the total, read live from its row. Its buttons raise events that the
// row passes on with the product's id. The shop screen owns it and frees it when it closes.
class ProductScreen : public engine::Object {
  public:
    // One period's figures.
    struct Figures {
        double units_sold = 0.0;
        double revenue = 0.0;
        double expenditures = 0.0;  // maintenance and stock
        double total() const { return revenue - expenditures; }
    };

    // The check box starts at the offer's restock flag.
    explicit ProductScreen(const ProductRow& row);

    const product_resource& product() const { return *product_; }
    const std::string& name_key() const { return product_->tr_name; }
    // Plain number texts.
    std::string maintenance_text() const;
    std::string stock_cost_text() const;
    // The month gone, this month and lifetime.
    std::array<Figures, 3> figures() const;
    bool auto_replenish_checked() const { return auto_replenish_checked_; }

    void on_close_pressed() { closed.emit(); }
    void on_remove_pressed();
    void on_replenish_pressed() { replenish_product.emit(); }
    void on_auto_replenish_toggled(bool flag);

    engine::Signal<> replenish_product;
    engine::Signal<> remove_product;
    engine::Signal<bool> auto_replenish;
    // It asks its owner to free it.
    engine::Signal<> closed;

  private:
    const ProductRow& row_;
    const product_resource* product_;
    bool auto_replenish_checked_;
};

}  // namespace zoo
