/*
 * Walks agents over small drawn grids in simulated ticks and checks where they stand, which way
 * they head and how many arrivals and failures they report. A Walker counts the reports through
 * the agent's signals and logs the cells it passes, so a test sets a target, runs some seconds and
 * compares. Reports come out of update(), so a new target or an edited grid shows its effect once
 * ticks run.
 */
#include "engine/nav_agent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/nav_test_grid.h"
#include "engine/nav_test_walkers.h"

using engine::Cell;
using engine::Connection;
using engine::NavAgent;
using engine::NavGrid;
using engine::Vec2;
using engine::test::diamond_centre;
using engine::test::drawn_grid;
using engine::test::expect_detour_when_cut_ahead;
using engine::test::kDt;
using engine::test::Walker;

namespace {

// A position can be the sum of many small tick moves, so it is compared within a millionth of a
// pixel, not exactly.
void expect_at(const NavAgent& agent, Cell c) {
    EXPECT_NEAR(agent.position().x, diamond_centre(c).x, 1e-6);
    EXPECT_NEAR(agent.position().y, diamond_centre(c).y, 1e-6);
}

}  // namespace

TEST(NavAgent, WalksAtItsSpeedAndReportsArrivalOnce) {
    NavGrid grid = drawn_grid({"....."});
    Walker walker(grid, {0, 0}, 2.0);
    walker.agent.set_target({4, 0});
    walker.run(1.0);
    expect_at(walker.agent, {2, 0});
    EXPECT_EQ(walker.arrivals, 0);
    EXPECT_TRUE(walker.agent.is_moving());
    // One cell east is (32, 16) on screen, 35.78 long, so the heading is about (0.894, 0.447).
    const Vec2 east = diamond_centre({1, 0}) - diamond_centre({0, 0});
    EXPECT_NEAR(walker.agent.direction().x, east.x / east.length(), 1e-9);
    EXPECT_NEAR(walker.agent.direction().y, east.y / east.length(), 1e-9);

    // Four cells at 2 a second take 2.0 s; stopping at 2.1 s leaves a few ticks for rounding.
    walker.run(1.1);
    EXPECT_EQ(walker.arrivals, 1);
    EXPECT_EQ(walker.agent.cell(), (Cell{4, 0}));
    expect_at(walker.agent, {4, 0});
    EXPECT_FALSE(walker.agent.is_moving());
    EXPECT_EQ(walker.agent.direction(), Vec2{});
    walker.run(1.0);
    EXPECT_EQ(walker.arrivals, 1);
    EXPECT_EQ(walker.failures, 0);
}

TEST(NavAgent, ReportsAnUnreachableTargetAtTheNextUpdateAndStays) {
    NavGrid grid = drawn_grid({
        "..#..",
        "..#..",
    });
    for (const Cell target : {Cell{4, 0}, Cell{2, 0}, Cell{-1, 0}, Cell{9, 9}}) {
        SCOPED_TRACE(testing::Message() << target.x << "," << target.y);
        Walker walker(grid, {0, 0}, 2.0);
        walker.agent.set_target(target);
        EXPECT_EQ(walker.failures, 0);  // only update() reports
        walker.run(kDt);
        EXPECT_EQ(walker.failures, 1);
        // The failure is reported once, not again at each tick, so the count stays at one.
        walker.run(1.0);
        EXPECT_EQ(walker.failures, 1);
        EXPECT_EQ(walker.arrivals, 0);
        expect_at(walker.agent, {0, 0});
    }
}

TEST(NavAgent, ATargetWhereItStandsIsReachedAtOnce) {
    NavGrid grid = drawn_grid({"..."});
    Walker walker(grid, {1, 0}, 2.0);
    walker.agent.set_target({1, 0});
    walker.run(kDt);
    EXPECT_EQ(walker.arrivals, 1);
}

