/*
 * Turns a goal into a heading, the next cell centre to make for, and renews it as each centre is
 * reached. Setting a goal plans a route or takes a distance field; update() then looks for grid
 * changes and either walks the position forward or checks where the owner has moved it. When no
 * cell is left to head for, the goal is finished. Outcomes are only noted in report_ and emitted
 * at the end of update(), so setting a goal runs no handler.
 */
#include "engine/nav_agent.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {

namespace {

constexpr double kTimeEpsilon = 1e-9;  // so that three 60 Hz ticks make kTurnDelay

Vec2 unit_towards(Vec2 from, Vec2 to) {
    const Vec2 gap = to - from;
    const double length = gap.length();
    return length > 0.0 ? gap / length : Vec2{};
}

double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

NavAgent::NavAgent(NavGrid& grid, CellCentre cell_centre, Cell start, double speed)
    : NavAgent(grid, std::move(cell_centre), start, speed, false) {}

NavAgent::NavAgent(NavGrid& grid, CellCentre cell_centre, Cell start, OwnerMoves)
    : NavAgent(grid, std::move(cell_centre), start, 0.0, true) {}

NavAgent::NavAgent(NavGrid& grid, CellCentre cell_centre, Cell start, double speed, bool owner_moves)
    : grid_(&grid),
      owner_moves_(owner_moves),
      speed_(speed),
      position_(cell_centre(start)),
      cell_(start),
      cell_centre_(std::move(cell_centre)) {}

void NavAgent::place_at(Cell cell) {
    stop();
    cell_ = cell;
    position_ = cell_centre_(cell);
}

void NavAgent::set_grid(NavGrid& grid, Cell start) {
    grid_ = &grid;
    // The heading belongs to the old grid and must go before plan() could take it as an origin.
    // goals_ stays, for planning again below.
    halt();
    cell_ = start;
    if (!owner_moves_) position_ = cell_centre_(start);
    if (!goals_.empty()) plan();
}

bool NavAgent::set_target(Cell target) {
    goals_ = {target};
    nearest_goal_ = false;
    return plan();
}

bool NavAgent::set_destination(std::vector<Cell> targets) {
    goals_ = std::move(targets);
    nearest_goal_ = true;
    return plan();
}

void NavAgent::stop() {
    goals_.clear();
    halt();
    report_ = Report::NONE;
}

Vec2 NavAgent::direction() const {
    if (owner_moves_ || !heading_) return direction_;
    return unit_towards(position_, heading_position_);  // walking itself it faces its heading at once
}

std::vector<Cell> NavAgent::path_ahead() const {
    if (!heading_) return {};
    if (nearest_goal_) return field_->path_from(*heading_).value_or(std::vector<Cell>{});
    std::vector<Cell> path = {*heading_};
    path.insert(path.end(), route_.begin() + static_cast<std::ptrdiff_t>(next_), route_.end());
    return path;
}

void NavAgent::update(double dt) {
    if (is_moving() && grid_->version() != planned_version_) {
        // Noted before the check, so a route that is still open is checked once per version and
        // not at each update.
        planned_version_ = grid_->version();
        if (nearest_goal_ || !route_is_open()) plan();
    }
    if (is_moving()) owner_moves_ ? follow_owner(dt) : walk(speed_ * dt);
    if (report_ == Report::NONE) return;
    // Cleared before the emit, so that a report from a goal the handler sets is kept for the next
    // update.
    const Report report = std::exchange(report_, Report::NONE);
    (report == Report::ARRIVED ? arrived : unreachable).emit();  // may destroy this agent
}

bool NavAgent::plan() {
    planned_version_ = grid_->version();
    // Carry on to the cell it is heading for, or go back to the one it came from when that one is gone.
    const Cell heading = heading_.value_or(cell_);
    const Cell origin = grid_->can_step(cell_, heading) ? heading : cell_;
    forget_route();
    if (!set_out_from(origin)) {
        give_up();
        return false;
    }
    report_ = Report::NONE;
    stopped_short_ = false;
    // If the new route leads from the heading straight back to the cell it came from, it turns
    // round at once. Between A and B with the route B, A, C it heads for A, without first going on
    // to B.
    const bool turns_back = origin != cell_ && step_after(origin) == cell_;
    head_for(turns_back ? take_step_after(origin) : origin);
    return true;
}

bool NavAgent::set_out_from(Cell origin) {
    if (nearest_goal_) {
        field_ = grid_->distance_field(goals_);
        return field_->reaches(origin);
    }
    auto route = grid_->find_path(origin, goals_.front());
    if (!route) return false;
    route_ = std::move(*route);
    next_ = 1;  // route_[0] is the origin
    return true;
}

// Starts from the last centre reached, not from the heading, because a change may also have closed
// the step now under way.
bool NavAgent::route_is_open() const {
    Cell from = cell_;
    if (heading_) {
        if (!grid_->can_step(from, *heading_)) return false;
        from = *heading_;
    }
    for (std::size_t i = next_; i < route_.size(); ++i) {
        if (!grid_->can_step(from, route_[i])) return false;
        from = route_[i];
    }
    return true;
}

// An owner turns to a new heading only after kTurnDelay.
void NavAgent::head_for(std::optional<Cell> cell) {
    // Planning again often keeps the heading; starting the delay afresh each time would put off
    // the turn for as long as the grid kept changing.
    if (owner_moves_ && cell && cell == heading_) return;
    heading_ = cell;
    if (!heading_) return;
    heading_position_ = cell_centre_(*heading_);
    if (!owner_moves_) return;
    aimed_ = false;
    turn_in_ = kTurnDelay;
}

// The cell to head for once this one is reached: the next on the route, or the field's step downhill.
std::optional<Cell> NavAgent::step_after(Cell cell) const {
    if (nearest_goal_) return field_->next_step(cell);
    // With no route next_ is 0 and the size test fails first, so next_ - 1 cannot wrap round.
    if (next_ < route_.size() && route_[next_ - 1] == cell) return route_[next_];
    return std::nullopt;
}

std::optional<Cell> NavAgent::take_step_after(Cell cell) {
    const std::optional<Cell> next = step_after(cell);
    if (next && !nearest_goal_) ++next_;
    return next;
}

// Carries what is left of the distance past each centre, so speed does not depend on cell size or
// tick length. With 30 pixels to go and centres 16 and 32 pixels ahead, it passes the first and
// stops 14 beyond it.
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
    finish();
}

