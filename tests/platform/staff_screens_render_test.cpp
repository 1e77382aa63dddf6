/*
 * Draws the staff screen, the station screen with its candidate list, and the ledger rows off
 * screen, checks where their parts lie, and taps their buttons to change pay, hire, fire and move
 * the camera. The fixture's two stations, their members and the generated chief are shared by the
 * screens, which work on these live objects, so a test reads its results from the member or the
 * station. Each draw callback refers to a view or picture set that is filled once the frames
 * object can supply its renderer. A tap finds its button in the rects of the last drawn frame, so
 * every test draws before it taps.
 */
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "platform/offscreen.h"
#include "platform/picture_folder.h"
#include "platform/ui/confirmation_view.h"
#include "platform/ui/hud_widgets.h"
#include "platform/ui/popup_frame.h"
#include "platform/ui/staff/staff_ledger_row_view.h"
#include "platform/ui/staff/staff_screen_view.h"
#include "platform/ui/staff/staff_station_screen_view.h"
#include "platform/ui_frames.h"
#include "services/game_manager.h"
#include "staff/staff_fixture.h"
#include "staff/staff_ledger_row.h"
#include "staff/staff_screen.h"
#include "staff/staff_station_screen.h"
#include "ui/confirmation_host.h"
#include "ui/popup_template.h"

namespace platform {
namespace {

using testing::expect_tidy_parts;
using testing::kLandscape;
using testing::kPortrait;
using testing::Layout;
using testing::orientation_of;
using testing::ScreenFrames;
using TABS = zoo::StaffScreen::TABS;
using zoo::IdRefs::STAFF_TYPES;

// The chief, a zookeeper and a social-media member with stations, a few thoughts and a full hire list.
class StaffScreensRender : public zoo::testing::StaffFixture {
  protected:
    // The stations and the two members are built by the member initializers before this body runs.
    // The chief and the hire list come from the staff manager, and the chief has to be generated
    // before the loop at the end takes its address.
    StaffScreensRender() {
        zoo::game_manager().is_debug_mode = true;
        // A straight path along row 0, which holds the cells where the members stand and runs
        // beside the stations on row -1.
        lay(zoo::testing::rect_cells({-4, 0}, {16, 0}), 1);
        zoo::staff_manager().generate_chief_zookeeper();
        zoo::staff_manager().generate_hire_list();
        // The name carries a printf placeholder and a brace placeholder, so a view that passed it
        // through as a format string would garble it or read a missing argument.
        keeper.staff_data.personal_name = "Marta %s {0} Oliveira";
        keeper.staff_data.skill_task_efficiency = 1.4;
        keeper.staff_data.skill_decision = 1.9;
        keeper.staff_data.months_of_experience = 14;
        keeper.staff_data.hired_year = 1;
        keeper.staff_data.set_current_salary(1100);
        // A high value here and a low one for the social-media member, so that the pictures show
        // different happiness.
        keeper.staff_data.set_current_happiness(1.7);
        social_member.staff_data.set_current_salary(1000);
        social_member.staff_data.set_current_happiness(0.4);
        for (zoo::Staff* member : {&chief(), &keeper, &social_member}) {
            member->on_staff_hired();
            member->send_thought(zoo::IdRefs::STAFF_THOUGHTS::GOOD_HAPPINESS);
            member->send_thought(zoo::IdRefs::STAFF_THOUGHTS::STAFF_RANDOM);
        }
    }

    // Dereferences the lookup without a check, so it may be called only while the manager holds a
    // chief. The test that resets the manager doesn't use it.
    static zoo::Staff& chief() { return *zoo::staff_manager().find_staff(STAFF_TYPES::ZOOKEEPER_UNIQUE, 0); }
    // Each picture shows a panel over its middle, not the bare backdrop.
    static void save(const engine::Image& image, const std::string& name) {
        EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), engine::Color::hex(0x5f8f3e)) << name;
        // Not fatal, so one failed picture doesn't stop the remaining ones from being written.
        EXPECT_TRUE(write_png(image, testing::picture_folder("staff") / (name + ".png"))) << name;
    }