TEST(NavAgent, ReplansWhenItsRouteIsCutAndFailsWhenNothingIsLeft) {
    NavGrid grid = drawn_grid({
        ".....",
        ".###.",
        ".....",
    });
    Walker walker(grid, {0, 0}, 4.0);
    walker.agent.set_target({4, 0});
    expect_detour_when_cut_ahead(grid, walker);

    walker.agent.set_target({0, 0});
    walker.run(0.5);  // somewhere along the bottom row
    // These are the two neighbours of (0, 0), so the target stays walkable but nothing leads to
    // it.
    grid.set_walkable(std::vector<Cell>{{0, 1}, {1, 0}}, false);
    walker.run(kDt);
    EXPECT_EQ(walker.failures, 1);
    EXPECT_FALSE(walker.agent.is_moving());
    const Vec2 stopped = walker.agent.position();
    walker.run(1.0);
    EXPECT_EQ(walker.agent.position(), stopped);
    EXPECT_EQ(walker.failures, 1);
}

TEST(NavAgent, TurnsBackAtOnceWhenTheNewTargetIsBehindIt) {
    NavGrid grid = drawn_grid({"....."});
    Walker walker(grid, {2, 0}, 2.0);
    walker.agent.set_target({4, 0});
    walker.run(0.25);  // half way to (3, 0)
    walker.agent.set_target({0, 0});
    // Going straight back takes 2.5 cells. Finishing the step to (3, 0) first would make it 3.5,
    // which 2.0 s also allows, so it is the check on (3, 0) that tells the two apart.
    walker.run(2.0);
    EXPECT_EQ(walker.arrivals, 1);
    EXPECT_FALSE(walker.reached_cell({3, 0}));
    expect_at(walker.agent, {0, 0});
}

TEST(NavAgent, DestinationsLeadToTheNearestTarget) {
    NavGrid grid = drawn_grid({".........."});
    const std::vector<Cell> exits = {{0, 0}, {9, 0}};
    Walker west(grid, {3, 0}, 4.0);
    Walker east(grid, {6, 0}, 4.0);
    west.agent.set_destination(exits);
    east.agent.set_destination(exits);
    // Two seconds cover 8 cells, enough for the far exit as well, so the end cell shows which exit
    // was chosen.
    west.run(2.0);
    east.run(2.0);
    EXPECT_EQ(west.agent.cell(), (Cell{0, 0}));
    EXPECT_EQ(east.agent.cell(), (Cell{9, 0}));
    EXPECT_EQ(west.arrivals + east.arrivals, 2);

    Walker shut_in(grid, {5, 0}, 4.0);
    grid.set_walkable(std::vector<Cell>{{4, 0}, {6, 0}}, false);
    shut_in.agent.set_destination(exits);
    shut_in.run(kDt);
    EXPECT_EQ(shut_in.failures, 1);
}

TEST(NavAgent, HandlersMayGiveANewTargetOrDestroyTheAgent) {
    NavGrid grid = drawn_grid({"....."});
    Walker walker(grid, {0, 0}, 4.0);
    int legs = 0;
    const Connection next_leg = walker.agent.arrived.connect([&] {
        // The second arrival is at (0, 0) itself; without the count it would ask for (0, 0) again
        // and legs would go past 2.
        if (++legs == 1) walker.agent.set_target({0, 0});
    });
    walker.agent.set_target({4, 0});
    walker.run(3.0);
    EXPECT_EQ(legs, 2);
    EXPECT_EQ(walker.agent.cell(), (Cell{0, 0}));

    auto doomed = std::make_unique<NavAgent>(grid, diamond_centre, Cell{0, 0}, 100.0);
    const Connection destroy = doomed->arrived.connect([&] { doomed.reset(); });
    doomed->set_target({1, 0});
    // One step is 35.78 px at 100 px a second, about 22 of the 60 ticks. The handler frees the
    // agent inside its own update(), so the pointer is tested before each call.
    for (int i = 0; i < 60 && doomed; ++i) doomed->update(kDt);
    EXPECT_FALSE(doomed);
}

TEST(NavAgent, AFieldFollowerTakesTheNewFieldWhenTheGridChanges) {
    NavGrid grid = drawn_grid({
        ".....",
        ".###.",
        ".....",
    });
    Walker walker(grid, {0, 0}, 4.0);
    walker.agent.set_destination({{4, 0}});
    expect_detour_when_cut_ahead(grid, walker);
}
