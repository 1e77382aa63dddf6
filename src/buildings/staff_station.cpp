/*
 * Charges a staff station's base maintenance to the zoo's money each time a month passes.
 */
#include "buildings/staff_station.h"

#include "services/finance_manager.h"

namespace zoo {

void StaffStation::on_month_pass() {
    finance_manager().remove_money(building_res->base_maintenance,
                                   IdRefs::PAYMENT_REMOVE_TYPES::FACILITY_MAINTENANCE);
}

}  // namespace zoo
