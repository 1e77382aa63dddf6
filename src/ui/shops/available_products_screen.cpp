/*
 * Works out which products a building can still add, then shows each as a card with its money
 * texts. The shop screen passes the result of products_to_offer to the constructor, which looks
 * the ids up in the catalogue. A pressed card reports its id and then closes the screen.
 */
#include "ui/shops/available_products_screen.h"

#include <algorithm>

#include "buildings/building.h"
#include "core/content_manager.h"
#include "engine/log.h"
#include "services/helpers.h"
#include "services/research_manager.h"

namespace zoo {

std::vector<IdRefs::PRODUCTS> products_to_offer(const Building& building) {
    std::vector<IdRefs::PRODUCTS> ids;
    for (const IdRefs::PRODUCTS id : building.building_res->possible_products) {
        // Locked products are dropped before the log line, so an unlocked product is logged even
        // when it is already offered.
        if (!research_manager().unlocked_products.contains(id)) continue;
        engine::log_line("product unlocked: " + std::string(IdRefs::name_of(id)));
        if (!building.find_offer(id)) ids.push_back(id);
    }
    return ids;
}

AvailableProductsScreen::AvailableProductsScreen(std::vector<IdRefs::PRODUCTS> product_ids)
    : product_ids_(std::move(product_ids)) {
    for (const IdRefs::PRODUCTS id : product_ids_) {
        const product_resource* product = content_manager().products.find(id);
        // product_ids_ keeps the id that is skipped here, so it can be longer than cards_: two ids
        // with one unknown give one card.
        if (!product) continue;
        cards_.push_back({product, Helpers::money_text(product->stock_cost),
                          Helpers::money_text(product->base_sell_value),
                          Helpers::money_text(product->maintenance)});
    }
}

void AvailableProductsScreen::on_card_pressed(IdRefs::PRODUCTS id) {
    const bool listed =
        std::ranges::any_of(cards_, [id](const auto& card) { return card.product->id == id; });
    // The choice goes out before the close, because the shop screen drops its connections to this
    // screen when closed arrives. An id without a card only closes the screen.
    if (listed) product_selected.emit(id);
    closed.emit();
}

}  // namespace zoo
