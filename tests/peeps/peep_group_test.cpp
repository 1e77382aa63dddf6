/*
 * Drives peep groups through set-up, needs, decisions, admission and departure. Tests put a group
 * into a situation by writing its fields or calling change_state() and get_new_destination(),
 * advance the clock with play() where time matters, and then read its state, thoughts and review.
 * Guest count, entrance price, money and the on-screen count live in shared managers, so a price
 * is set before the group acts on it and money is compared with an earlier reading. A group is
 * freed once it has left, so tests that go that far look at the peep manager or a handle instead
 * of the group.
 */
#include "peeps/peep_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/soundscape_manager.h"
#include "peeps/group_fixture.h"
#include "services/finance_manager.h"

namespace zoo::testing {
namespace {

using E = IdRefs::REVIEW_ELEMENT_IDS;
using PEEP_THOUGHTS = IdRefs::PEEP_THOUGHTS;
using REASON = IdRefs::GROUP_REASON_TO_LEAVE;
using SPECIES = IdRefs::ANIMAL_SPECIES;

class PeepGroupTest : public GroupFixture {
  protected:
    // Keeps the order in which the thoughts were added, so callers can compare the whole sequence
    // or take the latest from the back.
    static std::vector<int> thought_ids(const PeepGroup& group) {
        std::vector<int> ids;
        for (const Thought& thought : group.thoughts) ids.push_back(thought.id);
        return ids;
    }
    // Plays until the group is in the state, at most a game minute.
    bool reaches(PeepGroup& group, group_states state) {
        // The state is tested before each step, so a group already there plays no time. It is
        // sampled only between steps, so a state entered and left within one step goes unnoticed.
        for (int step = 0; step < 3600 && group.group_state != state; ++step)
            play(engine::GameClock::kStepSeconds);
        // Tells arrival from running out of steps, since the loop ends in both cases.
        return group.group_state == state;
    }
};

struct SizeCase {
    int guests;
    int smallest;
    int largest;
};

TEST_F(PeepGroupTest, GroupSizesFollowTheGuestCount) {
    // 499 and 500 lie on either side of the first size change, and 1000 checks the largest groups.
    for (const SizeCase size : {SizeCase{499, 1, 4}, SizeCase{500, 2, 5}, SizeCase{1000, 4, 6}}) {
        // Both start values lie outside the expected sizes, so the first group replaces them.
        int smallest = 99;
        int largest = 0;
        // Both extremes have to turn up for the checks to pass, which takes many groups. If four
        // sizes were equally likely, 40 groups would miss a given one with a chance of 0.75 to the
        // 40th, about 0.00001.
        for (int i = 0; i < 40; ++i) {
            const PeepGroup* group = peeps().instantiate_peep_group();
            // A new group finishes setting up during a later step, so the guest count is written
            // before each step to be in force whenever the size is chosen. peep_count is read only
            // once that is done.
            while (!group->is_initialized()) {
                zoo_manager().set_peep_count(size.guests);  // as the group sets itself up
                play(engine::GameClock::kStepSeconds);
            }
            smallest = std::min(smallest, *group->peep_count);
            largest = std::max(largest, *group->peep_count);
            EXPECT_EQ(group->peeps().size(), static_cast<std::size_t>(*group->peep_count));
            EXPECT_GE(group->min_utility_score_tolerance, PeepGroup::kLeastTolerance);
            EXPECT_LE(group->min_utility_score_tolerance, PeepGroup::kMostTolerance);
        }
        EXPECT_EQ(smallest, size.smallest) << size.guests << " guests";
        EXPECT_EQ(largest, size.largest) << size.guests << " guests";
        // Clears this case's groups so they do not carry over into the next guest count.
        peeps().debug_clear_peeps();
    }
}

TEST_F(PeepGroupTest, NeedSettersSearchAndNoteUnmetNeedsOnce) {
    PeepGroup& group = new_group();
    // Needs run from 100 when satisfied down to 0 when unmet, so 51 is just on the side where no
    // search starts.
    group.set_needs_hunger(51.0);
    EXPECT_FALSE(group.searching_food_spot);
    group.set_needs_hunger(50.0);
    EXPECT_TRUE(group.searching_food_spot) << "hunger at 50 searches";
    group.set_needs_rest(40.0);
    EXPECT_FALSE(group.searching_rest_spot) << "rest searches only below 40";
    group.set_needs_toilet(-5.0);
    // The first call is held at 0, so this one asks for -1 and is held there again. Two calls at
    // the bottom still note the missing toilet once.
    group.set_needs_toilet(group.needs_toilet() - 1.0);
    EXPECT_DOUBLE_EQ(group.needs_toilet(), 0.0);
    EXPECT_TRUE(group.searching_toilet);
    EXPECT_DOUBLE_EQ(group.review().count_of(E::COULD_NOT_FIND_TOILET), 1.0);
    // The upper end is held as well: 120 becomes 100.
    group.set_needs_rest(120.0);
    EXPECT_DOUBLE_EQ(group.needs_rest(), 100.0);
}

// The group near the exit would reach it and free itself within a tick: the flag its entry sets is held
// while it watches the animals where it stands.
TEST_F(PeepGroupTest, AGroupHeadingForTheExitStopsDecaying) {
    PeepGroup& group = new_group();
    // The handle can tell whether the group still exists, which the plain reference cannot.
    const engine::Handle<PeepGroup> alive(&group);
    group.change_state(group_states::OBSERVING);
    group.moving_towards_exit = true;
    const double hunger = group.needs_hunger();
    // Three decay periods are long enough for a group that still decays to show a lower hunger
    // value.
    play(PeepGroup::kDecaySeconds * 3);
    // Stops the test if the group was freed, because the next check would read through a dangling
    // reference.
    ASSERT_TRUE(alive);
    EXPECT_DOUBLE_EQ(group.needs_hunger(), hunger);
}

TEST_F(PeepGroupTest, SouvenirWishFollowsDesirability) {
    PeepGroup& group = new_group();
    group.min_utility_score_tolerance = 0.31;
    // A desirability of 1.9 gives a souvenir tolerance of 0.3, just under the group's own 0.31,
    // and raises the wish. The later call with 0.0 checks that the wish then stays.
    group.set_souvenir_desireability(1.9);
    EXPECT_DOUBLE_EQ(group.min_souvenir_utility_score_tolerance, 0.3);
    EXPECT_TRUE(group.wants_souvenir);
    group.set_souvenir_desireability(0.0);
    EXPECT_TRUE(group.wants_souvenir) << "never cleared";
}

TEST_F(PeepGroupTest, EntryActionsSetTimersRadiiAndMembers) {
    // One group goes through all these states in turn, so each block starts from where the
    // previous one left it.
    PeepGroup& group = new_group();
    group.change_state(group_states::OBSERVING);
    EXPECT_DOUBLE_EQ(group.sight_radius(), PeepGroup::kObservingSightRadius);
    EXPECT_NEAR(group.state_time_left(), PeepGroup::kObservingSeconds, 1e-9);
    EXPECT_EQ(group.peeps().front()->peep_state(), PEEP_STATES::OBSERVING);

    group.change_state(group_states::WAITING_ANIMAL);
    EXPECT_DOUBLE_EQ(group.sight_radius(), PeepGroup::kWaitingSightRadius);
    EXPECT_TRUE(group.is_waiting_for_animal());
    // The extra tenth of a second carries the clock past the end of the wait, but is short enough
    // to find the group still STOPPED, before it picks a new destination.
    play(PeepGroup::kAnimalWaitSeconds + 0.1);
    EXPECT_DOUBLE_EQ(group.sight_radius(), PeepGroup::kWalkingSightRadius) << "the wait ends unseen";
    EXPECT_EQ(group.group_state, group_states::STOPPED);

    // Entering RESTING without a claimed bench falls back to STOPPED inside the same call and
    // starts the search for one, so no time needs to pass.
    group.change_state(group_states::RESTING);
    EXPECT_EQ(group.group_state, group_states::STOPPED) << "no bench claimed";
    EXPECT_TRUE(group.searching_rest_spot);

    // No enclosure has id 99 here. Entry has to drop such a destination, or the group would keep
    // choosing a place that no longer exists.
    group.group_desired_destinations = {{.enclosure_id = 99, .view_position = {}}};
    group.change_state(group_states::GOING_TO_ENCLOSURE);
    EXPECT_TRUE(group.group_desired_destinations.empty()) << "its enclosure is gone";
    EXPECT_EQ(group.group_state, group_states::STOPPED);
}

// The first five fields are what the group knows when it decides; the last two are the state it
// must choose and the reason its review must give.
struct DecisionCase {
    bool toilet, food, exit, destinations, entrance;
    group_states state;
    REASON reason;
};

TEST_F(PeepGroupTest, NeedsComeFirstInTheDecisionOrder) {
    Enclosure& pen = enclosure_east(34);
    place(SPECIES::ZEBRA, {4, 36}, 1);
    // Several rows leave lower-ranked flags set to show what overrides them. In the fourth, the
    // entrance flag is on but there are no destinations, so the group goes home as having seen all
    // animals; in the fifth, a destination is present and the entrance wins.
    const std::vector<DecisionCase> cases = {
        {true, true, true, true, true, group_states::GOING_TO_EXIT, REASON::FOUND_NO_TOILET},
        {false, true, false, true, true, group_states::GOING_TO_EXIT, REASON::HUNGRY},
        {false, false, true, true, true, group_states::GOING_TO_EXIT, REASON::NONE},
        {false, false, false, false, true, group_states::GOING_TO_EXIT, REASON::SEEN_ALL_ANIMALS},
        {false, false, false, true, true, group_states::GOING_TO_ENTRANCE, REASON::NONE},
        {false, false, false, true, false, group_states::GOING_TO_ENCLOSURE, REASON::NONE},
    };
    for (const DecisionCase& decision : cases) {
        // Each row takes a new group because the reason for leaving stays in the review.
        PeepGroup& group = new_group();
        // The search flags are written directly, not through the need setters, so the row alone
        // determines the decision.
        group.searching_toilet = decision.toilet;
        group.searching_food_spot = decision.food;
        group.moving_towards_exit = decision.exit;
        group.moving_towards_entrance = decision.entrance;
        group.group_desired_destinations.clear();
        if (decision.destinations)
            group.group_desired_destinations = {
                {pen.id(), SPECIES::ZEBRA, pen.enclosure_view_positions().front()}};
        group.get_new_destination();
        EXPECT_EQ(group.group_state, decision.state);
        EXPECT_EQ(group.review().group_reason_for_leaving, decision.reason);
    }
}

TEST_F(PeepGroupTest, AFreeEntranceAdmitsWithBothThoughtsAndBooksNothing) {
    zoo_manager().update_entrance_price(0.0);
    Enclosure& pen = enclosure_east(34);
    place(SPECIES::ZEBRA, {4, 36}, 1);
    PeepGroup& group = new_group();
    // A group without destinations heads for the exit before it reaches the gate, so it needs one
    // to be admitted at all.
    group.group_desired_destinations = {{pen.id(), SPECIES::ZEBRA, pen.enclosure_view_positions().front()}};
    const double money = finance_manager().current_money();
    ASSERT_TRUE(reaches(group, group_states::GOING_TO_ENCLOSURE));
    EXPECT_TRUE(group.has_entered_zoo);
    // The whole list is compared, so the order matters and no further thought may appear on the
    // way.
    EXPECT_EQ(thought_ids(group), (std::vector<int>{static_cast<int>(PEEP_THOUGHTS::FREE_ENTRANCE),
                                                    static_cast<int>(PEEP_THOUGHTS::GREAT_VALUE_ENTRANCE)}));
    EXPECT_TRUE(group.review().contains(E::FREE_ENTRANCE));
    EXPECT_TRUE(group.review().contains(E::GOOD_ENTRANCE_PRICE));
    EXPECT_DOUBLE_EQ(finance_manager().current_money(), money);
}

TEST_F(PeepGroupTest, EveryMemberPaysAndEachShowsOneTicket) {
    zoo_manager().update_entrance_price(12.0);
    Enclosure& pen = enclosure_east(34);
    place(SPECIES::ZEBRA, {4, 36}, 1);
    PeepGroup& group = new_group();
    // Overrides the size chosen at set-up so the total is known: 4 guests at 12.0 each make 48.0.
    group.peep_count = 4;
    // Groups are set up with differing tolerances, so fixing it keeps the outcome from depending
    // on which one this group got.
    group.min_utility_score_tolerance = PeepGroup::kLeastTolerance;
    group.group_desired_destinations = {{pen.id(), SPECIES::ZEBRA, pen.enclosure_view_positions().front()}};
    const double money = finance_manager().current_money();
    ASSERT_TRUE(reaches(group, group_states::GOING_TO_ENCLOSURE));
    EXPECT_DOUBLE_EQ(finance_manager().current_money() - money, 48.0);
    EXPECT_DOUBLE_EQ(group.spent_money, 48.0);
    for (const auto& member : group.peeps()) EXPECT_EQ(member->money_bubble()->frame, 2);
}

TEST_F(PeepGroupTest, ATooDearEntranceTurnsTheGroupBackWithoutAReview) {
    zoo_manager().update_entrance_price(1000.0);
    Enclosure& pen = enclosure_east(34);
    place(SPECIES::ZEBRA, {4, 36}, 1);
    PeepGroup& group = new_group();
    group.group_desired_destinations = {{pen.id(), SPECIES::ZEBRA, pen.enclosure_view_positions().front()}};
    // Copied now, because the group is freed by the time the counts are checked again.
    const int guests = *group.peep_count;
    ASSERT_EQ(peeps().get_peep_count(), guests);
    ASSERT_TRUE(reaches(group, group_states::GOING_TO_EXIT));
    EXPECT_FALSE(group.has_entered_zoo);
    EXPECT_EQ(thought_ids(group).back(), static_cast<int>(PEEP_THOUGHTS::ENTRANCE_TOO_EXPENSIVE));
    EXPECT_EQ(group.review().group_reason_for_leaving, REASON::EXPENSIVE_ENTRANCE);
    // Watches the manager's list and not the group, whose reference is no longer valid once it has
    // left. The limit is twice that of reaches(), as the group has to walk all the way back.
    for (int step = 0; step < 7200 && !peeps().peep_groups().empty(); ++step)
        play(engine::GameClock::kStepSeconds);
    EXPECT_TRUE(peeps().peep_groups().empty()) << "it left at the exit";
    EXPECT_EQ(peeps().get_peep_count(), 0);
    EXPECT_EQ(zoo_manager().peep_count(), 0);
}

TEST_F(PeepGroupTest, AZooWithoutAnimalsSendsEveryGroupHomeUnpaid) {
    PeepGroup& group = new_group();
    const double money = finance_manager().current_money();
    // Lasts just past the stop, after which the group makes its first decision. With no
    // destinations it turns for home without trying the gate, so nothing is paid.
    play(PeepGroup::kStoppedSeconds + 0.1);
    EXPECT_EQ(group.group_state, group_states::GOING_TO_EXIT);
    EXPECT_EQ(group.review().group_reason_for_leaving, REASON::SEEN_ALL_ANIMALS);
    EXPECT_FALSE(group.has_entered_zoo);
    EXPECT_DOUBLE_EQ(finance_manager().current_money(), money);
}

TEST_F(PeepGroupTest, OnScreenCountTakesBackTheOneItAdded) {
    SoundscapeManager& sound = soundscape_manager();
    PeepGroup& group = new_group();
    group.peep_count = 4;
    group.on_screen_entered();
    // The count is of groups, not guests, and a repeated entry adds nothing: a group of 4 entering
    // twice still gives 1.
    group.on_screen_entered();
    EXPECT_EQ(sound.peeps_in_screen.value(), 1);
    // Leaving must give back the on-screen count even when the group never entered the zoo.
    group.has_entered_zoo = false;
    group.leave_zoo();
    EXPECT_EQ(sound.peeps_in_screen.value(), 0);
    PeepGroup& other = new_group();
    other.on_screen_entered();
    // The other way out: the group is cleared away without the test calling leave_zoo(), and the
    // count must still drop.
    peeps().debug_clear_peeps();
    play(engine::GameClock::kStepSeconds);
    EXPECT_EQ(sound.peeps_in_screen.value(), 0) << "a freed group takes its one back";
    EXPECT_TRUE(peeps().peep_groups().empty());
}

TEST_F(PeepGroupTest, AnErasedPathCellSendsItsGroupsToTheResetPoint) {
    PeepGroup& group = new_group();
    const engine::Cell cell = TileMapRef::position_to_cell(group.position);
    // Puts the group in a walking state first, so that STOPPED afterwards can only come from the
    // signal.
    group.change_state(group_states::GOING_TO_EXIT);
    // The handler runs within emit(), so the new state and position can be checked without playing
    // a step.
    signal_bus().path_erased.emit(cell);
    EXPECT_EQ(group.group_state, group_states::STOPPED);
    EXPECT_TRUE(
        main().peep_navigation.navigation().is_walkable(TileMapRef::position_to_cell(group.position)));
}

TEST_F(PeepGroupTest, ATapShowsTheGroupsBubbleWithItsLatestThought) {
    PeepGroup& group = new_group();
    // This thought is dropped completely: it is neither stored nor shown as a bubble over a
    // member.
    group.add_thought(PEEP_THOUGHTS::WRONG_LEVEL);
    EXPECT_TRUE(group.thoughts.empty());
    EXPECT_FALSE(group.peeps().front()->thought_bubble());
    // The value under key "0" fills the gap in the thought's text, which is why the bubble below
    // reads "Stripes looks unhappy."
    group.add_thought(PEEP_THOUGHTS::SAW_UNHAPPY_ANIMAL, {{"0", "Stripes"}});
    EXPECT_EQ(group.peeps().front()->thought_bubble(), 1) << "the sad smile over the first member";
    group.click_detector().clicked.emit();
    ASSERT_TRUE(group.info_bubble().is_visible());
    EXPECT_EQ(group.info_bubble().lines().name, tr("UI_PEEPGROUP_NAME") + std::to_string(group.id));
    EXPECT_EQ(group.info_bubble().lines().info, std::optional<std::string>("Stripes looks unhappy."));
}

TEST_F(PeepGroupTest, WithoutAGateSpotTheGroupDecidesWhereItStands) {
    zoo_manager().entrance_spots.clear();
    Enclosure& pen = enclosure_east(34);
    place(SPECIES::ZEBRA, {4, 36}, 1);
    PeepGroup& group = new_group();
    group.min_utility_score_tolerance = PeepGroup::kLeastTolerance;
    group.group_desired_destinations = {{pen.id(), SPECIES::ZEBRA, pen.enclosure_view_positions().front()}};
    // A copy of the position, to compare with after the state change.
    const engine::Vec2 stood = group.position;
    // No time is played, so admission, the next decision and the change to GOING_TO_ENCLOSURE all
    // happen inside this one call. That is why the group has not moved.
    group.change_state(group_states::GOING_TO_ENTRANCE);
    EXPECT_TRUE(group.has_entered_zoo);
    EXPECT_EQ(group.position, stood);
    EXPECT_EQ(group.group_state, group_states::GOING_TO_ENCLOSURE);
}

}  // namespace
}  // namespace zoo::testing
