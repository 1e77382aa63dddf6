/*
 * Tests the screen of a single staff member, from the helpers that turn numbers into stars and a
 * mood picture up to opening the screen through the signal bus. Until the last test, the fixture
 * cases build a screen directly on a member, call its press slots as a click would, then read back
 * the screen's text and the member's record. The staff manager, signal bus and game manager are
 * shared services, so the effects of a press are checked there too: firing makes the manager's
 * lookup return null and raises popup_closed. The screen's own pointer to a fired member is
 * checked after play has run time forward.
 */
#include "staff/staff_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/color_refs.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "services/game_manager.h"
#include "services/helpers.h"
#include "staff/staff_fixture.h"
#include "staff/staff_screen_parts.h"
#include "staff/staff_screen_templates.h"
#include "staff/staff_station_screen.h"
#include "ui/popup_manager.h"

namespace zoo {
namespace {

using IdRefs::STAFF_TYPES;
using States = IdRefs::zookeeper_states;

// The count has no cap at the high end: 2.5 lies 1.8 above the base and gives 18, while skills
// below 0.7 stay at 0 instead of going negative. The 1.4 row is delicate, because (1.4 - 0.7) /
// 0.1 in doubles comes out just under 7 and plain truncation would show 6 stars.
TEST(SkillStars, OneStarPerWholeTenthAboveSevenTenths) {
    const struct {
        double skill;
        int stars;
    } cases[] = {
        {0.0, 0}, {0.69, 0}, {0.7, 0}, {0.75, 0}, {0.8, 1},  {0.85, 1},
        {1.0, 3}, {1.25, 5}, {1.4, 7}, {1.9, 12}, {2.5, 18},
    };
    for (const auto& c : cases) EXPECT_EQ(skill_stars(c.skill), c.stars) << c.skill;
}

// The rows at 0.59 and 1.41 lie just outside the medium band and pin both bounds. The upper one
// matters for real members: the chief's 1.4 has to show as MEDIUM, not HIGH.
TEST(HappinessPicture, MediumFromSixTenthsToOnePointFourBothIncluded) {
    const struct {
        double happiness;
        HAPPINESS_PICTURES picture;
    } cases[] = {
        {0.0, HAPPINESS_PICTURES::LOW},    {0.59, HAPPINESS_PICTURES::LOW},
        {0.6, HAPPINESS_PICTURES::MEDIUM}, {1.0, HAPPINESS_PICTURES::MEDIUM},
        {1.4, HAPPINESS_PICTURES::MEDIUM}, {1.41, HAPPINESS_PICTURES::HIGH},
        {2.0, HAPPINESS_PICTURES::HIGH},
    };
    for (const auto& c : cases) EXPECT_EQ(happiness_picture(c.happiness), c.picture) << c.happiness;
}

// A path along y = 0 with a zookeeper station north of it; the chief and members of each kind.
class StaffScreenTest : public testing::StaffFixture {
  protected:
    StaffScreenTest() {
        lay(testing::rect_cells({-4, 0}, {12, 0}), 1);
        staff_manager().generate_chief_zookeeper();
        connections.push_back(signal_bus().popup_closed.connect([this] { ++closes; }));
    }

    // Dereferences the lookup unchecked, so it relies on the constructor having generated the
    // chief, who is found under id 0 of a type of his own.
    static Staff& chief() { return *staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER_UNIQUE, 0); }

