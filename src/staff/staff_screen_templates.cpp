/*
 * Registers one builder for each of the two staff detail popups; each builder makes a new screen
 * for the element it is given and hands it over as a unique pointer.
 */
#include "staff/staff_screen_templates.h"

#include <memory>

#include "buildings/staff_station.h"
#include "staff/staff.h"
#include "staff/staff_screen.h"
#include "staff/staff_station_screen.h"

namespace zoo {

void add_staff_screens(PopupTemplates& templates) {
    templates.detail_popup(DETAIL_POPUPS::STAFF) =
        detail_popup_of<Staff>([](Staff& member) { return std::make_unique<StaffScreen>(member); });
    templates.detail_popup(DETAIL_POPUPS::STAFF_STATION) = detail_popup_of<StaffStation>(
        [](StaffStation& station) { return std::make_unique<StaffStationScreen>(station); });
}

}  // namespace zoo
