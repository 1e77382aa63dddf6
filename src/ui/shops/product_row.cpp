/*
 * Keeps one offer's displayed values and turns button presses into events, with a timer that
 * repeats price steps while a button is held. A step changes the row's own price first and then
 * reports it; the shop screen writes it to the building and calls refresh.
 */
#include "ui/shops/product_row.h"

#include <algorithm>
#include <cmath>

#include "services/helpers.h"

namespace zoo {

ProductRow::ProductRow(const ProductOffer& offer)
    : product_(offer.product),
      auto_restock_(offer.auto_restock),
      price_(offer.current_price),
      current_stock_(offer.current_stock) {}

void ProductRow::refresh(const ProductOffer& offer, const ProductStats& product_data) {
    // Raises no price_changed, so a listener may call refresh without starting a loop.
    price_ = offer.current_price;
    auto_restock_ = offer.auto_restock;
    current_stock_ = offer.current_stock;
    product_data_ = product_data;
}

std::string ProductRow::maintenance_text() const { return Helpers::money_text(product_->maintenance); }

std::string ProductRow::sold_text() const {
    return std::to_string(std::llround(product_data_.previous_month.sell_count));
}

void ProductRow::on_price_button_down(int direction) {
    held_direction_ = direction > 0 ? 1 : -1;
    held_seconds_ = 0.0;
    step_price(held_direction_);
}

void ProductRow::advance(double seconds) {
    if (held_direction_ == 0) return;
    held_seconds_ += seconds;
    // One long frame can owe several steps: 0.5 seconds from zero gives two and carries 0.1 over.
    // The direction is tested again each time because a listener may release the button.
    while (held_direction_ != 0 && held_seconds_ >= kRepeatSeconds) {
        held_seconds_ -= kRepeatSeconds;
        step_price(held_direction_);
    }
}

void ProductRow::step_price(int direction) {
    price_ = std::clamp(price_ + direction * kPriceStep, 0.0, kMaxPrice);
    price_changed.emit(id(), price_);
}

}  // namespace zoo
