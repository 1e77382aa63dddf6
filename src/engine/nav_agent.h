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

// Chooses the mode in which the agent's owner moves itself. Each tick the owner calls update(dt), moves
// by direction() x its speed x dt and tells the agent where it now is (set_position); the agent plans
// and reports.
struct OwnerMoves {};

// Finds the way over a NavGrid from cell centre to cell centre. A goal is one cell (a route found by
// A*, once per goal) or the nearest of several cells: then the agent follows the grid's shared distance
// field towards them, one lookup at each cell, so a crowd heading the same way costs no search.
// When the grid's version changes, an agent on a route plans again from where it is if the rest of the
// route is no longer open, and one on a field takes the field for the new version.
//
// Walking itself, the agent moves at its speed and a goal that cannot be reached is reported as
// `unreachable`. When its owner moves it, the direction turns towards the next cell centre kTurnDelay
// after each centre is reached (and after a new route begins), and a goal that cannot be reached ends
// where the owner stands: `arrived` fires with stopped_short() true and the direction is zero.
// Either way nothing waits for ever. Reports fire only from update(), as its last act: a handler may
// set a new goal or destroy the agent.
class NavAgent {
  public:
    using CellCentre = std::function<Vec2(Cell)>;

    static constexpr double kTurnDelay = 0.05;     // seconds
    static constexpr double kWaypointReach = 2.0;  // pixels from a cell centre that count as on it

    NavAgent(NavGrid& grid, CellCentre cell_centre, Cell start, double speed);  // walks itself
    NavAgent(NavGrid& grid, CellCentre cell_centre, Cell start, OwnerMoves);

    void place_at(Cell cell);  // stands on its centre, with no goal
    // Moves over to another grid, standing on `start` (walking itself, on its centre), and plans again
    // there for the goal it has.
    void set_grid(NavGrid& grid, Cell start);
    void set_speed(double speed) { speed_ = speed; }  // walking itself, in pixels per second
    // When its owner moves it: the goal cell counts as reached this near its centre (never nearer
    // than kWaypointReach).
    void set_target_reach(double pixels) { target_reach_ = pixels; }
    // Both return false when the goal cannot be reached from here; the report follows at the next update.
    bool set_target(Cell target);
    bool set_destination(std::vector<Cell> targets);            // whichever is nearest
    void stop();                                                // stays where it is, with no goal
    void set_position(Vec2 position) { position_ = position; }  // from the owner that moves it

    void update(double dt);

    NavGrid& grid() const { return *grid_; }
    Vec2 position() const { return position_; }
    // A unit vector towards the cell centre it is heading for; zero with no route to follow.
    Vec2 direction() const;
    Cell cell() const { return cell_; }  // the last cell whose centre it reached
    double speed() const { return speed_; }
    bool is_moving() const { return heading_.has_value(); }
    bool stopped_short() const { return stopped_short_; }  // the last goal could not be reached
    // The cells still to reach, the heading first and the goal last (for drawing the path); none when still.
    std::vector<Cell> path_ahead() const;

    Signal<> arrived;
    Signal<> unreachable;

  private:
    enum class Report { NONE, ARRIVED, UNREACHABLE };

    NavAgent(NavGrid& grid, CellCentre cell_centre, Cell start, double speed, bool owner_moves);

    bool plan();
    bool set_out_from(Cell origin);  // false when the goal cannot be reached from there
    bool route_is_open() const;
    void head_for(std::optional<Cell> cell);
    std::optional<Cell> step_after(Cell cell) const;
    std::optional<Cell> take_step_after(Cell cell);  // and moves on along the route
    void walk(double distance);
    void follow_owner(double dt);
    bool owner_reached(Cell cell) const;
    void aim();
    void finish();
    void give_up();
    void halt();  // no route or heading, and no direction
    void forget_route();

    // What every update reads comes first.
    NavGrid* grid_;
    std::uint64_t planned_version_ = 0;
    std::optional<Cell> heading_;  // the cell whose centre it makes for
    Report report_ = Report::NONE;
    bool owner_moves_;
    double speed_;
    Vec2 position_;
    Vec2 heading_position_;
    Cell cell_;
    Vec2 direction_;
    std::optional<double> turn_in_;  // seconds until the owner's direction turns to the heading
    bool aimed_ = false;             // direction_ was set towards the heading

    CellCentre cell_centre_;
    double target_reach_ = kWaypointReach;
    std::vector<Cell> goals_;
    bool nearest_goal_ = false;                   // goals_ came from set_destination
    std::shared_ptr<const DistanceField> field_;  // towards goals_, when nearest_goal_
    std::vector<Cell> route_;                     // towards one goal: the cells after the heading
    std::size_t next_ = 0;                        // start at next_
    bool stopped_short_ = false;
};

}  // namespace engine
