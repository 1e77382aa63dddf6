#include "buildings/staff_station.h"

#include <algorithm>

#include "core/engine_services.h"
#include "core/grid_directions.h"
#include "services/effects.h"
#include "services/finance_manager.h"
#include "services/helpers.h"
#include "services/time_manager.h"
#include "world/input_controller.h"
#include "world/tile_map_ref.h"

namespace zoo {

StaffStation::StaffStation(ClickDetectorAreas* click_areas)
    : click_detector_(*this, ClickDetector::ANSWER::OPEN_POPUP), click_areas_(click_areas) {}

StaffStation::~StaffStation() {
    if (click_areas_ && tap_area_) click_areas_->remove(*tap_area_);
}

void StaffStation::start() {
    z_index_ = Helpers::get_current_tile_z_index(position) - (building_res->size.x - 1);
    enter_positions_.clear();
    for (const engine::Cell cell : used_coordinates) {
        if (std::ranges::find(used_coordinates, neighbour_of(cell, direction)) == used_coordinates.end())
            enter_positions_.push_back(TileMapRef::cell_to_position(cell));
    }
    engine::Vec2 centre;
    for (const engine::Cell cell : used_coordinates) centre += TileMapRef::cell_to_position(cell);
    click_detector_.position =
        centre / static_cast<double>(std::max<std::size_t>(1, used_coordinates.size()));
    if (click_areas_) {
        tap_area_ = click_areas_->add(click_detector_, engine::CircleShape{kTapRadius},
                                      InputController::kClickDetectorLayers);
        click_areas_->move(*tap_area_, click_detector_.position);
    }
    month_passed_ = time_manager().on_pass_month.connect([this] { on_month_pass(); });
    effects().wobble(*this, [this](engine::Vec2 scale) { scale_ = scale; });
}

void StaffStation::peep_entered() {
    ++number_of_peeps_inside_;
    if (building_res->has_occupied_sprite) shows_occupied_ = true;
}

void StaffStation::peep_exited() {
    number_of_peeps_inside_ = std::max(0, number_of_peeps_inside_ - 1);
    if (building_res->has_occupied_sprite && number_of_peeps_inside_ == 0) shows_occupied_ = false;
}

void StaffStation::on_month_pass() const {
    finance_manager().remove_money(building_res->base_maintenance,
                                   IdRefs::PAYMENT_REMOVE_TYPES::FACILITY_MAINTENANCE);
}

}  // namespace zoo
