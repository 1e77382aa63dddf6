/*
 * Runs the screen of a selling building: it turns the building's offers into product rows, keeps
 * their figures current and passes the player's actions back to the building. Row events arrive
 * through connections made in build_product_tab, while the product screen's requests go through
 * its row first. refresh only updates existing rows; a change in the set of offers needs
 * build_product_tab. The building is reached by handle and can vanish between calls, so methods
 * that use it check it first. The two screens opened over this one are owned here and freed
 * through the game clock.
 */
#include "ui/shops/shop_screen.h"

#include <algorithm>
#include <cmath>

#include "buildings/building.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "services/game_manager.h"
#include "ui/confirmation_host.h"
#include "ui/popup_template.h"
#include "ui/shops/demolish_confirmation.h"

namespace zoo {

namespace {

// The product ids as "[1, 4]".
template <typename Ids>
std::string ids_text(const Ids& ids) {
    std::string text = "[";
    for (const auto id : ids) {
        // The text is longer than the opening bracket once an id is in it, so the comma comes
        // before each id but the first: "[", "[1", "[1, 4". No ids give "[]".
        if (text.size() > 1) text += ", ";
        text += std::to_string(static_cast<int>(id));
    }
    return text + "]";
}

}  // namespace

// The debug mode is read once here, so a later change does not show or hide the tab of an open
// screen. The tab is built in the body, when all members are ready, and its refresh fills the
// money lines before stats_updated first fires.
ShopScreen::ShopScreen(const DisplayManager& display, ConfirmationHost& confirmations,
                       Building& popup_data_element, IdRefs::BUILDINGS building_id)
    : display_(display),
      confirmations_(confirmations),
      building_(&popup_data_element),
      building_id_(building_id),
      title_(tr(popup_data_element.building_res->tr_name)),
      debug_tab_visible_(game_manager().is_debug_mode),
      stats_updated_(popup_data_element.stats_updated.connect([this] { refresh(); })) {
    build_product_tab();
}

void ShopScreen::apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) {
    grid_columns_ = orientation == IdRefs::SCREEN_ORIENTATIONS::PORTRAIT ? 1 : 2;
    minimum_size_ = popup_minimum_size(display_, orientation);
}

Building* ShopScreen::building() const { return building_.get(); }

bool ShopScreen::close_if_gone() {
    if (building()) return false;
    // A caller may ask every frame; closed_ keeps popup_closed from being raised again.
    if (!closed_) on_close_pressed();
    closed_ = true;
    return true;
}

ProductRow* ShopScreen::product_row(IdRefs::PRODUCTS id) const {
    // Rows are matched by product id, not position, and an id without a row gives null.
    const auto row = std::ranges::find_if(product_elements_, [id](const auto& r) { return r->id() == id; });
    return row == product_elements_.end() ? nullptr : row->get();
}

// Replaces all rows with new ones made from the building's current offers. Pointers from
// product_row do not survive this call, and a price button held on an old row is no longer held on
// the new one.
void ShopScreen::build_product_tab() {
    // The product screen reads its figures from a row and its connections hold that row's address,
    // so it is closed before the rows are cleared.
    close_product_screen();
    row_connections_.clear();
    product_elements_.clear();
    const Building* shown = building();
    if (!shown) return;
    for (const ProductOffer& offer : shown->available_products()) {
        // Each row has its own allocation, so its address stays the same when the vector grows.
        // The product screen depends on that.
        ProductRow& row = *product_elements_.emplace_back(std::make_unique<ProductRow>(offer));
        row_connections_.push_back(row.price_changed.connect(
            [this](IdRefs::PRODUCTS id, double price) { on_price_changed(id, price); }));
        row_connections_.push_back(row.replenish_stock.connect([this](IdRefs::PRODUCTS id) {
            if (Building* b = building()) b->replenish_item_stock(id);
        }));
        row_connections_.push_back(
            row.remove_product.connect([this](IdRefs::PRODUCTS id) { ask_to_remove_product(id); }));
        row_connections_.push_back(row.auto_replenish.connect(
            [this](IdRefs::PRODUCTS id, bool flag) { on_auto_replenish(id, flag); }));
        row_connections_.push_back(
            row.details_pressed.connect([this](IdRefs::PRODUCTS id) { open_product_screen(id); }));
    }
    const int offers = static_cast<int>(shown->available_products().size());
    // Four slots with three offers leave one empty slot. More offers than slots give 0, not a
    // negative count.
    empty_slot_count_ = std::max(0, shown->building_res->product_count - offers);
    // The row constructor does not take the product's statistics, so the new rows get them here.
    refresh();
}

void ShopScreen::refresh() {
    const Building* shown = building();
    // With the building gone the last figures stay as they are until the screen closes.
    if (!shown) return;
    const MoneyPeriods& earned = shown->shop_earning_data();
    const MoneyPeriods& spent = shown->shop_expenditure_data();
    money_lines_ = {MoneyLine{earned.previous_month, spent.previous_month},
                    MoneyLine{earned.current_month, spent.current_month},
                    MoneyLine{earned.lifetime, spent.lifetime}};
    for (const auto& row : product_elements_) {
        const ProductOffer* offer = shown->find_offer(row->id());
        if (!offer) continue;  // removed: the rows are built again next
        const auto stats = shown->shop_product_data().find(row->id());
        // A product with no entry in the sales data yet gets default statistics rather than those
        // left from an earlier refresh.
        row->refresh(*offer, stats == shown->shop_product_data().end() ? ProductStats{} : stats->second);
    }
}

void ShopScreen::on_price_changed(IdRefs::PRODUCTS id, double new_price) {
    Building* shown = building();
    if (!shown) return;
    // To the nearest tenth: the steps of 0.1 add up with a binary error.
    shown->update_product_price(id, std::round(new_price * 10.0) / 10.0);
    // Copies the offer's price back into the row, so the next step starts from the building's
    // value and not from the row's own sum.
    refresh();
}