    // Counts popup_closed on the shared bus, whichever screen caused it, so a test with two
    // screens compares a running total.
    int closes = 0;
};

TEST_F(StaffScreenTest, WhatTheScreenShowsByKind) {
    Staff& keeper = member_at({2, 0});
    Staff& social = member_at({4, 0}, STAFF_TYPES::SOCIAL_MEDIA);
    const struct {
        Staff* member;
        std::string title_key;
        PORTRAIT_KINDS portrait;
        bool coloured, salary_buttons, fire, state_line, energy_bar;
    } cases[] = {
        {&chief(), "UI_STAFF_CHIEF_ZOOKEEPER", PORTRAIT_KINDS::CHIEF_ZOOKEEPER, false, false, false, true,
         true},
        {&keeper, "UI_STAFF_ZOOKEEPER", PORTRAIT_KINDS::ZOOKEEPER, true, true, true, true, true},
        {&social, "UI_STAFF_SOCIAL_MEDIA", PORTRAIT_KINDS::SOCIAL_MEDIA, true, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title_key);
        const StaffScreen screen(*c.member);
        const StaffData& record = c.member->staff_data;
        EXPECT_EQ(screen.title_key(), c.title_key);
        EXPECT_EQ(screen.name(), record.personal_name);
        EXPECT_EQ(screen.portrait().kind, c.portrait);
        // The screen picks the icon from gender_icon, whereas the ledger row goes by gender; the
        // two fields can differ for one member.
        EXPECT_EQ(screen.portrait().male, record.gender_icon == IdRefs::GENDERS::MALE);
        // The chief's portrait carries no colours, so the optional is empty, and the palette
        // lookups by index run just for members that have them.
        EXPECT_EQ(screen.portrait().skin_color.has_value(), c.coloured);
        if (c.coloured) {
            EXPECT_EQ(screen.portrait().skin_color, color_refs().skin_colors.at(record.skin_color_index));
            EXPECT_EQ(screen.portrait().hair_color, color_refs().hair_colors.at(record.hair_color_index));
        }
        EXPECT_EQ(screen.salary_buttons_visible(), c.salary_buttons);
        EXPECT_EQ(screen.pay_text(), c.salary_buttons ? Helpers::money_text(record.current_salary())
                                                      : tr("UI_STAFF_CHIEF_SALARY"));
        EXPECT_EQ(screen.fire_button_visible(), c.fire);
        EXPECT_EQ(screen.state_line_visible(), c.state_line);
        EXPECT_EQ(screen.energy_bar_visible(), c.energy_bar);
        // A kind without an energy bar gives no value at all rather than 0, which would read as an
        // exhausted member.
        EXPECT_EQ(screen.energy_fraction().has_value(), c.energy_bar);
        EXPECT_EQ(screen.state_key().empty(), !c.state_line);
        EXPECT_FALSE(screen.debug_tab_visible());
    }
    const StaffScreen chief_screen(chief());
    EXPECT_EQ(chief_screen.happiness(), HAPPINESS_PICTURES::MEDIUM) << "the chief keeps 1.4";
    EXPECT_EQ(chief_screen.state_key(),
              "UI_STAFF_STATETEXT_" + std::string(IdRefs::name_of(chief().zookeeper()->current_state())));
    EXPECT_DOUBLE_EQ(*chief_screen.energy_fraction(), 1.0);
    // Switched on after the table, whose rows expect the debug tab to be hidden, and checked on a
    // screen built under the flag.
    game_manager().is_debug_mode = true;
    EXPECT_TRUE(StaffScreen(keeper).debug_tab_visible());
}

TEST_F(StaffScreenTest, StatsShowExperienceHiringYearAndStarsOfEachSkill) {
    Staff& keeper = member_at({2, 0});
    StaffData& record = keeper.staff_data;
    record.months_of_experience = 14;
    record.hired_year = 3;
    record.skill_moving_speed = 1.4;
    record.skill_energy = 0.7;
    record.skill_task_efficiency = 1.9;
    record.skill_decision = 0.85;
    record.skill_task_speed = 1.0;
    const StaffScreen screen(keeper);
    EXPECT_EQ(screen.experience_text(), tr("UI_STAFF_MONTHS_OF_EXPERIENCE") + ": 14");
    EXPECT_EQ(screen.hired_text(), tr("UI_STAFF_HIRED_IN") + "3");
    // Rows come as the overall mean first, then moving speed, energy, task efficiency, decision
    // and task speed. The five skills give different counts (7, 0, 12, 1, 3), so two swapped rows
    // would fail.
    std::vector<int> stars;
    for (const SkillStarsRow& row : screen.skill_rows()) stars.push_back(row.stars);
    // The mean of the five is 1.17: four whole tenths above 0.7.
    EXPECT_EQ(stars, (std::vector<int>{4, 7, 0, 12, 1, 3}));
}

TEST_F(StaffScreenTest, SalaryStepsOfTwentyFiveStayWithinTheRecordsLimits) {
    Staff& keeper = member_at({2, 0});
    const struct {
        int salary;
        int presses;  // negative: the minus button
        int shown;
    } cases[] = {
        {1000, 1, 1025}, {1000, -2, 950}, {10, -1, 0}, {0, -3, 0}, {9990, 1, 10000}, {10000, 2, 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.salary);
        // At a limit the step is cut short, not refused: 9990 + 25 would be 10015 and becomes
        // 10000, and 10 - 25 becomes 0.
        keeper.staff_data.set_current_salary(c.salary);
        StaffScreen screen(keeper);
        for (int i = 0; i < std::abs(c.presses); ++i) {
            if (c.presses > 0) {
                screen.on_salary_up_pressed();
            } else {
                screen.on_salary_down_pressed();
            }
        }
        EXPECT_EQ(keeper.staff_data.current_salary(), c.shown);
        EXPECT_EQ(screen.pay_text(), Helpers::money_text(c.shown)) << "rewritten at once";
    }
    StaffScreen chief_screen(chief());
    // The slot can still be called though the button is hidden, so it has to ignore the chief
    // itself.
    chief_screen.on_salary_up_pressed();
    EXPECT_EQ(chief().staff_data.current_salary(), 0) << "the chief has no salary buttons";
}

TEST_F(StaffScreenTest, ReturnSendsTheMemberToTheResetPointAndFireRemovesItAndCloses) {
    Staff& keeper = member_at({2, 0});
    StaffScreen screen(keeper);
    screen.on_return_pressed();
    EXPECT_EQ(keeper.position, Staff::kResetPoint);
    EXPECT_EQ(keeper.zookeeper()->current_state(), States::IDLE);
    EXPECT_EQ(closes, 0);

    // Copied before firing, since the member can't be asked for its id once it is gone.
    const int id = keeper.staff_data.id;
    screen.on_fire_pressed();
    EXPECT_EQ(staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER, id), nullptr) << "no question asked";
    EXPECT_EQ(closes, 1);
    // The manager forgets the member at once, but the screen's pointer is expected to be null
    // after some time has run.
    play(0.1);
    EXPECT_EQ(screen.member(), nullptr);
    screen.on_fire_pressed();
    screen.on_salary_up_pressed();
    screen.on_return_pressed();
    screen.update();
    EXPECT_EQ(closes, 1) << "a gone member is not touched";

