#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nav_grid.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace engine {

// Walks a NavGrid from cell centre to cell centre at a speed in pixels per second. A goal is one cell
// (a route found by A*) or the nearest of several cells: then the agent follows the grid's shared
// distance field towards them, one lookup at each cell, so a crowd heading the same way costs no search.
// When the grid's version changes, an agent on a route plans again from where it is if the rest of the
// route is no longer open, and one on a field takes the field for the new version. A goal that cannot be
// reached is reported at the next update and the agent stops, so nothing waits for ever.
// `arrived` and `unreachable` fire only from update(), as its last act: a handler may set a new goal or
// destroy the agent.
class NavAgent {
  public:
    using CellCentre = std::function<Vec2(Cell)>;

    NavAgent(NavGrid& grid, CellCentre cell_centre, Cell start, double speed);

    void place_at(Cell cell);  // stands on its centre, with no goal
    void set_speed(double speed) { speed_ = speed; }
    void set_target(Cell target);
    void set_destination(std::vector<Cell> targets);  // whichever is nearest
    void stop();                                      // stays where it is, with no goal

    void update(double dt);

    Vec2 position() const { return position_; }
    Cell cell() const { return cell_; }  // the last cell whose centre it reached
    double speed() const { return speed_; }
    bool is_moving() const { return heading_.has_value(); }

    Signal<> arrived;
    Signal<> unreachable;

  private:
    enum class Report { NONE, ARRIVED, UNREACHABLE };

    void plan();
    bool set_out_from(Cell origin);  // false when the goal cannot be reached from there
    bool route_is_open() const;
    void head_for(std::optional<Cell> cell);
    std::optional<Cell> step_after(Cell cell) const;
    std::optional<Cell> take_step_after(Cell cell);  // and moves on along the route
    void walk(double distance);

    NavGrid& grid_;
    CellCentre cell_centre_;
    double speed_;
    Vec2 position_;
    Cell cell_;

    std::vector<Cell> goals_;
    bool nearest_goal_ = false;                   // goals_ came from set_destination
    std::shared_ptr<const DistanceField> field_;  // towards goals_, when nearest_goal_
    std::vector<Cell> route_;                     // towards one goal: the cells after the heading
    std::size_t next_ = 0;                        // start at next_
    std::optional<Cell> heading_;                 // the cell whose centre it walks to
    Vec2 heading_position_;
    std::uint64_t planned_version_ = 0;
    Report report_ = Report::NONE;
};

}  // namespace engine