void ShopScreen::ask_to_remove_product(IdRefs::PRODUCTS id) {
    Building* shown = building();
    if (!shown) return;
    // The question can outlast both the screen and the building, so the callback holds handles
    // instead of this or a plain pointer.
    const engine::Handle<ShopScreen> screen(this);
    const engine::Handle<Building> target(shown);
    confirmations_.open({[screen, target](const ConfirmationData& data) {
                             // The id travels as an integer in the confirmation's data and is cast
                             // back here; -1 stands in when the key is absent.
                             const auto removed = static_cast<IdRefs::PRODUCTS>(data.value("id", -1));
                             // The removal comes first because the rebuild reads the offers that
                             // remain. It does not depend on the screen: if that has closed, the
                             // product is still removed and only the rebuild is left out.
                             if (Building* b = target.get()) b->remove_product(removed);
                             if (ShopScreen* open = screen.get()) open->build_product_tab();
                         },
                         tr("POPUP_CONFIRM_PRODUCT_REMOVAL"), ConfirmationData{{"id", static_cast<int>(id)}},
                         engine::Handle<engine::Object>(shown)});
}

void ShopScreen::on_auto_replenish(IdRefs::PRODUCTS id, bool flag) {
    if (Building* shown = building()) shown->toggle_auto_restock(id, flag);
    build_product_tab();
}

void ShopScreen::open_product_screen(IdRefs::PRODUCTS id) {
    ProductRow* row = product_row(id);
    // An unknown id returns before the close below, so a product screen already open stays open.
    if (!row) return;
    close_product_screen();
    product_screen_ = std::make_unique<ProductScreen>(*row);
    // The product screen has no product id in its events. Passing them through the row's handlers
    // adds it, and the request then takes the same path as a press on the row itself.
    product_screen_connections_.push_back(
        product_screen_->replenish_product.connect([row] { row->on_replenish_pressed(); }));
    product_screen_connections_.push_back(
        product_screen_->remove_product.connect([row] { row->on_remove_pressed(); }));
    product_screen_connections_.push_back(
        product_screen_->auto_replenish.connect([row](bool flag) { row->on_auto_replenish_toggled(flag); }));
    product_screen_connections_.push_back(
        product_screen_->closed.connect([this] { close_product_screen(); }));
}

// Its events may still be running: it goes at the end of the step.
void ShopScreen::close_product_screen() {
    product_screen_connections_.clear();
    // Moving the pointer out empties product_screen_ at once, so a second close does nothing and a
    // new screen can be opened in the same step.
    if (product_screen_) game_clock().defer_free(std::move(product_screen_));
}

void ShopScreen::on_add_product_pressed() {
    const Building* shown = building();
    if (!shown) return;
    // A second press replaces the open list with a new one, worked out from what is unlocked and
    // offered at that moment.
    close_available_products_screen();
    available_products_screen_ = std::make_unique<AvailableProductsScreen>(products_to_offer(*shown));
    available_products_connections_.push_back(available_products_screen_->product_selected.connect(
        [this](IdRefs::PRODUCTS id) { on_product_selected(id); }));
    available_products_connections_.push_back(
        available_products_screen_->closed.connect([this] { close_available_products_screen(); }));
}

void ShopScreen::close_available_products_screen() {
    available_products_connections_.clear();
    // The close arrives from an event of this very screen, so it must live until its handler has
    // returned.
    if (available_products_screen_) game_clock().defer_free(std::move(available_products_screen_));
}

void ShopScreen::on_product_selected(IdRefs::PRODUCTS id) {
    Building* shown = building();
    const product_resource* product = content_manager().products.find(id);
    // Both are looked up again on selection, since the building may have gone after the list was
    // opened.
    if (!shown || !product) return;
    shown->add_product(*product);
    // The new offer needs a row and takes up a slot, which refresh alone would not show. The list
    // of products is left open here; its own closed event follows the selection.
    build_product_tab();
}

void ShopScreen::on_close_pressed() const { signal_bus().popup_closed.emit(); }

void ShopScreen::on_delete_pressed() {
    Building* shown = building();
    if (!shown) return;
    ask_to_demolish(
        confirmations_, *shown, [](engine::Object& b) { static_cast<Building&>(b).remove_building(); },
        *this);
}

std::vector<std::string> ShopScreen::debug_lines() const {
    const Building* shown = building();
    if (!shown) return {};
    const building_resource& record = *shown->building_res;
    std::vector<IdRefs::PRODUCTS> offered;
    // Offers hold product pointers, so their ids are collected first to give ids_text a plain
    // list.
    for (const ProductOffer& offer : shown->available_products()) offered.push_back(offer.product->id);
    std::vector<IdRefs::PRODUCTS> catalogue;
    for (const product_resource& product : content_manager().products) catalogue.push_back(product.id);
    std::vector<std::string> lines = {
        "available product ids: " + ids_text(offered),
        "record: " + record.name + " (" + std::string(IdRefs::name_of(record.id)) + ")",
        "res possible products: " + ids_text(record.possible_products),
        "res type: " + std::to_string(static_cast<int>(record.building_type)),
        "res product types: " + std::to_string(static_cast<int>(record.product_category)),
        "content manager product keys: " + ids_text(catalogue),
        "DEBUG ARRAY: " + ids_text(record.debug_array),
        "DEBUG STR: " + record.debug_str,
    };
    // The translated names follow the eight fixed lines in catalogue order, so five products make
    // thirteen lines.
    for (const product_resource& product : content_manager().products) lines.push_back(tr(product.tr_name));
    return lines;
}

}  // namespace zoo
