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
    route_.clear();
    next_ = 0;
    report_ = Report::NONE;
}

void NavAgent::update(double dt) {
    if (is_moving() && grid_.version() != planned_version_) {
        planned_version_ = grid_.version();
        if (!route_is_open()) plan();
    }
    if (is_moving()) walk(speed_ * dt);
    if (report_ == Report::NONE) return;
    const Report report = std::exchange(report_, Report::NONE);
    (report == Report::ARRIVED ? arrived : unreachable).emit();  // may destroy this agent
}

void NavAgent::plan() {
    planned_version_ = grid_.version();
    // Carry on to the cell it is heading for, or go back to the one it came from when that one is gone.
    const Cell heading = is_moving() ? route_[next_] : cell_;
    const Cell origin = grid_.can_step(cell_, heading) ? heading : cell_;
    auto route = route_from(origin);
    route_.clear();
    next_ = 0;
    if (!route) {
        report_ = Report::UNREACHABLE;
        return;
    }
    route_ = std::move(*route);
    report_ = Report::NONE;
    const bool turns_back = origin != cell_ && route_.size() > 1 && route_[1] == cell_;
    if (turns_back) next_ = 1;
}

std::optional<std::vector<Cell>> NavAgent::route_from(Cell origin) {
    if (nearest_goal_) return grid_.distance_field(goals_)->path_from(origin);
    return grid_.find_path(origin, goals_.front());
}

bool NavAgent::route_is_open() const {
    Cell from = cell_;
    for (std::size_t i = next_; i < route_.size(); ++i) {
        if (!grid_.can_step(from, route_[i])) return false;
        from = route_[i];
    }
    return true;
}

void NavAgent::walk(double distance) {
    while (is_moving()) {
        const Cell next = route_[next_];
        const Vec2 goal = cell_centre_(next);
        const double gap = position_.distance_to(goal);
        if (gap > distance) {
            position_ += (goal - position_) * (distance / gap);
            return;
        }
        distance -= gap;
        position_ = goal;
        cell_ = next;
        ++next_;
    }
    route_.clear();
    next_ = 0;
    goals_.clear();
    report_ = Report::ARRIVED;
}

}  // namespace engine
