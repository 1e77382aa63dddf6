#pragma once

#include <string>
#include <vector>

#include "animals/animal_fixture.h"
#include "buildings/building_manager.h"
#include "buildings/staff_station.h"
#include "core/content_manager.h"
#include "services/finance_manager.h"
#include "staff/staff_controller.h"
#include "staff/staff_manager.h"
#include "staff/staff_zookeeper.h"

namespace zoo::testing {

// Enclosures beside a path, stations to build and staff walking among them.
class StaffFixture : public AnimalFixture {
  protected:
    static constexpr double kBuildingMoney = 30000.0;

    StaffFixture() { finance_manager().add_money(kBuildingMoney, IdRefs::PAYMENT_ADD_TYPES::GRANT); }

    // A zookeeper station with its start cell on the (free) cell; its floor joins the paths.
    StaffStation& station_at(engine::Cell start, IdRefs::DIRECTIONS facing = IdRefs::DIRECTIONS::E,
                             IdRefs::BUILDINGS kind = IdRefs::BUILDINGS::ZOOKEEPER_STATION) {
        Building* built = buildings.build_building(&content_manager().administration.at(kind), start, facing);
        EXPECT_NE(built, nullptr) << "a free footprint at " << start.x << ", " << start.y;
        finish_work();
        peep_navigation->update_navigation_region();
        return *dynamic_cast<StaffStation*>(built);
    }

    // A hired member of the type with skills of 1 at the cell, its record otherwise a new candidate's.
    Staff& member_at(engine::Cell cell, IdRefs::STAFF_TYPES type = IdRefs::STAFF_TYPES::ZOOKEEPER,
                     int station_id = -1) {
        StaffData record = staff_manager().generate_random_staff(type);
        record.id = staff_manager().get_new_staff_id(type);
        record.station_id = station_id;
        for (double* skill : record.skills()) *skill = 1.0;
        return *staff_manager().spawn_staff(record, TileMapRef::cell_to_position(cell));
    }

    static StaffZooKeeper& keeper(const Staff& member) { return *member.zookeeper(); }

    BuildingManager buildings{*path_manager};
    StaffController controller{peep_navigation->navigation()};
};

}  // namespace zoo::testing
