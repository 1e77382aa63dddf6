#pragma once

#include <string>

#include "buildings/shop_products.h"
#include "core/content/records/product_resource.h"
#include "core/id_refs.h"
#include "engine/signal.h"
#include "ui/shops/shop_texts.h"

namespace zoo {

// One offer of the shop screen's products tab: the product's name, picture, level and costs, taken when
// the row is made, and its price, stock and statistics, refreshed from the building. Its buttons raise
// events with the product's id; the shop screen acts on them. Holding the plus or minus button steps the
// price at once and then every kRepeatSeconds while it stays down.
class ProductRow {
  public:
    static constexpr double kPriceStep = 0.1;
    static constexpr double kRepeatSeconds = 0.2;
    static constexpr double kMaxPrice = 50.0;

    explicit ProductRow(const ProductOffer& offer);
    ProductRow(const ProductRow&) = delete;
    ProductRow& operator=(const ProductRow&) = delete;

    // The offer's price, stock and restock flag and the product's figures now.
    void refresh(const ProductOffer& offer, const ProductStats& product_data);

    const product_resource& product() const { return *product_; }
    IdRefs::PRODUCTS id() const { return product_->id; }
    const std::string& name_key() const { return product_->tr_name; }
    int product_level() const { return product_->product_level; }
    bool auto_restock() const { return auto_restock_; }
    double price() const { return price_; }
    const ProductStats& product_data() const { return product_data_; }

    std::string price_text() const { return zoo::price_text(price_); }
    std::string stock_text() const { return zoo::stock_text(current_stock_, product_->max_stock); }
    std::string maintenance_text() const;
    // The units sold in the month gone, whole.
    std::string sold_text() const;
    MarginText margin_text() const { return zoo::margin_text(price_, product_->stock_cost); }

    // The plus (+1) or minus (-1) button goes down: one step at once.
    void on_price_button_down(int direction);
    void on_price_button_up() { held_direction_ = 0; }
    // Real time passes while the button may be held: a step for every kRepeatSeconds of it.
    void advance(double seconds);
    bool price_button_held() const { return held_direction_ != 0; }

    void on_replenish_pressed() { replenish_stock.emit(id()); }
    void on_remove_pressed() { remove_product.emit(id()); }
    void on_auto_replenish_toggled(bool flag) { auto_replenish.emit(id(), flag); }
    void on_details_pressed() { details_pressed.emit(id()); }

    engine::Signal<IdRefs::PRODUCTS, double> price_changed;
    engine::Signal<IdRefs::PRODUCTS> replenish_stock;
    engine::Signal<IdRefs::PRODUCTS> remove_product;
    engine::Signal<IdRefs::PRODUCTS, bool> auto_replenish;
    // Opens the product screen for this row.
    engine::Signal<IdRefs::PRODUCTS> details_pressed;

  private:
    void step_price(int direction);

    const product_resource* product_;
    bool auto_restock_;
    double price_;
    int current_stock_;
    ProductStats product_data_;
    int held_direction_ = 0;
    double held_seconds_ = 0.0;
};

}  // namespace zoo
