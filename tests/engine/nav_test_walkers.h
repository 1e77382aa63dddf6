#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/nav_agent.h"
#include "engine/nav_grid.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace engine::test {

constexpr double kDt = 1.0 / 60.0;

// Centres of isometric diamonds 64 x 32 px.
inline Vec2 diamond_centre(Cell c) { return {(c.x - c.y) * 32.0, (c.x + c.y) * 16.0}; }

inline const double kCellStep = std::hypot(32.0, 16.0);  // between the centres of neighbours

inline int ticks_in(double seconds) { return static_cast<int>(std::lround(seconds / kDt)); }

// An agent with counted reports and the cells it has reached. Walking itself, it moves at its speed;
// moved by its owner, the owner steps by the agent's direction each tick, as a game object does.
struct Mover {
    Mover(NavGrid& grid, Cell start, double cells_per_second, bool moved_by_owner)
        : agent(moved_by_owner ? NavAgent(grid, diamond_centre, start, OwnerMoves{})
                               : NavAgent(grid, diamond_centre, start, cells_per_second * kCellStep)),
          owner_moves(moved_by_owner),
          speed(cells_per_second * kCellStep),
          position(diamond_centre(start)) {}

    void tick() {
        agent.update(kDt);
        if (owner_moves) {
            position += agent.direction() * speed * kDt;
            agent.set_position(position);
        }
        if (reached.empty() || reached.back() != agent.cell()) reached.push_back(agent.cell());
    }
    void run(double seconds) {
        for (int i = 0; i < ticks_in(seconds); ++i) tick();
    }
    bool reached_cell(Cell c) const { return std::ranges::find(reached, c) != reached.end(); }

    NavAgent agent;
    bool owner_moves;
    double speed;
    Vec2 position;  // the owner's
    int arrivals = 0;
    int failures = 0;
    std::vector<Cell> reached;
    Connection on_arrived = agent.arrived.connect([this] { ++arrivals; });
    Connection on_unreachable = agent.unreachable.connect([this] { ++failures; });
};

struct Walker : Mover {
    Walker(NavGrid& grid, Cell start, double cells_per_second)
        : Mover(grid, start, cells_per_second, false) {}
};

struct Owner : Mover {
    Owner(NavGrid& grid, Cell start, double cells_per_second) : Mover(grid, start, cells_per_second, true) {}
};

// On the ring ".....", ".###.", "....." from (0, 0) to (4, 0) at 4 cells a second: the cell ahead is
// blocked as the mover passes (2, 0), and it goes round the other side.
template <typename Mover>
void expect_detour_when_cut_ahead(NavGrid& grid, Mover& mover) {
    mover.run(0.6);  // past (2, 0), heading for (3, 0)
    ASSERT_EQ(mover.agent.cell(), (Cell{2, 0}));
    grid.set_walkable(Cell{3, 0}, false);
    mover.run(5.0);
    EXPECT_EQ(mover.arrivals, 1);
    EXPECT_EQ(mover.failures, 0);
    EXPECT_TRUE(mover.reached_cell({2, 2}));
    EXPECT_FALSE(mover.reached_cell({3, 0}));
}

}  // namespace engine::test
