#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/nav_grid.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace engine {

// Walks a NavGrid from cell centre to cell centre at a speed in pixels per second. A goal is one cell
// (found by A*) or the nearest of several cells (read from the grid's shared distance field). When the
// grid's version changes and its remaining route is no longer open, the agent plans again from where
// it is; a goal that cannot be reached is reported at the next update and the agent stops, so nothing
// waits for ever.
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
    bool is_moving() const { return next_ < route_.size(); }

    Signal<> arrived;
    Signal<> unreachable;

  private:
    enum class Report { NONE, ARRIVED, UNREACHABLE };

    void plan();
    std::optional<std::vector<Cell>> route_from(Cell origin);
    bool route_is_open() const;
    void walk(double distance);

    NavGrid& grid_;
    CellCentre cell_centre_;
    double speed_;
    Vec2 position_;
    Cell cell_;

    std::vector<Cell> goals_;
    bool nearest_goal_ = false;  // goals_ came from set_destination
    std::vector<Cell> route_;    // the cells still to reach start at next_
    std::size_t next_ = 0;
    std::uint64_t planned_version_ = 0;
    Report report_ = Report::NONE;
};

}  // namespace engine