    // The order of these four matters: members are initialized as declared, and the staff below
    // take the ids of the stations above.
    zoo::StaffStation& keepers = station_at({2, -1});
    zoo::StaffStation& social =
        station_at({8, -1}, zoo::IdRefs::DIRECTIONS::E, zoo::IdRefs::BUILDINGS::SOCIAL_MEDIA_BUILDING);
    zoo::Staff& keeper = member_at({2, 0}, STAFF_TYPES::ZOOKEEPER, keepers.id);
    zoo::Staff& social_member = member_at({4, 0}, STAFF_TYPES::SOCIAL_MEDIA, social.id);
};

// One tab: the value the screen should report, the button that opens it, the word used in the
// picture's file name, and the parts to look for when the member's kind shows them.
struct TabCase {
    TABS tab;
    const char* button;
    const char* picture;
    std::vector<const char*> parts;
};

TEST_F(StaffScreensRender, EveryTabOfEachKindInBothOrientations) {
    const TabCase tabs[] = {
        {TABS::INFO,
         "InfoButton",
         "info",
         {"Portrait", "NameLabel", "HappinessIcon", "SalaryCaption", "SalaryDown", "SalaryLabel", "SalaryUp",
          "EnergyBar", "StateLabel"}},
        {TABS::ACTIONS, "ActionsButton", "actions", {"ReturnButton", "FireButton"}},
        {TABS::STATS,
         "StatsButton",
         "stats",
         {"ExperienceLabel", "HiredLabel", "SkillRow/0", "SkillRow/1", "SkillRow/5"}},
        {TABS::THOUGHTS, "ThoughtsButton", "thoughts", {"ThoughtsList"}},
        {TABS::DEBUG, "DebugButton", "debug", {"DebugPathfinding", "DebugReset"}},
    };
    // The picture word also goes into the trace, so a failure names the layout, the kind and the
    // tab.
    const struct {
        zoo::Staff* member;
        const char* picture;
    } kinds[] = {{&chief(), "chief"}, {&keeper, "zookeeper"}, {&social_member, "social_media"}};
    for (const Layout& layout : {kPortrait, kLandscape}) {
        for (const auto& kind : kinds) {
            // A new screen for each kind and layout, so no tab or layout carries over from the
            // previous combination. Within one combination the tabs are tapped in turn on the same
            // screen.
            zoo::StaffScreen screen(*kind.member);
            screen.apply_responsiveness(orientation_of(layout));
            std::optional<StaffScreenView> view;
            ScreenFrames frames(layout, [&](float scale) { view->draw(screen, scale); });
            view.emplace(frames.renderer());
            // Gives the tab buttons their rects before the first tap looks one up.
            frames.frame();
            for (const TabCase& tab : tabs) {
                SCOPED_TRACE(layout.name + " " + kind.picture + " " + tab.picture);
                frames.tap(screen.widget_rects(), tab.button);
                EXPECT_EQ(screen.shown_tab(), tab.tab);
                frames.frame();
                save(frames.frame(),
                     std::string("staff_") + kind.picture + "_" + tab.picture + "_" + layout.name);
                // Not every kind shows every part, so the expected list is cut down by what the
                // screen itself says is visible. With neither the salary buttons nor the energy
                // bar shown, the nine parts of the INFO tab shrink to five: the portrait, name,
                // happiness icon, salary caption and salary label.
                std::vector<const char*> parts;
                for (const char* part : tab.parts) {
                    // A string_view compares the characters, where comparing the two const char
                    // pointers would compare addresses.
                    const std::string_view name = part;
                    // The fire button sits on another tab but is tied to the same condition as the
                    // salary buttons, so without them the ACTIONS tab is checked for ReturnButton
                    // alone.
                    const bool salary = name == "SalaryDown" || name == "SalaryUp" || name == "FireButton";
                    const bool zookeeper_line = name == "EnergyBar" || name == "StateLabel";
                    if (salary && !screen.salary_buttons_visible()) continue;
                    if (zookeeper_line && !screen.energy_bar_visible()) continue;
                    parts.push_back(part);
                }
                expect_tidy_parts(screen.widget_rects(), "StaffScreen", parts);
            }
        }
    }
    // Checked after all the drawing, to show that the screens left the stored name untouched.
    EXPECT_EQ(keeper.staff_data.personal_name, "Marta %s {0} Oliveira") << "drawn as it stands";
}

