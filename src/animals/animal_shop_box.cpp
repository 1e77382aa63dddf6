/*
 * Runs the animal shop on copies of the storage manager's offers, rebuilt as cards whenever the
 * manager announces a new stock. A purchase is paid through the finance manager, then the live
 * offer is found by the card's id and handed to the storage manager. That move does not announce a
 * new stock, so the card stays and shows as bought.
 */
#include "animals/animal_shop_box.h"

#include "animals/animal_storage_manager.h"
#include "core/content/records/animal_resource.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "services/finance_manager.h"
#include "services/helpers.h"
#include "ui/popup_template.h"

namespace zoo {

AnimalShopBox::AnimalShopBox(const DisplayManager& display) : display_(display) {
    // The signal comes only with a renewal, so the stock already there needs the direct call
    // below.
    stock_renewed_ = animal_storage_manager().store_animals_updated.connect([this] { build_cards(); });
    build_cards();
}

void AnimalShopBox::apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) {
    columns_ = orientation == IdRefs::SCREEN_ORIENTATIONS::PORTRAIT ? 1 : 2;
    minimum_size_ = popup_minimum_size(display_, orientation);
}

void AnimalShopBox::on_close_pressed() const { signal_bus().popup_closed.emit(); }

bool AnimalShopBox::can_buy(std::size_t card) const {
    const Card& shown = cards_.at(card);
    return !shown.bought && finance_manager().is_amount_available(shown.species->cost);
}

void AnimalShopBox::on_buy_pressed(std::size_t card) {
    if (!can_buy(card)) return;
    Card& shown = cards_.at(card);
    shown.bought = true;
    finance_manager().remove_money(shown.species->cost, IdRefs::PAYMENT_REMOVE_TYPES::ANIMAL_STORE);
    // The card keeps its own copy; the offer itself goes into storage.
    for (const auto& [species, offered] : animal_storage_manager().available_animals_in_store()) {
        for (const auto& record : offered) {
            if (record->id != shown.record.id) continue;
            // The purchase erases the record from the list this loop walks, so the loop must end
            // at once; its iterators are no longer valid.
            animal_storage_manager().on_animal_bought(*record);
            return;
        }
    }
}

std::string AnimalShopBox::time_left_text() {
    return Helpers::format_seconds_to_clock(animal_storage_manager().get_renew_store_time_left());
}

void AnimalShopBox::build_cards() {
    cards_.clear();
    for (const auto& [species_id, records] : animal_storage_manager().available_animals_in_store()) {
        const animal_resource* species = content_manager().animals.find(species_id);
        // Without a species there is no cost to show; skipping it keeps `species` non-null on each
        // card.
        if (!species) continue;
        for (const auto& record : records) cards_.push_back({*record, species});
    }
}

}  // namespace zoo
