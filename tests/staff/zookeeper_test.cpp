/*
 * Plays zookeepers through their rounds on a headless zoo: walking to an enclosure, filling its
 * feed, taking the dead away, resting at a station, and coping with an enclosure, gate or path
 * that is lost midway. The tests put staff and animals on the fixture's map, let game time pass in
 * short steps until a wanted state shows, and then read the enclosure, the station, the notices or
 * the month's spending. Each wait goes on from the game time at which the one before stopped, so
 * their order matters. The time limits turn a stuck keeper into a failed wait instead of an
 * endless loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/finance_manager.h"
#include "services/zoo_manager.h"
#include "staff/staff_fixture.h"

namespace zoo {
namespace {

using IdRefs::STAFF_TYPES;
using States = IdRefs::zookeeper_states;

// A 6 x 6 enclosure north of a path along y = 0 (x from -2 to 7), its gate on the path.
class ZookeeperTest : public testing::StaffFixture {
  protected:
    ZookeeperTest() : enclosure(build({0, -6}, {5, -1})) {}

    // The find gives null while no feed has been booked this month, which counts as nothing paid.
    // The sum covers the whole current month, so a test with more than one round compares it with
    // an earlier reading.
    static double feed_paid() {
        const double* paid =
            finance_manager().current_month_stats().expenditures.find(IdRefs::PAYMENT_REMOVE_TYPES::FEED);
        return paid ? *paid : 0.0;
    }
    // Plays until the keeper is in the state, at most `seconds`.
    bool play_until(const Staff& member, States state, double seconds = 120.0) {
        // The state is read before each quarter second of play, so a keeper already in it costs no
        // time, and once more after the loop for the last step. A limit of 10 seconds gives 40
        // steps and up to 41 looks. A state that begins and ends within one step can be missed.
        for (double t = 0.0; t < seconds; t += 0.25) {
            if (keeper(member).current_state() == state) return true;
            play(0.25);
        }
        return keeper(member).current_state() == state;
    }

    // Refers to the enclosure that build returned, so a test that removes the enclosure reads only
    // the keeper afterwards.
    Enclosure& enclosure;
};

TEST_F(ZookeeperTest, AKeeperFeedsANewHerdAndLeaves) {
    Staff& member = member_at({-2, 0});
    zebra({2, -3}, 1);
    // Nothing here queues the enclosure by hand; the zebra's arrival alone has to do it.
    ASSERT_TRUE(enclosure.is_in_work_queue());
    ASSERT_TRUE(play_until(member, States::GOING_TO_ENCLOSURE, 10.0));
    EXPECT_TRUE(enclosure.assigned_zookeeper());
    ASSERT_TRUE(play_until(member, States::MOVING_TOWARDS_FEED, 60.0));
    EXPECT_TRUE(keeper(member).is_inside_enclosure());
    ASSERT_EQ(enclosure.feed_instances().size(), 1u) << "a starting feed at its first look";
    const AnimalFeed& feed = *enclosure.feed_instances().front();
    // Taken before the keeper fills the feed, because the price depends on the meals missing at
    // this moment.
    const double missing = 10 - feed.meal_count();
    ASSERT_TRUE(play_until(member, States::LEAVING_ENCLOSURE, 60.0));
    EXPECT_EQ(feed.meal_count(), 10);
    // Each missing meal costs a tenth of a full feed: one found with 4 meals would miss 6 and cost
    // 0.6 of feed_cost.
    EXPECT_DOUBLE_EQ(feed_paid(), feed.feed_cost() * missing * 0.1);
    ASSERT_TRUE(play_until(member, States::IDLE, 60.0));
    // Goes on past the first idle moment, to show that the keeper stays outside and the enclosure
    // is not queued again.
    play(3.0);
    EXPECT_FALSE(keeper(member).is_inside_enclosure());
    EXPECT_FALSE(enclosure.is_in_work_queue());
}

TEST_F(ZookeeperTest, FeedBelowEightMealsIsRefilled) {
    // The two sides of the limit: 7 meals are filled up to 10 and paid for, 8 stay 8 and cost
    // nothing.
    for (const int meals : {7, 8}) {
        SCOPED_TRACE(meals);
        Staff& member = member_at({-2, 0});
        if (enclosure.enclosure_animals().empty()) zebra({2, -3}, 1);
        enclosure.add_starting_feed();
        AnimalFeed& feed = *enclosure.feed_instances().front();
        feed.set_meal_count(meals);
        // In the second round the zebra is already there and no arrival queues the enclosure, so
        // the test does it.
        enclosure.add_to_work_queue();
        // The first round's payment is still in the month's sum, so only a rise above this reading
        // counts.
        const double paid = feed_paid();
        ASSERT_TRUE(play_until(member, States::LEAVING_ENCLOSURE, 60.0));
        EXPECT_EQ(feed.meal_count(), meals < 8 ? 10 : meals);
        EXPECT_EQ(feed_paid() > paid, meals < 8);
        ASSERT_TRUE(play_until(member, States::IDLE, 60.0));
        member.fire_staff();
        play(0.1);
    }
}

TEST_F(ZookeeperTest, TheDeadAreTakenAwayAndAGoneOneIsSkipped) {
    zebra({2, -3}, 1);
    enclosure.add_starting_feed();
    // A full feed needs no refill, which leaves the dead zebra as the work to be done.
    enclosure.feed_instances().front()->set_meal_count(10);
    Animal& dead = zebra({3, -4}, 2);
    dead.die(IdRefs::CAUSE_OF_DEATH::UNDETERMINED);
    Staff& member = member_at({-2, 0});
    ASSERT_TRUE(play_until(member, States::MOVING_TOWARDS_DEAD_ANIMAL, 60.0));
    dead.remove_animal();  // gone before the keeper reaches it
    EXPECT_TRUE(play_until(member, States::LEAVING_ENCLOSURE, 30.0)) << "never stuck on a gone animal";
}

TEST_F(ZookeeperTest, AKeeperRestsOnceAtItsStationWhichLooksOccupiedMeanwhile) {
    StaffStation& station = station_at({7, -1});
    Staff& first = member_at({-2, 0}, IdRefs::STAFF_TYPES::ZOOKEEPER, station.id);
    Staff& second = member_at({-1, 0}, IdRefs::STAFF_TYPES::ZOOKEEPER, station.id);
    ASSERT_TRUE(play_until(first, States::RESTING, 200.0));
    // A short limit is enough, since the second keeper lived through the same seconds as the
    // first. The first must still be resting when this wait ends, or the count of 2 below fails.
    ASSERT_TRUE(play_until(second, States::RESTING, 20.0));
    EXPECT_FALSE(first.is_visible());
    EXPECT_EQ(station.number_of_peeps_inside(), 2);
    EXPECT_TRUE(station.shows_occupied());

    first.reset_staff();
    EXPECT_TRUE(first.is_visible()) << "leaving early, shown";
    EXPECT_EQ(station.number_of_peeps_inside(), 1);
    EXPECT_TRUE(station.shows_occupied()) << "until both have left";
    // The second keeper's rest has already begun, so one whole rest time carries it past its end.
    play(StaffZooKeeper::kRestSeconds);
    EXPECT_GT(keeper(second).current_energy(), StaffZooKeeper::maximum_energy - 5) << "rested";
    EXPECT_TRUE(second.is_visible());
    EXPECT_EQ(station.number_of_peeps_inside(), 0);
    EXPECT_FALSE(station.shows_occupied());
}

TEST_F(ZookeeperTest, AKeeperOfNoListedStationRestsAtTheNearest) {
    StaffStation& station = station_at({7, -1});
    Staff& member = member_at({-2, 0});
    ASSERT_EQ(member.staff_data.station_id, -1);
    ASSERT_TRUE(play_until(member, States::GOING_TO_REST, 200.0));
    EXPECT_EQ(keeper(member).destination_building(), &station);
}

TEST_F(ZookeeperTest, ARemovedEnclosureSendsItsKeeperToTheResetPoint) {
    Staff& member = member_at({-2, 0});
    zebra({2, -3}, 1);
    ASSERT_TRUE(play_until(member, States::MOVING_TOWARDS_FEED, 60.0));
    // No time is played after this call: the keeper has to be moved, idle and outside by the time
    // it returns.
    enclosure.remove_enclosure();
    EXPECT_EQ(member.position, Staff::kResetPoint);
    EXPECT_EQ(keeper(member).current_state(), States::IDLE);
    EXPECT_FALSE(keeper(member).is_inside_enclosure());
}

TEST_F(ZookeeperTest, AFiredKeepersEnclosureIsTakenByAnother) {
    Staff& first = member_at({-2, 0});
    zebra({2, -3}, 1);
    ASSERT_TRUE(play_until(first, States::GOING_TO_ENCLOSURE, 10.0));
    // Hired while the first keeper still holds the enclosure, so the second can take it only once
    // the firing has given it up.
    Staff& second = member_at({-2, 0});
    first.fire_staff();
    play(0.1);
    EXPECT_TRUE(play_until(second, States::GOING_TO_ENCLOSURE, 10.0));
    EXPECT_EQ(keeper(second).destination_enclosure(), &enclosure);
}

TEST_F(ZookeeperTest, AnUnreachableEnclosureIsGivenUpWithANoticeAndTriedAgain) {
    Staff& member = member_at({-2, 0});
    zebra({2, -3}, 1);
    ASSERT_TRUE(play_until(member, States::GOING_TO_ENCLOSURE, 10.0));
    bulldoze({engine::Cell{-1, 0}});  // the keeper's way to the gate
    // The keeper may already have walked past the cut at x = -1, so it is put back on the side
    // away from the gate.
    member.reset_staff(TileMapRef::cell_to_position({-2, 0}));
    // Drops earlier notices, so the count below comes from the 20 seconds alone. Giving up once
    // without another try would leave just one.
    notifications.clear();
    play(20.0);
    EXPECT_GE(notifications.size(), 2u) << "a notice at every decision";
    EXPECT_FALSE(enclosure.assigned_zookeeper());
    EXPECT_NE(keeper(member).current_state(), States::MOVING_TOWARDS_FEED);
}

TEST_F(ZookeeperTest, AGateMovedWhileAKeeperWalksToItMakesItChooseAgain) {
    Staff& member = member_at({-2, 0});
    zebra({2, -3}, 1);
    ASSERT_TRUE(play_until(member, States::GOING_TO_ENCLOSURE, 10.0));
    // Only the signal is raised and the gate stays where it is, so the same enclosure can be taken
    // again below. The handlers run within emit, hence no play before the checks.
    enclosure.entrance_changed.emit();
    EXPECT_EQ(keeper(member).current_state(), States::IDLE);
    EXPECT_EQ(keeper(member).destination_enclosure(), nullptr);
    EXPECT_TRUE(play_until(member, States::GOING_TO_ENCLOSURE, 10.0)) << "taken again at the next decision";
}

TEST_F(ZookeeperTest, AResetDuringTheGateCrossingLeavesTheKeeperOutside) {
    Staff& member = member_at({-2, 0});
    zebra({2, -3}, 1);
    ASSERT_TRUE(play_until(member, States::GOING_TO_ENCLOSURE, 10.0));
    // Goes by single clock steps to stop right where the leap begins; the quarter seconds of
    // play_until could carry the keeper further into it. The bound of 3600 steps ends the loop if
    // no leap comes.
    for (int step = 0; step < 3600 && !member.is_leaping(); ++step) play(engine::GameClock::kStepSeconds);
    ASSERT_TRUE(member.is_leaping());
    member.reset_staff();
    // Longer than a gate crossing takes, so a crossing that had survived the reset would have put
    // the keeper inside by now.
    play(StaffZooKeeper::kGateSeconds + 0.5);
    EXPECT_FALSE(keeper(member).is_inside_enclosure());
    EXPECT_FALSE(member.is_leaping());
    EXPECT_EQ(member.position, Staff::kResetPoint);
}

}  // namespace
}  // namespace zoo