void NavAgent::follow_owner(double dt) {
    if (turn_in_ && (*turn_in_ -= dt) <= kTimeEpsilon) aim();
    while (heading_ && owner_reached(*heading_)) {
        cell_ = *heading_;
        head_for(take_step_after(cell_));
    }
    if (!heading_) finish();
}

// Near enough the centre, or past it in the direction it was aimed at.
bool NavAgent::owner_reached(Cell cell) const {
    // The wider target reach holds only for the last cell, the one with no step after it; earlier
    // centres keep the narrow reach so corners are not cut.
    const double reach = step_after(cell) ? kWaypointReach : std::max(kWaypointReach, target_reach_);
    if (position_.distance_to(heading_position_) <= reach) return true;
    // Catches an owner whose tick carried it over the centre. Aimed along (1, 0) at x = 100 and
    // now at x = 103, the product is -3 and the cell counts as reached, though 3 is beyond the
    // 2-pixel reach. Until aim() runs, direction_ still belongs to the previous heading, so the
    // test is off.
    return aimed_ && dot(heading_position_ - position_, direction_) <= 0.0;
}

void NavAgent::aim() {
    turn_in_.reset();
    direction_ = unit_towards(position_, heading_position_);
    aimed_ = true;
}

void NavAgent::finish() {
    halt();
    goals_.clear();
    report_ = Report::ARRIVED;
}

void NavAgent::give_up() {
    halt();
    // With goals and heading gone, a later change of the grid does not start another attempt.
    goals_.clear();
    stopped_short_ = true;
    report_ = owner_moves_ ? Report::ARRIVED : Report::UNREACHABLE;
}

// Leaves goals_ alone; those who end a goal clear it themselves.
void NavAgent::halt() {
    forget_route();
    heading_.reset();
    turn_in_.reset();
    direction_ = {};
}

void NavAgent::forget_route() {
    field_.reset();
    route_.clear();
    next_ = 0;
}

}  // namespace engine
