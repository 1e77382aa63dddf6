/*
 * Checks which regions the in-game screen shows in each of its modes and when the whole screen
 * hides or comes back. A table drives the modes: each row enters one from the default layout and
 * names regions that must be shown or hidden. The other tests send the signals of popups, speech,
 * menus and window resizes, and compare the event log with the exact sequence the screen should
 * raise. Order matters in that log, so several tests clear it after their setup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

#include "ui/in_game_screen_fixture.h"
#include "ui/popup_manager.h"

namespace zoo::testing {
namespace {

using R = ScreenRegion;
using IdRefs::TOOLS;
using Strings = std::vector<std::string>;

// One layout of the screen. The two lists need not cover every region: one that is in neither list
// is not checked. An initializer_list does not own its elements, so a row is meant to live in a
// static table such as kModes.
struct ModeCase {
    const char* mode;
    std::function<void(InGameScreen&)> enter;  // from the normal layout
    std::initializer_list<ScreenRegion> shown;
    std::initializer_list<ScreenRegion> hidden;
};

// Enters build mode first, as a player would, then picks a tool without a record. The enclosure
// tool suits the "tool" row because it has a contextual bulldozer, which that row expects to see.
void choose_tool(InGameScreen& screen) {
    screen.on_build_mode_button_toggled(true);
    signal_bus().tool_selected.emit(TOOLS::ENCLOSURE, ToolData{});
}

// Keep the normal layout first: the test for hiding and coming back uses kModes[0] as the layout
// to return to.
const ModeCase kModes[] = {
    {"normal",
     [](InGameScreen&) {},
     {R::MAIN_MARGIN, R::MAIN_MARGIN_AUX, R::BOTTOM_MARGIN, R::ANIMAL_MODE_BUTTON_CONTAINER,
      R::CONTEXTUAL_TOOLS_CONTAINER, R::TOP_RIGHT},
     {R::MAIN_TOOL_CONTAINER, R::CONSTRUCT_UI, R::BULLDOZER_TOOLS_CONTAINER, R::ANIMAL_MODE_MARGIN,
      R::TOOL_LABEL_CONTAINER, R::CANCEL_AREA, R::AREA_LABEL, R::INFO_BORDER, R::GRID_LAYER,
      R::SPEECH_SCREEN}},
    {"build",
     [](InGameScreen& screen) { screen.on_build_mode_button_toggled(true); },
     {R::MAIN_MARGIN, R::MAIN_TOOL_CONTAINER, R::BOTTOM_MARGIN, R::INFO_BORDER, R::GRID_LAYER},
     {R::ANIMAL_MODE_BUTTON_CONTAINER, R::ANIMAL_MODE_MARGIN, R::CONSTRUCT_UI}},
    {"tool",
     choose_tool,
     {R::CONSTRUCT_UI, R::TOOL_LABEL_CONTAINER, R::CONTEXTUAL_BULLDOZER, R::BOTTOM_MARGIN, R::INFO_BORDER,
      R::GRID_LAYER},
     {R::MAIN_MARGIN, R::ANIMAL_MODE_BUTTON_CONTAINER}},
    {"bulldozer panel",
     [](InGameScreen& screen) {
         screen.on_build_mode_button_toggled(true);
         // The bulldozer panel takes the place of the construction bar that build mode has just
         // shown, so the row lists MAIN_TOOL_CONTAINER as hidden.
         screen.on_bulldozer_tool();
     },
     {R::CONSTRUCT_UI, R::BULLDOZER_TOOLS_CONTAINER, R::TOOL_LABEL_CONTAINER, R::BOTTOM_MARGIN,
      R::INFO_BORDER, R::GRID_LAYER},
     {R::MAIN_MARGIN, R::MAIN_TOOL_CONTAINER, R::ANIMAL_MODE_BUTTON_CONTAINER, R::CONTEXTUAL_BULLDOZER,
      R::FREE_CAMERA, R::BUILDING_BUTTONS_CONTAINER}},
    {"animal",
     [](InGameScreen& screen) { screen.toggle_animal_mode(); },
     {R::ANIMAL_MODE_MARGIN, R::MAIN_MARGIN_AUX, R::TOP_RIGHT},
     {R::MAIN_MARGIN, R::BOTTOM_MARGIN, R::CONSTRUCT_UI, R::SELECTED_ANIMAL_INFO_CONTAINER}},
    {"clean view",
     [](InGameScreen& screen) { screen.on_cam_pressed(); },
     {R::MAIN_MARGIN_AUX, R::TOP_RIGHT},
     {R::MAIN_MARGIN, R::BOTTOM_MARGIN, R::CONSTRUCT_UI, R::ANIMAL_MODE_MARGIN}},
};

class InGameScreenModes : public InGameScreenFixture {};

TEST_F(InGameScreenModes, EachModeShowsAndHidesItsRegions) {
    for (const ModeCase& mode : kModes) {
        SCOPED_TRACE(mode.mode);
        // Back to the default layout before each row, or regions left by the previous mode would
        // mix into this one.
        screen.show_ui();
        mode.enter(screen);
        EXPECT_TRUE(screen.is_visible());
        // Comparing a list of names with an empty list makes a failure print exactly the regions
        // that are wrong.
        EXPECT_EQ(regions_not(true, mode.shown), Strings{}) << "should be shown";
        EXPECT_EQ(regions_not(false, mode.hidden), Strings{}) << "should be hidden";
    }
}

TEST_F(InGameScreenModes, CleanViewSetsTheFreeCameraFlagUntilTheDefaultLayout) {
    screen.on_cam_pressed();
    EXPECT_TRUE(services().game_manager.free_cam_mode);
    screen.on_cam_pressed();
    EXPECT_FALSE(services().game_manager.free_cam_mode);
    EXPECT_EQ(regions_not(true, {R::MAIN_MARGIN, R::BOTTOM_MARGIN}), Strings{});

    // A third press turns the flag on again, so that the default layout, and not another press,
    // has to clear it.
    screen.on_cam_pressed();
    screen.show_ui();
    EXPECT_FALSE(services().game_manager.free_cam_mode);
}

TEST_F(InGameScreenModes, HidesOnlyWhenAScreenHasOpenedAndComesBackWhenItCloses) {
    screen.on_build_mode_button_toggled(true);
    // Cleared after build mode was entered, so the log compared at the end starts with the request
    // to open the box.
    events.clear();
    screen.on_box_button_pressed(IdRefs::UI_BOXES::MANAGEMENT);  // a request alone opens nothing
    EXPECT_TRUE(screen.is_visible());
    EXPECT_TRUE(screen.is_build_mode_button_pressed());

    // Hiding also ends build mode: its button is released and the grid goes, so nothing of it is
    // left when the screen returns in its normal layout.
    signal_bus().ui_visibility.emit(false);  // the popup manager has opened the box
    EXPECT_FALSE(screen.is_visible());
    EXPECT_FALSE(screen.is_build_mode_button_pressed());
    EXPECT_FALSE(screen.regions().is_shown(R::GRID_LAYER));

    signal_bus().popup_closed.emit();
    EXPECT_TRUE(screen.is_visible());
    EXPECT_EQ(regions_not(true, kModes[0].shown), Strings{});
    // The pair of tool_deselected events is expected; creating a screen logs the same pair.
    EXPECT_EQ(events.events(), (Strings{"open_box(MANAGEMENT)", "tool_deselected", "tool_deselected"}));
}

// A box that lays itself out and does nothing else.
class PlainBox : public PopupScreen {
  public:
    void apply_responsiveness(IdRefs::SCREEN_ORIENTATIONS) override {}
};

// Runs the same requests through a real popup manager, so the signal that hides the screen comes
// from the manager and not from the test.
TEST_F(InGameScreenModes, WithThePopupManagerOnlyAnOpenedBoxHidesTheScreen) {
    PopupTemplates templates;
    // Only this box has a template, a factory that makes a new PlainBox on each call. The LEDGER
    // request below therefore finds nothing to open.
    templates.boxes.set(IdRefs::UI_BOXES::MANAGEMENT, [] { return std::make_unique<PlainBox>(); });
    PopupManager popups(display, std::move(templates));
    screen.on_build_mode_button_toggled(true);

    screen.on_box_button_pressed(IdRefs::UI_BOXES::LEDGER);  // no ledger box yet: nothing opens
    EXPECT_TRUE(screen.is_visible());
    EXPECT_TRUE(screen.is_build_mode_button_pressed());

    services().game_manager.is_screen_busy = true;  // refused
    screen.on_box_button_pressed(IdRefs::UI_BOXES::MANAGEMENT);
    EXPECT_TRUE(screen.is_visible());
    // The next request is the same as the refused one; only this flag differs, which shows that
    // the flag caused the refusal.
    services().game_manager.is_screen_busy = false;

    screen.on_box_button_pressed(IdRefs::UI_BOXES::MANAGEMENT);
    EXPECT_FALSE(screen.is_visible());
    signal_bus().popup_closed.emit();
    EXPECT_TRUE(screen.is_visible());
}

TEST_F(InGameScreenModes, DefaultLayoutWaitsWhileTheScreenIsBusy) {
    signal_bus().speech_started.emit();
    EXPECT_FALSE(screen.is_visible());
    // While the flag is set, a closing popup does not bring the screen back. Clearing the flag is
    // followed by another signal, speech_ended, and only after that is the screen expected again.
    services().game_manager.is_screen_busy = true;
    signal_bus().popup_closed.emit();
    EXPECT_FALSE(screen.is_visible());
    services().game_manager.is_screen_busy = false;
    signal_bus().speech_ended.emit();
    EXPECT_TRUE(screen.is_visible());
}

TEST_F(InGameScreenModes, ConstructionBarHidesForItsMenuAndReturnsWhenTheMenuCloses) {
    screen.on_build_mode_button_toggled(true);
    events.clear();
    // A press and a release at the same point make a tap. The button at index 1 opens the path
    // menu.
    screen.construction_menu_button(1).handle(engine::TouchPress{0, {5, 5}});
    screen.construction_menu_button(1).handle(engine::TouchRelease{0, {5, 5}});
    EXPECT_EQ(events.events(), Strings{"open_construction_menu(PATH)"});
    EXPECT_FALSE(screen.regions().is_shown(R::MAIN_TOOL_CONTAINER));
    EXPECT_TRUE(screen.is_visible());  // a construction menu does not hide the screen

    signal_bus().construction_menu_closed.emit();
    EXPECT_TRUE(screen.regions().is_shown(R::MAIN_TOOL_CONTAINER));
}

TEST_F(InGameScreenModes, AnimalModeClosesBackToTheNormalBars) {
    screen.toggle_animal_mode();
    screen.on_close_animal_mode_pressed();
    EXPECT_EQ(regions_not(true, {R::MAIN_MARGIN, R::BOTTOM_MARGIN, R::ANIMAL_MODE_BUTTON_CONTAINER}),
              Strings{});
    EXPECT_FALSE(screen.regions().is_shown(R::ANIMAL_MODE_MARGIN));
    // Entering and leaving animal mode raise one event between them.
    EXPECT_EQ(events.events(), Strings{"tool_deselected"});
}

TEST_F(InGameScreenModes, ResizeLaysOutTheAnimalButtonAndTheCancelArea) {
    // The screen is not called directly: it has to follow the display. Portrait widens the animal
    // button and gives a cancel area at least 200 high; 1600 by 900 is landscape and brings the
    // minimum down to 140.
    display.on_window_resized(DisplayManager::kPortraitReferenceSize);
    EXPECT_TRUE(screen.animal_mode_button_expands());
    EXPECT_EQ(screen.cancel_area().min_height(), 200.0);
    display.on_window_resized({1600, 900});
    EXPECT_FALSE(screen.animal_mode_button_expands());
    EXPECT_EQ(screen.cancel_area().min_height(), 140.0);
}

TEST_F(InGameScreenModes, CreationLaysOutForTheDisplaysOrientationAfterOneFrame) {
    // The order of these three matters: the display must exist before the screen and outlive it,
    // and the log must be listening before the screen is made to prove that the constructor raises
    // nothing. The layout and its events come with the first frame.
    DisplayManager portrait{DisplayManager::kPortraitReferenceSize};
    BusEventLog created;
    InGameScreen fresh{portrait};
    EXPECT_EQ(created.events(), Strings{});
    step();
    EXPECT_TRUE(fresh.animal_mode_button_expands());
    EXPECT_TRUE(fresh.is_visible());
    EXPECT_EQ(created.events(), (Strings{"tool_deselected", "tool_deselected"}));
}

}  // namespace
}  // namespace zoo::testing
