#include "engine/nav_agent.h"

#include <utility>

namespace engine {

NavAgent::NavAgent(NavGrid& grid, CellCentre cell_centre, Cell start, double speed)
    : grid_(grid),
      cell_centre_(std::move(cell_centre)),
      speed_(speed),
      position_(cell_centre_(start)),
      cell_(start) {}

void NavAgent::place_at(Cell cell) {
    stop();
    cell_ = cell;
    position_ = cell_centre_(cell);
}

void NavAgent::set_target(Cell target) {
    goals_ = {target};
    nearest_goal_ = false;
    plan();
}

void NavAgent::set_destination(std::vector<Cell> targets) {
    goals_ = std::move(targets);
    nearest_goal_ = true;
    plan();
}

void NavAgent::stop() {
    goals_.clear();
    field_.reset();
    route_.clear();
    next_ = 0;
    heading_.reset();
    report_ = Report::NONE;
}

void NavAgent::update(double dt) {
    if (is_moving() && grid_.version() != planned_version_) {
        planned_version_ = grid_.version();
        if (nearest_goal_ || !route_is_open()) plan();
    }
    if (is_moving()) walk(speed_ * dt);
    if (report_ == Report::NONE) return;
    const Report report = std::exchange(report_, Report::NONE);
    (report == Report::ARRIVED ? arrived : unreachable).emit();  // may destroy this agent
}

void NavAgent::plan() {
    planned_version_ = grid_.version();
    // Carry on to the cell it is heading for, or go back to the one it came from when that one is gone.
    const Cell heading = heading_.value_or(cell_);
    const Cell origin = grid_.can_step(cell_, heading) ? heading : cell_;
    route_.clear();
    next_ = 0;
    if (!set_out_from(origin)) {
        field_.reset();
        heading_.reset();
        report_ = Report::UNREACHABLE;
        return;
    }
    report_ = Report::NONE;
    const bool turns_back = origin != cell_ && step_after(origin) == cell_;
    head_for(turns_back ? take_step_after(origin) : origin);
}

bool NavAgent::set_out_from(Cell origin) {
    if (nearest_goal_) {
        field_ = grid_.distance_field(goals_);
        return field_->reaches(origin);
    }
    auto route = grid_.find_path(origin, goals_.front());
    if (!route) return false;
    route_ = std::move(*route);
    next_ = 1;  // route_[0] is the origin
    return true;
}

bool NavAgent::route_is_open() const {
    Cell from = cell_;
    if (heading_) {
        if (!grid_.can_step(from, *heading_)) return false;
        from = *heading_;
    }
    for (std::size_t i = next_; i < route_.size(); ++i) {
        if (!grid_.can_step(from, route_[i])) return false;
        from = route_[i];
    }
    return true;
}

void NavAgent::head_for(std::optional<Cell> cell) {
    heading_ = cell;
    if (heading_) heading_position_ = cell_centre_(*heading_);
}

// The cell to head for once this one is reached: the next on the route, or the field's step downhill.
std::optional<Cell> NavAgent::step_after(Cell cell) const {
    if (nearest_goal_) return field_->next_step(cell);
    if (next_ < route_.size() && route_[next_ - 1] == cell) return route_[next_];
    return std::nullopt;
}

std::optional<Cell> NavAgent::take_step_after(Cell cell) {
    const std::optional<Cell> next = step_after(cell);
    if (next && !nearest_goal_) ++next_;
    return next;
}

void NavAgent::walk(double distance) {
    while (heading_) {
        const double gap = position_.distance_to(heading_position_);
        if (gap > distance) {
            position_ += (heading_position_ - position_) * (distance / gap);
            return;
        }
        distance -= gap;
        position_ = heading_position_;
        cell_ = *heading_;
        head_for(take_step_after(cell_));
    }
    field_.reset();
    route_.clear();
    next_ = 0;
    goals_.clear();
    report_ = Report::ARRIVED;
}

}  // namespace engine
