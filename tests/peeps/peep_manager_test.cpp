/*
 * Plays short stretches of game time against the peep manager and checks when groups spawn, how
 * long the next spawn waits and how the guest count follows groups in and out. Timers run on the
 * game clock, so play() has to pass a spawn or set-up delay before its result can be read. The
 * count covers groups that are set up, and groups that are cleared or freed before that leave it
 * at 0.
 */
#include "peeps/peep_manager.h"

#include <gtest/gtest.h>

#include "peeps/group_fixture.h"
#include "peeps/score_manager.h"

namespace zoo::testing {
namespace {

class PeepManagerTest : public GroupFixture {};

struct WaitCase {
    int attractiveness;
    int guests;
    double wait;
};

// The expected waits fit 8 x guests / attractiveness, with no guests counted as one and nothing
// below 1.0: 8 x 10 / 20 is 4.0, 8 x 1 / 5 is 1.6, and 8 x 4 / 33, about 0.97, becomes 1.0. More
// guests than attractiveness gives a flat 15.0, while an equal number still gives 8.0.
TEST_F(PeepManagerTest, TheSpawnWaitFollowsAttractivenessAndGuests) {
    for (const WaitCase spawn :
         {WaitCase{20, 10, 4.0}, WaitCase{20, 21, 15.0}, WaitCase{20, 20, 8.0}, WaitCase{5, 0, 1.6},
          WaitCase{100, 0, 1.0}, WaitCase{33, 4, 1.0}, WaitCase{33, 11, 8.0 / 3.0}, WaitCase{33, 34, 15.0}}) {
        EXPECT_DOUBLE_EQ(PeepManager::spawn_wait(spawn.attractiveness, spawn.guests), spawn.wait)
            << spawn.attractiveness << " / " << spawn.guests;
    }
}

TEST_F(PeepManagerTest, AClosedGatePollsAndANoughtAttractivenessSpawnsNoOne) {
    play(PeepManager::kFirstSpawnWait + 0.1);
    EXPECT_DOUBLE_EQ(peeps().spawn_wait_time(), PeepManager::kClosedGatePoll);
    EXPECT_TRUE(peeps().peep_groups().empty());

    zoo_manager().zoo_entrance_open = true;
    score_manager().zoo_attractiveness = 0;
    play(PeepManager::kClosedGatePoll);
    EXPECT_TRUE(peeps().peep_groups().empty());
    EXPECT_DOUBLE_EQ(peeps().spawn_wait_time(), PeepManager::kClosedGatePoll) << "unchanged";

    score_manager().zoo_attractiveness = 5;
    // Stepping one tick at a time stops at the first spawn, so there is exactly one group, it has
    // not yet walked off, and the wait is still the one worked out for 0 guests. The 600 steps
    // bound the loop if no group comes.
    for (int step = 0; step < 600 && peeps().peep_groups().empty(); ++step)
        play(engine::GameClock::kStepSeconds);
    ASSERT_EQ(peeps().peep_groups().size(), 1u);
    EXPECT_DOUBLE_EQ(peeps().spawn_wait_time(), 1.6);
    EXPECT_EQ(peeps().peep_groups().front()->position, peeps().spawn_location);
}

TEST_F(PeepManagerTest, TheGuestCountFollowsGroupsInAndOut) {
    PeepGroup& group = new_group();
    const int members = *group.peep_count;
    EXPECT_EQ(peeps().get_peep_count(), members);
    EXPECT_EQ(zoo_manager().peep_count(), members);
    EXPECT_EQ(game_manager().get_peep_count(), members);
    group.leave_zoo();
    EXPECT_EQ(zoo_manager().peep_count(), 0) << "at once";
    EXPECT_TRUE(peeps().peep_groups().empty());
}

TEST_F(PeepManagerTest, DebugOperations) {
    signal_bus().debug_spawn_peeps.emit();
    // The loops below would pass unnoticed over an empty list, so a group is added by hand.
    new_group();
    peeps().debug_hungry_peeps();
    for (const auto& group : peeps().peep_groups()) EXPECT_TRUE(group->searching_food_spot);
    peeps().debug_toilet_peeps();
    for (const auto& group : peeps().peep_groups()) EXPECT_DOUBLE_EQ(group->needs_toilet(), 10.0);
    // Without a record the group waits for its set-up; clearing it before then must not take
    // members off the count.
    PeepGroup* unset = peeps().instantiate_peep_group();
    ASSERT_FALSE(unset->is_initialized());
    signal_bus().debug_clear_peeps.emit();
    EXPECT_TRUE(peeps().peep_groups().empty());
    EXPECT_EQ(peeps().get_peep_count(), 0) << "a group not yet set up had counted nothing";
    play(1.0);
    EXPECT_EQ(peeps().get_peep_count(), 0) << "its set-up ended with it";
}

TEST_F(PeepManagerTest, AMemberlessGroupFreesItselfUncounted) {
    PeepGroupRecord empty;
    empty.id = 7;
    peeps().instantiate_peep_group(empty);
    play(PeepGroup::kSetUpSeconds + 0.1);
    EXPECT_TRUE(peeps().peep_groups().empty());
    EXPECT_EQ(peeps().get_peep_count(), 0);
    PeepGroupRecord far;
    far.peep_count = 2;
    // The record has members, so the refusal comes from the spawn location, and callers get null
    // instead of a group.
    far.spawn_location = {2100.0, 0.0};
    EXPECT_EQ(peeps().instantiate_peep_group(far), nullptr);
}

}  // namespace
}  // namespace zoo::testing
