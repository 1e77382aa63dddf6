/*
 * Follows single members on a small map: how fast they walk, which way they face, where they may
 * stand, and how quests, firing and quitting end. The tests drive a member through the signals of
 * its keeper part, through taps and through services such as the month signal, and let time pass
 * with play(). Results are read from the member's state, position and icon. Several tests run a
 * table of cases on one member or one map, so there the order of the cases counts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "services/game_manager.h"
#include "services/time_manager.h"
#include "staff/staff_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using engine::Vec2;
using IdRefs::STAFF_TYPES;
using States = IdRefs::zookeeper_states;

// A 6 x 6 enclosure north of a path along y = 0 (x from -2 to 7), its gate on the path.
class StaffMemberTest : public testing::StaffFixture {
  protected:
    StaffMemberTest() : enclosure(build({0, -6}, {5, -1})) {}

    Enclosure& enclosure;
};

TEST_F(StaffMemberTest, SpeedFollowsTheSkillAndTirednessHowEverOftenItComes) {
    Staff& member = member_at({-2, 0});
    member.staff_data.skill_moving_speed = 0.8;
    // Emitted after the skill is written, so the speed read next is worked out from 0.8: 30 x 0.8
    // = 24.
    keeper(member).remove_tired.emit();
    EXPECT_DOUBLE_EQ(member.speed(), 24.0);
    // Being tired multiplies the speed by 0.6 once, giving 14.4. If each signal multiplied the
    // current speed again, three would leave about 5.2.
    for (int i = 0; i < 3; ++i) keeper(member).become_tired.emit();
    EXPECT_DOUBLE_EQ(member.speed(), 14.4);
    EXPECT_TRUE(member.is_tired());
    keeper(member).remove_tired.emit();
    EXPECT_DOUBLE_EQ(member.speed(), 24.0);
}

TEST_F(StaffMemberTest, FacingMirrorsRightAndTurnsTheRowUpOrDown) {
    Staff& member = member_at({-2, 0});
    const struct {
        Vec2 direction;
        bool flip;
        // The cases run in this order on one member, and a zero component leaves what the case
        // before set. {-1, 0} keeps row 1 from {1, 1}, while {1, 0} keeps row 0 from {0, -1}, so
        // moving a row changes the expected values.
        int row;
    } cases[] = {{{1, 1}, true, 1}, {{-1, 0}, false, 1}, {{0, -1}, false, 0}, {{1, 0}, true, 0}};
    for (const auto& c : cases) {
        keeper(member).set_direction.emit(c.direction);
        keeper(member).leap_towards.emit(member.position + c.direction, false);
        EXPECT_EQ(member.sheet_cell().flip_h, c.flip);
        EXPECT_EQ(member.sheet_cell().sprite_y, c.row);
    }
}

TEST_F(StaffMemberTest, ThePositionCheckAcceptsWhereVisitorsWalk) {
    // Built away from the enclosure, so its floor is a case of its own and not part of the
    // enclosure's path.
    StaffStation& station = station_at({9, -1});
    const Vec2 entrance = TileMapRef::cell_to_position(*enclosure.entrance_cell());
    // A member found in an enclosure it did not enter goes to that enclosure's gate, not to the
    // far reset point.
    const struct {
        const char* name;
        Vec2 at;
        Vec2 after;
    } cases[] = {
        {"the reset point on the entrance road", Staff::kResetPoint, Staff::kResetPoint},
        {"the chief's start", StaffManager::kChiefZookeeperPosition, StaffManager::kChiefZookeeperPosition},
        {"a path", TileMapRef::cell_to_position({-1, 0}), TileMapRef::cell_to_position({-1, 0})},
        {"a station floor", station.enter_positions().front(), station.enter_positions().front()},
        {"grass", TileMapRef::cell_to_position({-5, 5}), Staff::kResetPoint},
        {"off the square", TileMapRef::cell_to_position({-60, 0}), Staff::kResetPoint},
        {"an enclosure, not inside", TileMapRef::cell_to_position({3, -3}), entrance},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Staff& member = member_at({-2, 0});
        // Puts the member at a chosen spot, even a forbidden one, so that check_position() has
        // something to correct.
        member.reset_staff(c.at);
        member.check_position();
        EXPECT_EQ(member.position, c.after);
        // Each case spawns its own member and fires it at the end, so no state carries over into
        // the next.
        member.fire_staff();
    }
}

TEST_F(StaffMemberTest, AnErasedPathUnderAMemberSendsItToTheResetPoint) {
    Staff& here = member_at({-1, 0});
    Staff& there = member_at({6, 0});
    // Erasing ground must move the member standing on it at once, without any time played, and
    // leave the one further along the path alone.
    bulldoze({Cell{-1, 0}});
    EXPECT_EQ(here.position, Staff::kResetPoint);
    EXPECT_EQ(keeper(here).current_state(), States::IDLE);
    EXPECT_EQ(there.position, TileMapRef::cell_to_position({6, 0}));
}

TEST_F(StaffMemberTest, TheChiefGivesItsQuestOnATapAndCannotBeFired) {
    staff_manager().generate_chief_zookeeper();
    Staff& chief = *staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER_UNIQUE, 0);
    int activations = 0;
    const engine::Connection activated = signal_bus().quest_activated.connect([&] { ++activations; });
    chief.start_giving_quest();
    EXPECT_EQ(keeper(chief).current_state(), States::GIVING_QUEST);
    // Stops the test if there is no icon, since the lines below dereference the optional offset.
    ASSERT_TRUE(chief.quest_icon_offset());
    play(1.0);
    EXPECT_GT(chief.quest_icon_offset()->y, 0.0) << "bobbing down first";
    play(2.0);
    EXPECT_LT(chief.quest_icon_offset()->y, 2.0);

    chief.click_detector().clicked.emit();
    // The first tap does three things: it activates the quest, hides the icon and starts the
    // speech.
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(chief.quest_icon_offset());
    EXPECT_EQ(keeper(chief).current_state(), States::GIVING_SPEECH);
    chief.click_detector().clicked.emit();
    // While the chief speaks, a tap must not activate the quest again.
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(chief.info_bubble().is_visible()) << "the second tap shows its bubble";
    signal_bus().speech_ended.emit();
    EXPECT_EQ(keeper(chief).current_state(), States::IDLE);

    chief.fire_staff();
    // Firing the chief is ignored: the same object is still on the roster.
    EXPECT_EQ(staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER_UNIQUE, 0), &chief);
}

// A reset moves the chief without ending its part in the tutorial: the icon shows exactly while its quest
// waits for the tap, and the speech goes on until it ends.
TEST_F(StaffMemberTest, AResetKeepsTheChiefsQuestAndSpeech) {
    staff_manager().generate_chief_zookeeper();
    Staff& chief = *staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER_UNIQUE, 0);
    const auto icon_follows_the_quest = [&] {
        EXPECT_EQ(chief.quest_icon_offset().has_value(), chief.is_giving_quest());
    };
    const struct {
        const char* name;
        bool speaking;
        Cell path;  // where it stands when the reset comes
        // One chief and one map serve all four cases, so order matters: each path cell is used
        // first by a return button case and erased only in the case after it. Swapped, the chief
        // would start on a cell that no longer exists.
        bool by_erasing;
    } cases[] = {
        {"giving the quest, the return button", false, {-1, 0}, false},
        {"giving the quest, its path erased", false, {-1, 0}, true},
        {"speaking, the return button", true, {-2, 0}, false},
        {"speaking, its path erased", true, {-2, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chief.reset_staff(TileMapRef::cell_to_position(c.path));
        chief.start_giving_quest();
        // The tap moves the chief from giving the quest to speaking, so both states are met by
        // both kinds of reset.
        if (c.speaking) chief.click_detector().clicked.emit();
        if (c.by_erasing) {
            bulldoze({c.path});
        } else {
            chief.reset_staff();
        }
        EXPECT_EQ(chief.position, Staff::kResetPoint);
        EXPECT_EQ(keeper(chief).current_state(), c.speaking ? States::GIVING_SPEECH : States::GIVING_QUEST);
        EXPECT_FALSE(chief.is_moving());
        icon_follows_the_quest();
        // Without a reason to wait, a keeper would choose something new to do in this time;
        // neither state may end that way.
        play(5.0);
        EXPECT_EQ(keeper(chief).current_state(), c.speaking ? States::GIVING_SPEECH : States::GIVING_QUEST)
            << "still waiting after its decision time";
        // Finishes the quest in the cases that have not been tapped yet, so that every case ends
        // idle and the next can start a new quest.
        if (!c.speaking) {
            chief.click_detector().clicked.emit();
            EXPECT_EQ(keeper(chief).current_state(), States::GIVING_SPEECH);
            icon_follows_the_quest();
        }
        signal_bus().speech_ended.emit();
        EXPECT_EQ(keeper(chief).current_state(), States::IDLE);
        EXPECT_FALSE(chief.quest_icon_offset());
    }
}

TEST_F(StaffMemberTest, AMemberKeepsItsNewestHundredThoughts) {
    Staff& member = member_at({-2, 0});
    member.send_thought(IdRefs::STAFF_THOUGHTS::JUST_HIRED);
    for (int i = 0; i < 150; ++i) member.send_thought(IdRefs::STAFF_THOUGHTS::STAFF_RANDOM);
    EXPECT_EQ(member.thoughts().size(), Staff::kMostThoughts);
    // Of 151 thoughts sent, the oldest are dropped first: the hiring thought that came before the
    // rest is gone from the front.
    EXPECT_EQ(member.thoughts().front().id, static_cast<int>(IdRefs::STAFF_THOUGHTS::STAFF_RANDOM));
}

TEST_F(StaffMemberTest, AQuittingMemberLeavesTheRosterAndItsStation) {
    StaffStation& station = station_at({9, -1});
    Staff& member = member_at({-2, 0}, STAFF_TYPES::ZOOKEEPER, station.id);
    const engine::Handle<Staff> handle(&member);
    // No pay after 100 is a cut and lies under half of any expected salary, so a happiness of 0.1
    // falls to the floor of 0 and the member quits this month.
    member.staff_data.set_current_salary(0);
    member.staff_data.last_salary_payment = 100;
    member.staff_data.set_current_happiness(0.1);
    ASSERT_EQ(station.staff(), std::vector<int>{member.staff_data.id});
    // The roster and the station let go of the member during the signal, but the object itself
    // lives until the step ends. Code running inside the signal can still reach it; the reference
    // must not be used after play().
    time_manager().on_pass_month.emit();
    EXPECT_TRUE(staff_manager().staff_list().at(STAFF_TYPES::ZOOKEEPER).empty());
    EXPECT_TRUE(station.staff().empty());
    EXPECT_EQ(notifications.size(), 2u);
    play(0.1);
    EXPECT_FALSE(handle) << "freed at the end of the step";
}

}  // namespace
}  // namespace zoo
