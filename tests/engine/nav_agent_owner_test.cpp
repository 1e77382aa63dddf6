/*
 * Runs a NavAgent through a test Owner, which moves by the direction the agent gives it and counts
 * the arrivals reported. Grids are drawn as text, with # for a blocked cell, and cells are written
 * as column, then row. A test sets a target cell or a destination of several cells, lets simulated
 * time pass, and then checks the cell, the arrivals and whether the agent stopped short. Search
 * and field counters on the grid show how much planning the walk cost.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/nav_agent.h"
#include "engine/nav_test_grid.h"
#include "engine/nav_test_walkers.h"

using engine::Cell;
using engine::NavAgent;
using engine::NavGrid;
using engine::Vec2;
using engine::test::diamond_centre;
using engine::test::drawn_grid;
using engine::test::expect_detour_when_cut_ahead;
using engine::test::kDt;
using engine::test::Owner;
using engine::test::ticks_in;

namespace {

// The vector must not have zero length, as its length is the divisor.
Vec2 unit(Vec2 v) { return v / v.length(); }

void expect_near(Vec2 actual, Vec2 expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// What the owner saw at each tick: where it stood when the agent updated, the direction it then moved
// by, and the agent's cell.
struct Tick {
    Vec2 position;
    Vec2 direction;
    Cell cell;
};

std::vector<Tick> record(Owner& owner, double seconds) {
    std::vector<Tick> ticks;
    for (int i = 0; i < ticks_in(seconds); ++i) {
        // Taken before tick(), which moves the owner. The agent works out its direction from this
        // earlier position, so pairing it with the later one would not match within the tolerance
        // of 1e-9.
        const Vec2 before = owner.position;
        owner.tick();
        ticks.push_back({before, owner.agent.direction(), owner.agent.cell()});
    }
    return ticks;
}

}  // namespace

TEST(NavAgentOwnerMoves, FollowsAStraightRouteAtTheOwnersSpeedWithOneSearch) {
    NavGrid grid = drawn_grid({"......."});
    Owner owner(grid, {0, 0}, 2.0);
    EXPECT_TRUE(owner.agent.set_target({6, 0}));
    owner.run(2.9);  // 6 cells take 3 s, after the first turn
    EXPECT_EQ(owner.arrivals, 0);
    // In a straight row every step points the same way, so the direction late in the walk still
    // equals that of the first step.
    expect_near(owner.agent.direction(), unit(diamond_centre({1, 0}) - diamond_centre({0, 0})), 1e-9);

    // Brings the total to 3.2 s, which covers the 3 s of walking and the delay before the first
    // turn.
    owner.run(0.3);
    EXPECT_EQ(owner.arrivals, 1);
    EXPECT_FALSE(owner.agent.stopped_short());
    EXPECT_EQ(owner.agent.cell(), (Cell{6, 0}));
    EXPECT_EQ(owner.reached, (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
    EXPECT_EQ(owner.agent.direction(), Vec2{});  // the owner stops there
    // Arrival means coming within the waypoint reach of the centre, not standing exactly on it.
    EXPECT_LE(owner.position.distance_to(diamond_centre({6, 0})), NavAgent::kWaypointReach);
    EXPECT_EQ(grid.searches(), 1u);
    // More time after the arrival must not report it again.
    owner.run(1.0);
    EXPECT_EQ(owner.arrivals, 1);
}

// The direction holds for kTurnDelay after each cell centre is reached (the first one where the owner
// stands when the route begins), then points from the owner to the next centre.
TEST(NavAgentOwnerMoves, TurnsToTheNextCellCentreATurnDelayAfterEachOneIsReached) {
    // The route has six cells and one corner, so a turn that comes early or late shows up as a
    // wrong direction.
    NavGrid grid = drawn_grid({
        "....",
        "###.",
        "###.",
    });
    const int delay = ticks_in(NavAgent::kTurnDelay);
    // The checks below index and count with this delay. If it were zero, the loop over the held
    // directions would check nothing.
    ASSERT_EQ(delay, 3);
    Owner owner(grid, {0, 0}, 3.0);
    owner.agent.set_target({3, 2});
    const std::vector<Tick> ticks = record(owner, 3.0);
    ASSERT_EQ(owner.arrivals, 1);
    EXPECT_EQ(owner.reached, (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}}));

    std::size_t turns = 0;
    // The bound keeps ticks[k + delay] inside the recording.
    for (std::size_t k = 0; k + delay < ticks.size(); ++k) {
        const bool starts = k == 0;
        // A change of the agent's cell marks the tick at which a centre was reached. The first
        // tick counts as well, because the route begins there.
        if (!starts && ticks[k].cell == ticks[k - 1].cell) continue;
        if (ticks[k].cell == (Cell{3, 2})) break;  // arrived: no turn
        SCOPED_TRACE(testing::Message() << "at " << ticks[k].cell.x << "," << ticks[k].cell.y);
        // Before the first turn there is no direction yet, so the owner stands still for the whole
        // delay.
        const Vec2 before = starts ? Vec2{} : ticks[k - 1].direction;
        for (int held = 0; held < delay; ++held) EXPECT_EQ(ticks[k + held].direction, before);
        const std::size_t turn = k + delay;
        // reached[0] is the start cell, so the first turn heads for reached[1]. The loop breaks at
        // the last cell, which keeps the index at 5 or below in a list of six.
        const Cell next = owner.reached[turns + 1];
        expect_near(ticks[turn].direction, unit(diamond_centre(next) - ticks[turn].position), 1e-9);
        ++turns;
    }
    // Six cells mean five turns. Without this count, a loop that skipped cells would pass
    // unnoticed.
    EXPECT_EQ(turns, 5u);
}

TEST(NavAgentOwnerMoves, AGoalOfManyCellsSharesOneFieldAndNeedsNoSearch) {
    NavGrid grid = drawn_grid({
        "..........",
        ".########.",
    });
    const std::vector<Cell> feed_spots = {{0, 1}, {9, 1}};
    // From column 3 the west spot is 4 steps away and the east one 7. From column 7 it is 8 and 3.
    // At 4 cells per second, 2 s is enough for each owner to reach its nearer spot.
    Owner west(grid, {3, 0}, 4.0);
    Owner east(grid, {7, 0}, 4.0);
    EXPECT_TRUE(west.agent.set_destination(feed_spots));
    EXPECT_TRUE(east.agent.set_destination(feed_spots));
    west.run(2.0);
    east.run(2.0);
    EXPECT_EQ(west.agent.cell(), (Cell{0, 1}));
    EXPECT_EQ(east.agent.cell(), (Cell{9, 1}));
    EXPECT_EQ(west.arrivals + east.arrivals, 2);
    // Both agents were given the same goal cells, so the field built for the first serves the
    // second, and neither needs a route search.
    EXPECT_EQ(grid.field_cache().builds(), 1u);
    EXPECT_EQ(grid.searches(), 0u);
}

TEST(NavAgentOwnerMoves, GoesRoundWhenTheGridChangesAheadOfIt) {
    for (const bool field : {false, true}) {
        SCOPED_TRACE(field ? "field" : "route");
        NavGrid grid = drawn_grid({
            ".....",
            ".###.",
            ".....",
        });
        Owner owner(grid, {0, 0}, 4.0);
        // The two calls exercise different planning: a destination follows a field, a target
        // follows a searched route. Both have to notice the change.
        field ? owner.agent.set_destination({{4, 0}}) : owner.agent.set_target({4, 0});
        expect_detour_when_cut_ahead(grid, owner);
        // The cells form a ring, so with the direct way of 4 steps cut, the way round along the
        // bottom still leads to the goal.
        EXPECT_EQ(owner.agent.cell(), (Cell{4, 0}));
    }
}

// A goal it cannot reach ends where the owner stands: an arrival, stopped short, with no direction.
TEST(NavAgentOwnerMoves, AnUnreachableGoalIsAnArrivalWhereItStands) {
    NavGrid grid = drawn_grid({
        "..#..",
        "..#..",
    });
    // One target lies behind the wall, one is a wall cell, and two are outside the grid. All four
    // must end the same way.
    for (const Cell target : {Cell{4, 0}, Cell{2, 0}, Cell{-1, 0}, Cell{9, 9}}) {
        SCOPED_TRACE(testing::Message() << target.x << "," << target.y);
        Owner owner(grid, {0, 0}, 2.0);
        EXPECT_FALSE(owner.agent.set_target(target));
        EXPECT_EQ(owner.arrivals, 0);  // only update() reports
        owner.run(1.0);
        EXPECT_EQ(owner.arrivals, 1);
        // Being unable to reach the goal is reported as an arrival, so the failure count stays at
        // zero.
        EXPECT_EQ(owner.failures, 0);
        EXPECT_TRUE(owner.agent.stopped_short());
        EXPECT_EQ(owner.position, diamond_centre({0, 0}));
    }
}

TEST(NavAgentOwnerMoves, StopsWhereItIsWhenItsWayIsCutOffMidRoute) {
    NavGrid grid = drawn_grid({"....."});
    Owner owner(grid, {0, 0}, 2.0);
    owner.agent.set_target({4, 0});
    // In 1.2 s at 2 cells per second the owner covers at most 2.4 cells, so cell 3 is still ahead
    // of it when it gets blocked.
    owner.run(1.2);
    grid.set_walkable(Cell{3, 0}, false);
    // A single tick is enough for the agent to notice the cut, and a grid of one row offers no way
    // round.
    owner.tick();
    EXPECT_EQ(owner.arrivals, 1);
    EXPECT_TRUE(owner.agent.stopped_short());
    const Vec2 stopped = owner.position;
    owner.run(1.0);
    EXPECT_EQ(owner.position, stopped);
    EXPECT_EQ(owner.arrivals, 1);

    EXPECT_TRUE(owner.agent.set_target({0, 0}));  // the next goal is planned as usual
    owner.run(2.0);
    EXPECT_EQ(owner.arrivals, 2);
    EXPECT_FALSE(owner.agent.stopped_short());
}

TEST(NavAgentOwnerMoves, ATargetReachCountsTheGoalReachedThatNearItsCentre) {
    struct Case {
        double reach;
        double stops_within;  // pixels of the goal's centre
    };
    // A reach of zero does not demand the exact centre: the waypoint reach still applies.
    for (const Case c : {Case{0.0, NavAgent::kWaypointReach}, Case{30.0, 30.0}}) {
        SCOPED_TRACE(c.reach);
        NavGrid grid = drawn_grid({"...."});
        Owner owner(grid, {0, 0}, 2.0);
        owner.agent.set_target_reach(c.reach);
        owner.agent.set_target({3, 0});
        owner.run(3.0);
        ASSERT_EQ(owner.arrivals, 1);
        const double gap = owner.position.distance_to(diamond_centre({3, 0}));
        EXPECT_LE(gap, c.stops_within + 1e-9);
        // The owner advances speed * kDt per tick and stops on the first tick inside the radius,
        // so it can be at most one step further in than the limit. The 1e-9 absorbs rounding.
        EXPECT_GT(gap, c.stops_within - owner.speed * kDt - 1e-9);
    }
}

// Handed another grid with a start cell (as after a leap), the agent plans its goal again there.
TEST(NavAgentOwnerMoves, MovesOverToAnotherGridAndPlansItsGoalThere) {
    struct Case {
        std::string_view land;  // the second row; the first is blocked
        bool with_goal;
        int arrivals;
        bool stopped_short;
    };
    const std::vector<Case> cases = {
        {"....", true, 1, false},   // walks on over the land
        {"..#.", true, 1, true},    // cut off there: ends where it stands
        {"....", false, 0, false},  // no goal: waits for one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.land << " goal " << c.with_goal);
        NavGrid paths = drawn_grid({"....", "...."});
        NavGrid land = drawn_grid({"####", c.land});
        Owner owner(paths, {0, 0}, 4.0);
        if (c.with_goal) owner.agent.set_target({3, 1});
        owner.run(0.1);
        // The position is set together with the start cell passed below, so the owner really
        // stands where the new grid believes it does.
        owner.position = diamond_centre({0, 1});  // the leap
        owner.agent.set_grid(land, {0, 1});
        EXPECT_EQ(&owner.agent.grid(), &land);
        owner.run(2.0);
        EXPECT_EQ(owner.arrivals, c.arrivals);
        EXPECT_EQ(owner.agent.stopped_short(), c.stopped_short);
        if (c.arrivals == 1 && !c.stopped_short) {
            EXPECT_EQ(owner.agent.cell(), (Cell{3, 1}));
        }
        // A goal costs one search on the new grid even when that search finds no way. Without a
        // goal nothing is planned.
        EXPECT_EQ(land.searches(), c.with_goal ? 1u : 0u);
    }
}

TEST(NavAgentOwnerMoves, AReportDueIsGivenAfterAGridChange) {
    NavGrid paths = drawn_grid({"..#."});
    NavGrid land = drawn_grid({"...."});
    Owner owner(paths, {0, 0}, 4.0);
    // The target is cut off on this grid, so a report is due, but no update has run yet to deliver
    // it.
    EXPECT_FALSE(owner.agent.set_target({3, 0}));
    owner.agent.set_grid(land, {0, 0});
    owner.run(1.0);
    EXPECT_EQ(owner.arrivals, 1);
    // The new grid does lead to the target, yet the pending report is delivered as it stood
    // instead of the goal being planned again.
    EXPECT_TRUE(owner.agent.stopped_short());
}

TEST(NavAgentOwnerMoves, ShowsThePathStillAheadOfIt) {
    for (const bool field : {false, true}) {
        SCOPED_TRACE(field ? "field" : "route");
        NavGrid grid = drawn_grid({"....", "###."});
        Owner owner(grid, {0, 0}, 2.0);
        EXPECT_TRUE(owner.agent.path_ahead().empty());
        field ? owner.agent.set_destination({{3, 1}}) : owner.agent.set_target({3, 1});
        // Before the first move the path still includes the cell the owner stands in. Cells drop
        // off the front as their centres are reached.
        EXPECT_EQ(owner.agent.path_ahead(), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}));
        owner.run(0.8);  // past (1, 0)
        EXPECT_EQ(owner.agent.path_ahead(), (std::vector<Cell>{{2, 0}, {3, 0}, {3, 1}}));
        // Four steps take 2 s plus the first turn's delay, so the owner has arrived by now and no
        // path is left.
        owner.run(3.0);
        EXPECT_TRUE(owner.agent.path_ahead().empty());
    }
}
