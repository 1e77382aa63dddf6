/*
 * Exercises the staff manager through its lists and the signals it listens to: the roster of
 * members by kind and id, the candidates for hire and the stations. The manager is a shared
 * service, so the tests call it directly or emit game_started and exiting_game_scene, then read
 * the lists back. The chief zookeeper runs through many of them because it must exist exactly once
 * per game. Two plain tests at the end of the candidate checks cover the salary formula and the
 * clamping setters of the record itself.
 */
#include "staff/staff_manager.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::GENDERS;
using IdRefs::STAFF_TYPES;

using StaffManagerTest = testing::GameFixture;

// Uses at(), which throws for a kind without an entry. The manager therefore has to keep an entry
// for a kind even while it holds no members, as the test for leaving the game relies on.
const StaffManager::StaffList::mapped_type& members(STAFF_TYPES type) {
    return staff_manager().staff_list().at(type);
}

TEST_F(StaffManagerTest, ChiefZookeeperIsMadeOnceWithItsFixedRecord) {
    staff_manager().generate_chief_zookeeper();
    // The second call must change nothing; a second chief would show in the size below.
    staff_manager().generate_chief_zookeeper();

    // An assertion that stops the test, because the next line looks up id 0 and would throw on an
    // empty list.
    ASSERT_EQ(members(STAFF_TYPES::ZOOKEEPER_UNIQUE).size(), 1u);
    const Staff& chief = *members(STAFF_TYPES::ZOOKEEPER_UNIQUE).at(0);
    const StaffData& record = chief.staff_data;
    EXPECT_EQ(record.id, 0);
    EXPECT_EQ(record.type, STAFF_TYPES::ZOOKEEPER_UNIQUE);
    EXPECT_EQ(record.personal_name, tr("UI_STAFF_CHIEF_ZOOKEEPER"));
    EXPECT_EQ(record.hired_year, 0);
    EXPECT_EQ(record.months_of_experience, 0);
    EXPECT_EQ(record.current_salary(), 0);
    for (double skill : {record.skill_moving_speed, record.skill_energy, record.skill_decision,
                         record.skill_task_efficiency, record.skill_task_speed}) {
        EXPECT_DOUBLE_EQ(skill, StaffManager::kChiefZookeeperSkill);
    }
    EXPECT_EQ(chief.position, StaffManager::kChiefZookeeperPosition);
    // Quests find the chief through the zoo manager, so it must hold this very object and not
    // another one.
    EXPECT_EQ(zoo_manager().get_quest_giver(IdRefs::QUEST_GIVERS::ZOOKEEPER_UNIQUE), &chief);
}

TEST_F(StaffManagerTest, GameStartedMakesTheChiefZookeeperOnlyWhenThereIsNone) {
    signal_bus().game_started.emit();
    const Staff* chief = members(STAFF_TYPES::ZOOKEEPER_UNIQUE).at(0).get();
    // Comparing the pointer as well as the size tells a kept chief from one that was deleted and
    // made again.
    signal_bus().game_started.emit();
    EXPECT_EQ(members(STAFF_TYPES::ZOOKEEPER_UNIQUE).size(), 1u);
    EXPECT_EQ(members(STAFF_TYPES::ZOOKEEPER_UNIQUE).at(0).get(), chief);
}

TEST_F(StaffManagerTest, HireListHoldsThreeCandidatesOfEachKindAndIsMadeAnew) {
    int changes = 0;
    const engine::Connection changed = staff_manager().staff_list_changed.connect([&] { ++changes; });
    staff_manager().generate_hire_list();
    // A second call replaces the candidates: three of each kind remain, not six, and each call
    // signals one change for both kinds together.
    staff_manager().generate_hire_list();

    EXPECT_EQ(changes, 2);
    for (STAFF_TYPES type : {STAFF_TYPES::ZOOKEEPER, STAFF_TYPES::SOCIAL_MEDIA}) {
        const std::vector<StaffData>& candidates = staff_manager().available_to_hire().at(type);
        ASSERT_EQ(candidates.size(), 3u);
        for (const StaffData& candidate : candidates) {
            EXPECT_EQ(candidate.type, type);
            EXPECT_FALSE(candidate.personal_name.empty());
            EXPECT_EQ(candidate.expected_salary,
                      StaffData::expected_salary_for(candidate.months_of_experience));
            // A candidate has an expectation but no pay yet; the salary is set on hiring.
            EXPECT_EQ(candidate.current_salary(), 0);
        }
    }
}

