/*
 * Collects the points of a lake drag and passes them to the water manager, first as a preview and
 * then as a finished outline. Without a manager the points are still gathered, but nothing is
 * drawn or made.
 */
#include "world/tools/water_tool.h"

#include "world/water/water_manager.h"

namespace zoo {

void WaterTool::start(engine::Vec2 at) {
    is_placing_water_ = true;
    water_points_ = {at};
}

void WaterTool::extend(engine::Vec2 current) {
    if (!is_placing_water_) return;
    if (current.distance_to(water_points_.back()) > kPointSpacing) water_points_.push_back(current);
    if (water_manager_) water_manager_->draw_placeholder(water_points_);
}

void WaterTool::finish() {
    if (is_placing_water_ && water_manager_) water_manager_->create_water_body(water_points_);
    // This has to follow the create call, because drop() clears the points that call reads.
    drop();
}

void WaterTool::drop() {
    if (!is_placing_water_) return;
    is_placing_water_ = false;
    water_points_.clear();
    if (water_manager_) water_manager_->clear_placeholder();
}

}  // namespace zoo
