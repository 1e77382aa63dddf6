/*
 * Covers how members enter, move within and leave the roster, with real stations built along one
 * path. Hiring turns a candidate from the list into a member with an id, a salary and a place at a
 * station; firing gives id and place back; the station tool moves a member between stations. The
 * hire list is also renewed each month and filled from a save. Station lists, roster and
 * candidates must agree after each step, so the tests read them side by side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signal_bus.h"
#include "services/time_manager.h"
#include "staff/staff_fixture.h"
#include "staff/staff_save.h"

namespace zoo {
namespace {

using IdRefs::STAFF_TYPES;

// A path along y = 0 from x = -4 to 12; stations are built north of it.
class StaffRosterTest : public testing::StaffFixture {
  protected:
    // The path is long enough for three stations side by side, as the station tool test needs.
    StaffRosterTest() { lay(testing::rect_cells({-4, 0}, {12, 0}), 1); }

    // Refers to the manager's own list, so hiring changes what the caller sees; anything needed
    // afterwards has to be copied first.
    static const std::vector<StaffData>& candidates(STAFF_TYPES type) {
        return staff_manager().available_to_hire().at(type);
    }
    static std::size_t member_count(STAFF_TYPES type) { return staff_manager().staff_list().at(type).size(); }
};

TEST_F(StaffRosterTest, MonthlyRenewalKeepsOneToThreeCandidates) {
    staff_manager().generate_hire_list();
    int changes = 0;
    // Connected after the first list is made, so the count holds the monthly renewals only: 60
    // months give 60 signals, one for both kinds.
    const engine::Connection changed = staff_manager().staff_list_changed.connect([&] { ++changes; });
    for (int month = 0; month < 60; ++month) {
        time_manager().on_pass_month.emit();
        for (STAFF_TYPES type : {STAFF_TYPES::ZOOKEEPER, STAFF_TYPES::SOCIAL_MEDIA}) {
            EXPECT_GE(candidates(type).size(), 1u);
            EXPECT_LE(candidates(type).size(), 3u);
        }
    }
    EXPECT_EQ(changes, 60);
}

TEST_F(StaffRosterTest, HiringPaysTwoHundredOverTheExpectationAndTakesTheSmallestFreeId) {
    staff_manager().generate_chief_zookeeper();
    staff_manager().generate_hire_list();
    StaffStation& station = station_at({2, -1});
    // A copy, because hiring removes the entry and would leave a reference pointing at another
    // candidate.
    StaffData candidate = candidates(STAFF_TYPES::ZOOKEEPER).front();
    const std::string name = candidate.personal_name;
    const int expected = candidate.expected_salary;

    // The pointer leads into the list the candidate is removed from. The handler must copy the
    // record before erasing it, which the name check below confirms.
    signal_bus().hire_staff.emit(&candidates(STAFF_TYPES::ZOOKEEPER).front(), &station);
    ASSERT_EQ(member_count(STAFF_TYPES::ZOOKEEPER), 1u);
    const Staff& hired = *staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER, 0);
    EXPECT_EQ(hired.staff_data.personal_name, name) << "copied before it left the list";
    EXPECT_EQ(hired.staff_data.current_salary(), expected + 200);
    EXPECT_EQ(hired.staff_data.station_id, station.id);
    EXPECT_EQ(hired.staff_data.hired_year, time_manager().current_year);
    EXPECT_EQ(candidates(STAFF_TYPES::ZOOKEEPER).size(), 2u);
    EXPECT_EQ(station.staff(), std::vector<int>{0});
    EXPECT_EQ(hired.thoughts().back().id, static_cast<int>(IdRefs::STAFF_THOUGHTS::JUST_HIRED));

    staff_manager().on_hire_staff(&candidates(STAFF_TYPES::ZOOKEEPER).front(), &station);
    // The station has two places. The first call fills the second one, so this call is refused and
    // the candidate stays on the list: 3 - 2 = 1.
    staff_manager().on_hire_staff(&candidates(STAFF_TYPES::ZOOKEEPER).front(), &station);
    EXPECT_EQ(station.staff(), (std::vector<int>{0, 1}));
    EXPECT_EQ(candidates(STAFF_TYPES::ZOOKEEPER).size(), 1u) << "a full station hires nobody";
    // A null candidate must be tolerated and hire nobody.
    staff_manager().on_hire_staff(nullptr, &station);

    staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER, 0)->fire_staff();
    EXPECT_EQ(station.staff(), std::vector<int>{1});
    // Ids 0 and 1 were given; with 0 fired, the smallest free id is 0 again and not 2.
    staff_manager().on_hire_staff(&candidates(STAFF_TYPES::ZOOKEEPER).front(), &station);
    EXPECT_NE(staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER, 0), nullptr) << "id 0 is free again";
    // The chief also has id 0. Ids are counted separately for each kind, so the two do not clash.
    EXPECT_EQ(member_count(STAFF_TYPES::ZOOKEEPER_UNIQUE), 1u);
}

TEST_F(StaffRosterTest, TakenIdsAreMovedOnAndASecondChiefIsDropped) {
    staff_manager().generate_chief_zookeeper();
    Staff& first = member_at({0, 0});
    StaffData copy = first.staff_data;
    // The copy still carries id 0, which is taken, so spawning gives it the next free id instead
    // of replacing the first member.
    Staff* second = staff_manager().spawn_staff(copy, first.position);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->staff_data.id, 1);
    StaffData chief = staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER_UNIQUE, 0)->staff_data;
    // The chief is the exception: a duplicate gets no new id but is dropped, and the caller
    // receives null.
    EXPECT_EQ(staff_manager().spawn_staff(chief, {}), nullptr);
    EXPECT_EQ(member_count(STAFF_TYPES::ZOOKEEPER_UNIQUE), 1u);
}

TEST_F(StaffRosterTest, TheStationToolMovesAMemberToAStationWithRoom) {
    StaffStation& home = station_at({2, -1});
    StaffStation& other = station_at({8, -1});
    StaffStation& studio =
        station_at({12, -1}, IdRefs::DIRECTIONS::E, IdRefs::BUILDINGS::SOCIAL_MEDIA_BUILDING);
    Staff& keeper = member_at({0, 0}, STAFF_TYPES::ZOOKEEPER, home.id);
    // These two get ids 1 and 2 and fill the other station, so the first tap on it finds no room.
    member_at({0, 0}, STAFF_TYPES::ZOOKEEPER, other.id);
    member_at({0, 0}, STAFF_TYPES::ZOOKEEPER, other.id);
    int finalized = 0;
    const engine::Connection done = signal_bus().tool_finalized.connect([&] { ++finalized; });
    const auto tap = [&](const StaffStation& station) {
        // The tool receives a position, not a station, and has to find the station from any cell
        // of its footprint; here the last one.
        staff_manager().set_to_station_at_position(
            TileMapRef::cell_to_position(station.used_coordinates.back()), keeper.staff_data.id,
            STAFF_TYPES::ZOOKEEPER);
    };

    tap(other);
    EXPECT_EQ(tooltips.back(), tr("TOOLTIP_STATION_FULL"));
    tap(studio);
    // Neither a full station nor one of another kind ends the tool, so the player can go on and
    // tap elsewhere.
    EXPECT_EQ(finalized, 0) << "a station of another kind takes no zookeeper";
    EXPECT_EQ(keeper.staff_data.station_id, home.id);

    staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER, 1)->fire_staff();
    tap(other);
    EXPECT_EQ(tooltips.back(), tr("TOOLTIP_ADDED_TO_STATION"));
    EXPECT_EQ(finalized, 1);
    EXPECT_EQ(keeper.staff_data.station_id, other.id);
    EXPECT_TRUE(home.staff().empty());
    // The list is in order of joining: member 2 stayed when member 1 was fired, then member 0
    // came.
    EXPECT_EQ(other.staff(), (std::vector<int>{2, 0}));
}

TEST_F(StaffRosterTest, SavedCandidatesJoinTheZookeeperListUnlessTheyAreOfAnotherKind) {
    StaffData zookeeper = staff_manager().generate_random_staff(STAFF_TYPES::ZOOKEEPER);
    StaffData social = staff_manager().generate_random_staff(STAFF_TYPES::SOCIAL_MEDIA);
    // No hire list is made beforehand, so what is found afterwards came from these records. The
    // social media candidate is dropped rather than moved to its own list, and the entry that is
    // no object is skipped.
    load_available_staff_data({{"1", zookeeper.to_dict()}, {"2", social.to_dict()}, {"3", "nobody"}},
                              staff_manager());
    ASSERT_EQ(candidates(STAFF_TYPES::ZOOKEEPER).size(), 1u);
    EXPECT_EQ(candidates(STAFF_TYPES::ZOOKEEPER).front().to_dict(), zookeeper.to_dict());
    EXPECT_TRUE(candidates(STAFF_TYPES::SOCIAL_MEDIA).empty());
}

}  // namespace
}  // namespace zoo
