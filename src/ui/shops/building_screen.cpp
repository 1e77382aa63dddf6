/*
 * Shows a title and an optional maintenance line for a building that sells nothing or for a
 * shelter, and lets the player close it or ask for demolition. Both public constructors go through
 * the private one, which takes the element as a plain Object together with the function that
 * demolishes it. The later methods therefore need not know which kind they hold, but they must
 * check the handle, since the element can go while the screen is open.
 */
#include "ui/shops/building_screen.h"

#include "buildings/building.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/translator.h"
#include "services/helpers.h"
#include "ui/popup_template.h"
#include "ui/shops/demolish_confirmation.h"
#include "world/shelters/shelter.h"

namespace zoo {

BuildingScreen::BuildingScreen(const DisplayManager& display, ConfirmationHost& confirmations,
                               engine::Object& element, std::function<void(engine::Object&)> demolish)
    : display_(display), confirmations_(confirmations), element_(&element), demolish_(std::move(demolish)) {}

BuildingScreen::BuildingScreen(const DisplayManager& display, ConfirmationHost& confirmations,
                               Building& popup_data_element)
    : BuildingScreen(display, confirmations, popup_data_element,
                     [](engine::Object& b) { static_cast<Building&>(b).remove_building(); }) {
    const building_resource& record = *popup_data_element.building_res;
    title_ = tr(record.tr_name);
    // At 0 or below the text stays empty, which the view takes as hidden.
    if (record.base_maintenance > 0.0) {
        const std::string maintenance[] = {Helpers::money_text(record.base_maintenance)};
        maintenance_text_ = engine::format(tr("UI_BUILDING_MAINTENANCE"), maintenance);
    }
}

BuildingScreen::BuildingScreen(const DisplayManager& display, ConfirmationHost& confirmations,
                               Shelter& popup_data_element)
    : BuildingScreen(display, confirmations, popup_data_element,
                     [](engine::Object& s) { static_cast<Shelter&>(s).remove_building(); }) {
    title_ = tr(popup_data_element.shelter_res().tr_name);
}

void BuildingScreen::apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS orientation) {
    portrait_ = orientation == IdRefs::SCREEN_ORIENTATIONS::PORTRAIT;
    minimum_size_ = popup_minimum_size(display_, orientation);
}

bool BuildingScreen::close_if_gone() {
    if (popup_data_element()) return false;
    // closed_ lets repeated calls raise popup_closed once, while each of them still returns true.
    if (!closed_) on_close_pressed();
    closed_ = true;
    return true;
}

void BuildingScreen::on_close_pressed() const { signal_bus().popup_closed.emit(); }

void BuildingScreen::on_delete_pressed() {
    // Once the element has gone there is nothing to ask about, so the press does nothing.
    if (engine::Object* shown = popup_data_element())
        ask_to_demolish(confirmations_, *shown, demolish_, *this);
}

}  // namespace zoo
