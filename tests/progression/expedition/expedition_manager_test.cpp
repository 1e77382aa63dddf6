/*
 * Exercises the two ways expedition tickets are gained, by direct reward and by progress points
 * that turn into tickets, together with the events they raise. Progress comes from plain updates,
 * from visitor group ratings and from a timer that start() sets going. Tickets stop at a cap, and
 * a new zoo already stands at it, so tests that expect a gain first lower the count. Signal
 * handlers count or list the events, which checks how often and in what order they fire as well as
 * the final numbers.
 */
#include "progression/expedition/expedition_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace zoo {
namespace {

using ExpeditionManagerTest = testing::GameFixture;

TEST_F(ExpeditionManagerTest, TicketsStopAtTheCap) {
    ExpeditionManager& expeditions = expedition_manager();
    int earned = 0;
    const engine::Connection counted = expeditions.ticket_earned.connect([&] { ++earned; });
    EXPECT_EQ(expeditions.expedition_tickets(), ExpeditionManager::maximum_tickets) << "a new zoo holds ten";

    expeditions.earn_expedition_tickets(3);
    // A whole ticket's worth of progress is used up even though the cap leaves no room for the
    // ticket, so progress cannot pile up behind a full count.
    expeditions.update_ticket_progress(ExpeditionManager::kProgressPerTicket);
    EXPECT_EQ(expeditions.expedition_tickets(), ExpeditionManager::maximum_tickets);
    EXPECT_EQ(earned, 0) << "at the cap nothing happens";
    EXPECT_EQ(expeditions.free_ticket_progress(), 0) << "the progress is spent all the same";
}

TEST_F(ExpeditionManagerTest, ALevelRewardFillsUpToTheCap) {
    ExpeditionManager& expeditions = expedition_manager();
    expeditions.set_expedition_tickets(8);
    int earned = 0;
    const engine::Connection counted = expeditions.ticket_earned.connect([&] { ++earned; });

    // 8 + 5 would be 13, so the count stops at ten. The event fires once for the call, not once
    // per ticket added.
    expeditions.earn_expedition_tickets(5);
    EXPECT_EQ(expeditions.expedition_tickets(), ExpeditionManager::maximum_tickets);
    EXPECT_EQ(earned, 1);
}

TEST_F(ExpeditionManagerTest, EveryHundredPointsOfProgressMakeATicketAndTheRestStays) {
    ExpeditionManager& expeditions = expedition_manager();
    expeditions.set_expedition_tickets(8);
    int updates = 0;
    const engine::Connection counted = expeditions.ticket_progress_updated.connect([&] { ++updates; });

    // 98 + 6 = 104 gives one ticket and leaves 4 points. The update event fires once per call,
    // including the call that completes the ticket.
    expeditions.update_ticket_progress(98);
    expeditions.update_ticket_progress(6);
    EXPECT_EQ(expeditions.free_ticket_progress(), 4);
    EXPECT_EQ(expeditions.expedition_tickets(), 9);
    EXPECT_EQ(updates, 2);
}

TEST_F(ExpeditionManagerTest, AGroupsRatingEarnsTwoPointsPerStarAboveTheFirstHalvesGoingUp) {
    struct Case {
        double rating;
        int gain;
    };
    // Half stars round up before the first star is taken off: 2.5 counts as 3 stars, two above the
    // first, so it gains 4. A rating of 0.0 gains 0 rather than going negative. The gains add up
    // to 40, which stays under the 100 that makes a ticket, so the difference taken in the loop is
    // never upset by a rollover.
    const std::vector<Case> cases = {{0.0, 0}, {0.5, 0}, {1.0, 0}, {1.5, 2}, {2.0, 2}, {2.5, 4},
                                     {3.0, 4}, {3.5, 6}, {4.0, 6}, {4.5, 8}, {5.0, 8}};
    ExpeditionManager& expeditions = expedition_manager();
    std::vector<std::string> events;
    const engine::Connection earned =
        expeditions.ticket_progress_earned.connect([&] { events.push_back("earned"); });
    const engine::Connection updated =
        expeditions.ticket_progress_updated.connect([&] { events.push_back("updated"); });
    for (const Case& c : cases) {
        const int before = expeditions.free_ticket_progress();
        events.clear();
        expeditions.new_peep_group_rating(c.rating);
        EXPECT_EQ(expeditions.free_ticket_progress() - before, c.gain) << c.rating;
        // "earned" has to come before "updated", and a rating that gains nothing raises neither
        // event.
        const std::vector<std::string> expected =
            c.gain > 0 ? std::vector<std::string>{"earned", "updated"} : std::vector<std::string>{};
        EXPECT_EQ(events, expected) << c.rating;
    }
}

TEST_F(ExpeditionManagerTest, ARatingThatCompletesATicketLeavesTheRest) {
    ExpeditionManager& expeditions = expedition_manager();
    expeditions.set_expedition_tickets(3);
    expeditions.update_ticket_progress(98);
    // A rating of 3.5 gains 6, so 98 + 6 = 104: the count goes from 3 to 4 and 4 points remain.
    expeditions.new_peep_group_rating(3.5);
    EXPECT_EQ(expeditions.expedition_tickets(), 4);
    EXPECT_EQ(expeditions.free_ticket_progress(), 4);
}

TEST_F(ExpeditionManagerTest, StartGivesEveryRegionAnEntryAndRunsTheFreeTicketTimer) {
    ExpeditionManager& expeditions = expedition_manager();
    // An entry that exists before start() must keep its 40.0. start() fills in just the regions
    // that are missing, with progress 0.0, so it does not wipe data already there.
    expeditions.expedition_data[IdRefs::EXPEDITIONS::OUTBACK].free_unlock_progress = 40.0;
    expeditions.start();

    EXPECT_EQ(expeditions.expedition_data.size(), content_manager().expeditions.size());
    EXPECT_EQ(expeditions.expedition_data.at(IdRefs::EXPEDITIONS::OUTBACK).free_unlock_progress, 40.0);
    EXPECT_EQ(expeditions.expedition_data.at(IdRefs::EXPEDITIONS::JAPAN).free_unlock_progress, 0.0);

    play(3 * ExpeditionManager::kFreeTicketTickSeconds);
    EXPECT_EQ(expeditions.free_ticket_progress(), 3 * ExpeditionManager::free_ticket_timer_progress_amount);
}

TEST_F(ExpeditionManagerTest, LeavingTheGameRestoresAFreshZoosExpeditions) {
    ExpeditionManager& expeditions = expedition_manager();
    expeditions.start();
    // Every value set here differs from that of a fresh zoo, so a field the reset missed would
    // show below. Tickets go back to the cap, not to 0, and the region entries are gone until
    // start() creates them again.
    expeditions.set_expedition_tickets(6);
    expeditions.earn_expedition_passes(2);
    expeditions.update_ticket_progress(50);
    expeditions.pass_buying_allowed = true;

    signal_bus().exiting_game_scene.emit();
    EXPECT_EQ(expeditions.expedition_tickets(), ExpeditionManager::maximum_tickets);
    EXPECT_EQ(expeditions.expedition_passes, 0);
    EXPECT_EQ(expeditions.free_ticket_progress(), 0);
    EXPECT_FALSE(expeditions.pass_buying_allowed);
    EXPECT_TRUE(expeditions.expedition_data.empty());
    // Two full ticks would have added progress if the timer had kept running after the exit.
    play(2 * ExpeditionManager::kFreeTicketTickSeconds);
    EXPECT_EQ(expeditions.free_ticket_progress(), 0) << "the free-ticket timer waits for the next game";
}

}  // namespace
}  // namespace zoo