    StaffScreen chief_screen(chief());
    chief_screen.on_fire_pressed();
    EXPECT_NE(staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER_UNIQUE, 0), nullptr);
    EXPECT_EQ(closes, 1);
}

TEST_F(StaffScreenTest, ThoughtsAreTranslatedOldestFirstAndTheDebugTabTogglesThePath) {
    Staff& keeper = member_at({2, 0});
    keeper.on_staff_hired();
    // Sent last, so it belongs at the back of the oldest-first list.
    keeper.send_thought(IdRefs::STAFF_THOUGHTS::HAPPY_WITH_RAISE);
    StaffScreen screen(keeper);
    ASSERT_EQ(screen.thoughts().size(), keeper.thoughts().size());
    EXPECT_EQ(screen.thoughts().front(), tr(keeper.thoughts().front().text));
    EXPECT_EQ(screen.thoughts().back(), tr(keeper.thoughts().back().text));
    // Guards against a screen that passes the raw key through, which the comparisons with tr alone
    // would miss if tr returned its key.
    EXPECT_NE(screen.thoughts().back(), keeper.thoughts().back().text) << "translated";

    EXPECT_FALSE(keeper.draws_path());
    screen.on_debug_path_pressed();
    EXPECT_TRUE(keeper.draws_path());
}

TEST_F(StaffScreenTest, TheStaffAndStationSlotsOpenTheirScreens) {
    PopupTemplates templates;
    add_staff_screens(templates);
    // Has to exist before the signals below, because it is what answers open_popup; the kind of
    // object sent decides which screen it opens.
    PopupManager popups(display_manager(), std::move(templates));
    Staff& keeper = member_at({2, 0});
    signal_bus().open_popup.emit(keeper.position, &keeper);
    const auto* staff_screen = dynamic_cast<StaffScreen*>(popups.opened_popup());
    ASSERT_NE(staff_screen, nullptr);
    EXPECT_EQ(staff_screen->member(), &keeper);

    StaffStation& station = station_at({2, -1});
    // Emitted while the staff screen is still the opened popup, so the station's screen has to
    // take its place.
    signal_bus().open_popup.emit(station.position, &station);
    EXPECT_NE(dynamic_cast<StaffStationScreen*>(popups.opened_popup()), nullptr);
}

}  // namespace
}  // namespace zoo
