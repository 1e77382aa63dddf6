/*
 * Checks a staff building placed in a test zoo: which of its cells staff enter by, what it costs
 * each month, and how it reacts to a tap and to peeps. Each test puts stations beside a row of
 * cells laid by the fixture, drives a shared service such as the clock or the signal bus, and
 * reads the outcome back from the station or from another service.
 */
#include "buildings/staff_station.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/grid_directions.h"
#include "core/signal_bus.h"
#include "services/effects.h"
#include "services/finance_manager.h"
#include "services/time_manager.h"
#include "staff/staff_fixture.h"

namespace zoo {
namespace {

using IdRefs::DIRECTIONS;

class StaffStationTest : public testing::StaffFixture {
  protected:
    StaffStationTest() { lay(testing::rect_cells({-4, 0}, {12, 0}), 1); }

    // The lookup gives a null pointer while nothing is booked under this heading, which counts as
    // 0.
    static double maintenance_paid() {
        const double* paid = finance_manager().current_month_stats().expenditures.find(
            IdRefs::PAYMENT_REMOVE_TYPES::FACILITY_MAINTENANCE);
        return paid ? *paid : 0.0;
    }
};

TEST_F(StaffStationTest, StaffEnterOnTheSideTheStationFaces) {
    int built = 0;
    for (const DIRECTIONS facing : {DIRECTIONS::E, DIRECTIONS::S, DIRECTIONS::W, DIRECTIONS::N}) {
        SCOPED_TRACE(static_cast<int>(facing));
        // The stations stand at x = 2, 5, 8 and 11, one for each facing, so all four share one
        // zoo.
        const StaffStation& station = station_at({2 + 3 * built++, -1}, facing);
        ASSERT_EQ(station.enter_positions().size(), 2u);
        for (const engine::Vec2 entrance : station.enter_positions()) {
            const engine::Cell cell = TileMapRef::position_to_cell(entrance);
            const auto& cells = station.used_coordinates;
            EXPECT_NE(std::ranges::find(cells, cell), cells.end());
            // One step from an entrance in the facing direction must leave the footprint, which
            // puts the entrance on that edge.
            EXPECT_EQ(std::ranges::find(cells, neighbour_of(cell, facing)), cells.end());
        }
    }
}

TEST_F(StaffStationTest, MaintenanceIsBookedOnceAMonthWithOrWithoutStaff) {
    const StaffStation& station = station_at({2, -1});
    for (int month = 1; month <= 2; ++month) {
        time_manager().on_month_pass();
        // The second month expects the same single fee, so the statistics must start afresh; a
        // running total would show double.
        EXPECT_DOUBLE_EQ(maintenance_paid(), station.building_res->base_maintenance);
    }
}

TEST_F(StaffStationTest, ATapOpensItsScreenAndThePlacementWobbles) {
    EXPECT_EQ(effects().running_wobbles(), 0u);
    StaffStation& station = station_at({2, -1});
    EXPECT_EQ(effects().running_wobbles(), 1u);
    engine::Object* opened = nullptr;
    const engine::Connection popup = signal_bus().open_popup.connect(
        [&](SignalBus::OptionalPosition, engine::Object* element) { opened = element; });
    station.click_detector().on_area_entered();
    EXPECT_EQ(opened, &station);
    // No peep has entered, so this exit would take a plain counter to -1.
    station.peep_exited();
    EXPECT_EQ(station.number_of_peeps_inside(), 0) << "never below none";
}

}  // namespace
}  // namespace zoo