TEST_F(StaffScreensRender, TappingTheSalaryButtonsChangesThePay) {
    // Read before the taps, so the check holds for whatever pay the fixture sets. With equal steps
    // of 25, a pay of 1100 goes to 1125, 1150 and back to 1125, which also shows that both buttons
    // work.
    const int salary = keeper.staff_data.current_salary();
    zoo::StaffScreen screen(keeper);
    screen.apply_responsiveness(orientation_of(kPortrait));
    std::optional<StaffScreenView> view;
    ScreenFrames frames(kPortrait, [&](float scale) { view->draw(screen, scale); });
    view.emplace(frames.renderer());
    frames.frame();
    frames.tap(screen.widget_rects(), "SalaryUp");
    frames.tap(screen.widget_rects(), "SalaryUp");
    frames.tap(screen.widget_rects(), "SalaryDown");
    EXPECT_EQ(keeper.staff_data.current_salary(), salary + 25);
}

TEST_F(StaffScreensRender, StationScreensAndTheCandidateList) {
    for (const Layout& layout : {kPortrait, kLandscape}) {
        SCOPED_TRACE(layout.name);
        zoo::StaffStationScreen keeper_screen(keepers);
        zoo::StaffStationScreen social_screen(social);
        keeper_screen.apply_responsiveness(orientation_of(layout));
        social_screen.apply_responsiveness(orientation_of(layout));
        // The callback draws whatever this points to, so one view and one frames object serve both
        // stations. Changing the pointer later switches the screen from the next frame on.
        zoo::StaffStationScreen* shown = &keeper_screen;
        std::optional<StaffStationScreenView> view;
        ScreenFrames frames(layout, [&](float scale) { view->draw(*shown, scale); });
        view.emplace(frames.renderer());
        frames.frame();
        save(frames.frame(), "station_zookeeper_" + layout.name);
        // The numbers in the names are positions in the station's lists. The keepers' station has
        // one member and one free place, hence StaffRow/0 and HireSlot/0 together.
        expect_tidy_parts(keeper_screen.widget_rects(), "StaffStationScreen",
                          {"Title", "MaintenanceLabel", "StaffRow/0/Name", "StaffRow/0/Happiness",
                           "StaffRow/0/GoTo", "StaffRow/0/Move", "StaffRow/0/Fire", "HireSlot/0/Caption",
                           "HireSlot/0/HireButton", "DeleteButton"});
        EXPECT_FALSE(keeper_screen.widget_rects().find("MarketingButton"));

        frames.tap(keeper_screen.widget_rects(), "HireSlot/0/HireButton");
        // Fatal, because the candidate rects checked and tapped below exist only while the list is
        // open.
        ASSERT_NE(keeper_screen.candidate_list(), nullptr);
        frames.frame();
        save(frames.frame(), "candidates_" + layout.name);
        expect_tidy_parts(keeper_screen.widget_rects(), "CandidateList",
                          {"Candidate/0/Name", "Candidate/0/Kind", "Candidate/0/Age",
                           "Candidate/0/Experience", "Candidate/0/Salary", "Candidate/0/HireButton",
                           "Candidate/2/HireButton", "CandidateCloseButton"});
        frames.tap(keeper_screen.widget_rects(), "CandidateCloseButton");
        // The list is checked after one more frame, and the keepers' screen is back to its plain
        // state before the other station is shown.
        frames.frame();
        EXPECT_EQ(keeper_screen.candidate_list(), nullptr);

        shown = &social_screen;
        // The social-media screen hasn't been drawn until now, so its rects are empty before these
        // frames.
        frames.frame();
        save(frames.frame(), "station_social_media_" + layout.name);
        EXPECT_TRUE(social_screen.widget_rects().find("MarketingButton"));
    }
}

