/*
 * Registers which screen opens for a shop, for another building and for a shelter. Each building
 * entry pairs a function that accepts or refuses an element with one that makes the screen. The
 * makers keep references to the display and the confirmations, so both must outlive the templates.
 */
#include "ui/shops/shop_screen_templates.h"

#include <memory>

#include "buildings/building.h"
#include "buildings/staff_station.h"
#include "ui/shops/building_screen.h"
#include "ui/shops/shop_screen.h"
#include "world/shelters/shelter.h"

namespace zoo {

namespace {

// The building if it is one that sells (or, with `shop` false, one that does not), else null.
auto building_that_sells(bool shop) {
    return [shop](engine::Object& element) -> engine::Object* {
        auto* building = dynamic_cast<Building*>(&element);
        // A staff station is refused whatever its is_shop says, so neither building entry takes
        // it. For other buildings the flag decides, and exactly one of the two entries accepts.
        if (!building || building->is_shop != shop || dynamic_cast<StaffStation*>(building)) return nullptr;
        return building;
    };
}

}  // namespace

void add_shop_screens(PopupTemplates& templates, const DisplayManager& display,
                      ConfirmationHost& confirmations) {
    templates.detail_popup(DETAIL_POPUPS::SHOP) = {
        building_that_sells(true), [&display, &confirmations](engine::Object& shown) {
            // A reference cast throws on a wrong type instead of giving null; elements accepted by
            // the function above are Buildings, so it succeeds for them.
            auto& building = dynamic_cast<Building&>(shown);
            return std::make_unique<ShopScreen>(display, confirmations, building, building.building_res_id);
        }};
    templates.detail_popup(DETAIL_POPUPS::BUILDING) = {
        building_that_sells(false), [&display, &confirmations](engine::Object& shown) {
            return std::make_unique<BuildingScreen>(display, confirmations, dynamic_cast<Building&>(shown));
        }};
    templates.detail_popup(DETAIL_POPUPS::SHELTER) =
        detail_popup_of<Shelter>([&display, &confirmations](Shelter& shelter) {
            // The Shelter overload of the constructor is chosen here, which sets no maintenance
            // line.
            return std::make_unique<BuildingScreen>(display, confirmations, shelter);
        });
}

}  // namespace zoo
