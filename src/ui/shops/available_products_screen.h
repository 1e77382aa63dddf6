#pragma once

#include <string>
#include <vector>

#include "core/content/records/product_resource.h"
#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/signal.h"

namespace zoo {

class Building;

// The products `building` may offer now: those of its record's possible products that are unlocked and
// not yet offered, in the record's order. Each unlocked one is written to the log.
std::vector<IdRefs::PRODUCTS> products_to_offer(const Building& building);

// One product the player may add: its picture, name and level, and what it costs to stock, sells for
// and costs to keep, as money texts.
struct AvailableProductCard {
    const product_resource* product;
    std::string stock_cost_text;
    std::string sell_price_text;
    std::string maintenance_text;
};

// The choice of a product for an empty slot, opened over the shop screen. Choosing a card raises
// `product_selected` with its id and closes the screen; so does its close button, without a choice. The
// shop screen owns it and frees it when it closes.
class AvailableProductsScreen : public engine::Object {
  public:
    // Ids the catalogue does not hold get no card.
    explicit AvailableProductsScreen(std::vector<IdRefs::PRODUCTS> product_ids);

    const std::vector<IdRefs::PRODUCTS>& product_ids() const { return product_ids_; }
    const std::vector<AvailableProductCard>& cards() const { return cards_; }

    void on_card_pressed(IdRefs::PRODUCTS id);
    void on_close_pressed() { closed.emit(); }

    engine::Signal<IdRefs::PRODUCTS> product_selected;
    engine::Signal<> closed;

  private:
    std::vector<IdRefs::PRODUCTS> product_ids_;
    std::vector<AvailableProductCard> cards_;
};

}  // namespace zoo