TEST_F(StaffScreensRender, HiringByTapsFillsTheLastSlot) {
    zoo::StaffStationScreen screen(keepers);
    screen.apply_responsiveness(orientation_of(kPortrait));
    std::optional<StaffStationScreenView> view;
    ScreenFrames frames(kPortrait, [&](float scale) { view->draw(screen, scale); });
    view.emplace(frames.renderer());
    frames.frame();
    frames.tap(screen.widget_rects(), "HireSlot/0/HireButton");
    // The list opened by the tap has to be drawn once before a candidate's button can be found.
    frames.frame();
    frames.tap(screen.widget_rects(), "Candidate/1/HireButton");
    frames.frame();
    // The station had one member and room for two. The hire takes the last place, so the list
    // closes by itself, a second row appears and no hire slot is left.
    EXPECT_EQ(keepers.staff().size(), 2u);
    EXPECT_EQ(screen.candidate_list(), nullptr);
    EXPECT_TRUE(screen.widget_rects().find("StaffRow/1/Name"));
    EXPECT_FALSE(screen.widget_rects().find("HireSlot/0"));
    save(frames.frame(), "station_zookeeper_full_portrait");
}

// The question drawn over the station's screen takes the tap: the screen does not take the focus back while
// the question's button is held.
TEST_F(StaffScreensRender, FiringFromARowIsConfirmedInThePopupOverTheScreen) {
    zoo::ConfirmationHost confirmations;
    zoo::StaffStationScreen screen(keepers);
    screen.apply_responsiveness(orientation_of(kPortrait));
    std::optional<StaffStationScreenView> view;
    // The popups are drawn after the screen in the same frame, so they lie over it.
    ScreenFrames frames(kPortrait, [&](float scale) {
        view->draw(screen, scale);
        draw_confirmation_popups(confirmations, scale);
    });
    view.emplace(frames.renderer());
    frames.frame();
    frames.tap(screen.widget_rects(), "StaffRow/0/Fire");
    const std::vector<zoo::ConfirmationPopup*> asked = confirmations.popups();
    ASSERT_EQ(asked.size(), 1u);
    // The popup has to have been drawn before its window can be looked up by name below.
    save(frames.frame(), "station_zookeeper_confirm_firing_portrait");
    // The popup records no widget rects here, so its window is found through ImGui. The name must
    // match, character for character, the one the popup is drawn with, including the address of
    // the popup object.
    const std::string window =
        "##confirmation_" + std::to_string(reinterpret_cast<std::uintptr_t>(asked.front()));
    const ImGuiWindow* popup = ImGui::FindWindowByName(window.c_str());
    ASSERT_NE(popup, nullptr);
    // The yes button: the right half of the popup's foot.
    const float scale = frames.scale();
    // Three quarters of the width is the middle of the right half, and the height is measured up
    // from the bottom edge in scaled units. For a popup at x 100 that is 400 wide, with its bottom
    // at y 600 and a scale of 2, the tap lands at (400, 490).
    frames.tap_at({popup->Pos.x + popup->Size.x * 0.75f, popup->Pos.y + popup->Size.y - 55.0f * scale});
    EXPECT_TRUE(confirmations.popups().empty());
    EXPECT_TRUE(keepers.staff().empty());
    // The rects still describe the station before the firing until another frame is drawn. With
    // nobody left both places are free, so a second slot, HireSlot/1, appears.
    frames.frame();
    EXPECT_TRUE(screen.widget_rects().find("HireSlot/1"));
}

TEST_F(StaffScreensRender, AnEmptyCandidateListShowsItsLabel) {
    // Clears the hire list generated by the constructor, so the candidate list has nobody to
    // offer. The test then works with a station of its own and leaves the fixture's members alone.
    zoo::staff_manager().reset();
    zoo::StaffStation& station = station_at({12, -1});
    zoo::StaffStationScreen screen(station);
    screen.apply_responsiveness(orientation_of(kLandscape));
    // Opens the candidate list without a tap, so no frame is needed beforehand.
    screen.on_hire_pressed();
    std::optional<StaffStationScreenView> view;
    ScreenFrames frames(kLandscape, [&](float scale) { view->draw(screen, scale); });
    view.emplace(frames.renderer());
    frames.frame();
    save(frames.frame(), "candidates_empty_landscape");
    EXPECT_TRUE(screen.widget_rects().find("EmptyListLabel"));
    EXPECT_FALSE(screen.widget_rects().find("Candidate/0"));
}