// Many candidates, so that every branch of the draws is met.
TEST_F(StaffManagerTest, CandidatesFollowTheirExperience) {
    for (int i = 0; i < 300; ++i) {
        const StaffData candidate = staff_manager().generate_random_staff(STAFF_TYPES::ZOOKEEPER);
        const int months = candidate.months_of_experience;
        // Experience comes from three separate ranges: none, 6 to 32 months, or 48 to 96. Values
        // between them, such as 40, must not appear.
        EXPECT_TRUE(months == 0 || (months >= 6 && months <= 32) || (months >= 48 && months <= 96)) << months;
        if (months == 0) {
            EXPECT_GE(candidate.age, 18);
            EXPECT_LE(candidate.age, 34);
            EXPECT_GE(candidate.skill_task_speed, 0.7);
            EXPECT_LE(candidate.skill_task_speed, 0.85);
        } else if (months >= 12) {
            EXPECT_GE(candidate.age, 30);
            EXPECT_LE(candidate.age, 46);
        }
        EXPECT_TRUE(candidate.gender_icon == GENDERS::MALE || candidate.gender_icon == GENDERS::FEMALE);
        // The icon gender is male or female even when the person is non-binary, because it chooses
        // the picture.
        EXPECT_TRUE(candidate.gender == candidate.gender_icon || candidate.gender == GENDERS::NON_BINARY);
        EXPECT_GE(candidate.birthday_month, 1);
        EXPECT_LE(candidate.birthday_month, 12);
        EXPECT_GE(candidate.monthly_learning_rate, 0.003);
        EXPECT_LE(candidate.monthly_learning_rate, 0.007);
    }
}

TEST(StaffData, ExpectedSalaryGrowsWithWholeYearsOfExperience) {
    EXPECT_EQ(StaffData::expected_salary_for(0), 800);
    EXPECT_EQ(StaffData::expected_salary_for(11), 800);
    EXPECT_EQ(StaffData::expected_salary_for(12), 900);
    // The base is 800 with 100 more for each completed year: 30 months hold two full years, so 800
    // + 200 = 1000, and 11 months hold none.
    EXPECT_EQ(StaffData::expected_salary_for(30), 1000);
}

// The setters clamp at both ends instead of refusing, so a caller may pass the plain result of a
// sum and read back the limit.
TEST(StaffData, SalaryAndHappinessStayInTheirRanges) {
    StaffData record;
    record.set_current_salary(12000);
    EXPECT_EQ(record.current_salary(), StaffData::kMaximumSalary);
    record.set_current_salary(-5);
    EXPECT_EQ(record.current_salary(), 0);
    record.set_current_happiness(2.5);
    EXPECT_DOUBLE_EQ(record.current_happiness(), StaffData::kMaximumHappiness);
    record.set_current_happiness(-0.1);
    EXPECT_DOUBLE_EQ(record.current_happiness(), 0.0);
}

TEST_F(StaffManagerTest, StationsAreListedByKindAndId) {
    // The null stations are enough here, as only the keys by kind and id are looked at.
    staff_manager().add_station_to_list(IdRefs::STATION_TYPES::ZOOKEEPER_STATION, 4, nullptr);
    staff_manager().add_station_to_list(IdRefs::STATION_TYPES::SOCIAL_MEDIA_BUILDING, 5, nullptr);
    // Removing the last station of a kind must leave the kind's own entry in place, or at() below
    // would throw, and must not touch the other kind.
    staff_manager().remove_station_from_list(IdRefs::STATION_TYPES::SOCIAL_MEDIA_BUILDING, 5);

    const StaffManager::StationList& stations = staff_manager().station_list();
    EXPECT_TRUE(stations.at(IdRefs::STATION_TYPES::ZOOKEEPER_STATION).contains(4));
    EXPECT_TRUE(stations.at(IdRefs::STATION_TYPES::SOCIAL_MEDIA_BUILDING).empty());
}

TEST_F(StaffManagerTest, LeavingTheGameEmptiesTheRosterSoTheNextZooGetsItsOwnChief) {
    staff_manager().generate_chief_zookeeper();
    staff_manager().generate_hire_list();
    staff_manager().add_station_to_list(IdRefs::STATION_TYPES::ZOOKEEPER_STATION, 4, nullptr);
    // The handle is taken while the chief lives and turns false once it is destroyed, which a raw
    // pointer could not tell.
    const engine::Handle<Staff> first_chief_handle(members(STAFF_TYPES::ZOOKEEPER_UNIQUE).at(0).get());

    // One signal clears roster, candidates and stations together. A chief left behind would also
    // stop generate_chief_zookeeper() from making one for the next game, since it does nothing
    // when a chief exists.
    signal_bus().exiting_game_scene.emit();
    EXPECT_FALSE(first_chief_handle) << "no list keeps an object of the game left";
    EXPECT_TRUE(members(STAFF_TYPES::ZOOKEEPER_UNIQUE).empty());
    EXPECT_TRUE(staff_manager().available_to_hire().at(STAFF_TYPES::ZOOKEEPER).empty());
    EXPECT_TRUE(staff_manager().station_list().at(IdRefs::STATION_TYPES::ZOOKEEPER_STATION).empty());

    staff_manager().generate_chief_zookeeper();
    EXPECT_EQ(members(STAFF_TYPES::ZOOKEEPER_UNIQUE).size(), 1u);
}

}  // namespace
}  // namespace zoo