// The ledger's rows stacked in a panel of their own, as the ledger box will show them.
TEST_F(StaffScreensRender, LedgerRowsOfEachKind) {
    // A member created without naming a station, whose row should show a station button that does
    // nothing.
    zoo::Staff& unlisted = member_at({6, 0});
    std::vector<std::unique_ptr<zoo::StaffLedgerRow>> rows;
    // The order fixes the names used below: Row/0 is the chief, Row/1 the zookeeper, Row/2 the
    // social-media member and Row/3 the one without a listed station.
    for (zoo::Staff* member : {&chief(), &keeper, &social_member, &unlisted})
        rows.push_back(std::make_unique<zoo::StaffLedgerRow>(*member));
    for (const Layout& layout : {kPortrait, kLandscape}) {
        SCOPED_TRACE(layout.name);
        zoo::WidgetRects rects;
        const engine::Vec2 size = zoo::popup_minimum_size(zoo::display_manager(), orientation_of(layout));
        std::optional<StaffPictures> pictures;
        ScreenFrames frames(layout, [&](float scale) {
            // Rows have no screen of their own to keep their rects, so this callback does it.
            // Without the clearing, parts from an earlier frame would stay findable and the checks
            // for missing parts would mean nothing.
            rects.clear();
            const PopupFrame frame{rects, scale, ImGui::GetIO().DisplaySize};
            const ImRect panel = popup_panel_rect(frame, size, layout.width < layout.height);
            if (ImDrawList* list = hud::begin_screen_panel("##LedgerRows", panel, scale)) {
                frame.place("Ledger", panel);
                // The rows are inset by 14 units at the left, top and right, and each takes 76
                // units of height, so the four need 304 before any gaps.
                RowCursor cursor(frame, *list,
                                 ImRect(panel.Min.x + frame.px(14.0f), panel.Min.y + frame.px(14.0f),
                                        panel.Max.x - frame.px(14.0f), panel.Max.y));
                for (std::size_t i = 0; i < rows.size(); ++i)
                    draw_staff_ledger_row(frame, *list, *pictures, *rows[i], cursor.take(frame.px(76.0f)),
                                          "Row/" + std::to_string(i));
            }
            // Called whether or not the panel gave a draw list, because ImGui requires an End for
            // each Begin.
            ImGui::End();
        });
        pictures.emplace(frames.renderer());
        frames.frame();
        save(frames.frame(), "ledger_rows_" + layout.name);
        expect_tidy_parts(rects, "Ledger",
                          {"Row/0", "Row/1/Name", "Row/1/Pay", "Row/1/Happiness", "Row/1/GoTo",
                           "Row/1/Station", "Row/1/Fire", "Row/3/Station"});
        // The chief's row leaves these three out, while the zookeeper's row, drawn by the same
        // function, has them.
        EXPECT_FALSE(rects.find("Row/0/Station"));
        EXPECT_FALSE(rects.find("Row/0/Happiness"));
        EXPECT_FALSE(rects.find("Row/0/Fire"));

        // The list is declared before the connection and so is destroyed after it, which keeps it
        // alive for the handler that writes to it.
        std::vector<std::string> moved;
        const engine::Connection camera =
            zoo::signal_bus().move_camera_to.connect([&](engine::Vec2) { moved.push_back("camera"); });
        // The disabled button is tapped first, while the list is still empty, so a wrong camera
        // move can't be mistaken for the one that the zookeeper's button should cause.
        frames.tap(rects, "Row/3/Station");
        EXPECT_TRUE(moved.empty()) << "an unlisted station's button is disabled";
        frames.tap(rects, "Row/1/Station");
        EXPECT_EQ(moved.size(), 1u);
    }
}

}  // namespace
}  // namespace platform
