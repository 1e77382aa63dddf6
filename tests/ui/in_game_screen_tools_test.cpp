/*
 * Checks how the in-game screen handles construction tools: the label, the border colour, the
 * panels and the events raised while tools are picked, swapped and dropped. The screen remembers
 * the last tool that is not a bulldozer, together with its record, and selects it again after a
 * detour through the contextual bulldozer or the free camera. Tools are chosen through the
 * tool_selected signal, as a menu would do it, and the event log shows what the screen raises in
 * answer. A table covers the label and panel of each listed tool, always starting from the path
 * tool.
 */
#include <gtest/gtest.h>

#include "ui/in_game_screen_fixture.h"
#include "ui/tool_panel_table.h"

namespace zoo::testing {
namespace {

using R = ScreenRegion;
using IdRefs::TOOLS;
using Strings = std::vector<std::string>;

class InGameScreenTools : public InGameScreenFixture {};

TEST_F(InGameScreenTools, BuildModeWithNoRememberedToolSelectsNoTool) {
    screen.on_build_mode_button_toggled(true);
    // Entering build mode first turns the free camera off, then selects the remembered tool; with
    // none remembered that is NONE.
    EXPECT_EQ(events.events(), (Strings{"toggle_free_camera(false)", "tool_selected(NONE)"}));
    EXPECT_EQ(screen.border_color(), ColorRefs::construction_yellow);
    EXPECT_TRUE(screen.regions().is_shown(R::INFO_BORDER));
    EXPECT_TRUE(screen.regions().is_shown(R::GRID_LAYER));
    EXPECT_FALSE(screen.regions().is_shown(R::ANIMAL_MODE_BUTTON_CONTAINER));
    EXPECT_TRUE(screen.is_build_mode_button_pressed());
}

TEST_F(InGameScreenTools, PathToolSwapsToItsBulldozerAndBackWithItsRecord) {
    choose_path_tool();
    EXPECT_EQ(screen.tool_label_key(), "UI_TOOLLABEL_PATH");
    EXPECT_TRUE(screen.regions().is_shown(R::CONTEXTUAL_BULLDOZER));

    // The bulldozer is selected but not remembered: stored_tool stays PATH, which is what makes
    // the way back possible.
    screen.on_contextual_bulldozer(true);
    EXPECT_EQ(screen.tool_label_key(), "UI_TOOLLABEL_BULLDOZING_PATH");
    EXPECT_EQ(screen.border_color(), ColorRefs::bulldozer_red);
    EXPECT_EQ(screen.stored_tool(), TOOLS::PATH);

    screen.on_contextual_bulldozer(false);
    // The second event carries the record although the test passes none here: the screen adds it
    // from the data it kept when the path was chosen.
    EXPECT_EQ(events.events(),
              (Strings{"tool_selected(BULLDOZER_PATH)", "tool_selected(PATH, with record)"}));
    EXPECT_EQ(screen.tool_label_key(), "UI_TOOLLABEL_PATH");
    EXPECT_EQ(screen.border_color(), ColorRefs::construction_yellow);
}

TEST_F(InGameScreenTools, TerrainPaintSwapsToPaintRemovalUnderTheTerrainLabel) {
    screen.on_build_mode_button_toggled(true);
    signal_bus().tool_selected.emit(TOOLS::TERRAIN_PAINT, ToolData{});
    events.clear();
    screen.on_contextual_bulldozer(true);
    // Paint removal has no label of its own, so the terrain label stays and only the border turns
    // red.
    EXPECT_EQ(screen.tool_label_key(), "UI_TOOLLABEL_TERRAIN");
    EXPECT_EQ(screen.border_color(), ColorRefs::bulldozer_red);
    screen.on_contextual_bulldozer(false);
    // No record is logged on the way back, because the tool was chosen with empty data.
    EXPECT_EQ(events.events(),
              (Strings{"tool_selected(REMOVE_TERRAIN_PAINT)", "tool_selected(TERRAIN_PAINT)"}));
}

TEST_F(InGameScreenTools, SecondPressOfTheSameBulldozerSwitchesItOffAndKeepsThePanel) {
    screen.on_build_mode_button_toggled(true);
    screen.on_bulldozer_tool();
    // The panel opens with no bulldozer chosen, so the label asks for one.
    EXPECT_EQ(screen.tool_label_key(), "UI_TOOLLABEL_SELECT_BULLDOZING_TOOL");
    events.clear();

    screen.on_bulldozer_tool_selected(TOOLS::BULLDOZER_SCENERY);
    EXPECT_EQ(screen.pressed_bulldozer(), TOOLS::BULLDOZER_SCENERY);
    EXPECT_EQ(screen.tool_label_key(), "UI_TOOLLABEL_BULLDOZING_SCENERY");
    // The same button again acts as a switch: it raises tool_deselected instead of selecting the
    // tool twice. The panel stays open for another choice.
    screen.on_bulldozer_tool_selected(TOOLS::BULLDOZER_SCENERY);
    EXPECT_EQ(events.events(), (Strings{"tool_selected(BULLDOZER_SCENERY)", "tool_deselected"}));
    EXPECT_TRUE(screen.regions().is_shown(R::BULLDOZER_TOOLS_CONTAINER));
    // Nothing is remembered, since a bulldozer is never stored and no other tool was chosen before
    // it.
    EXPECT_EQ(screen.stored_tool(), TOOLS::NONE);
    EXPECT_EQ(screen.pressed_bulldozer(), std::nullopt);
}

TEST_F(InGameScreenTools, ClosingTheToolReturnsToBuildModeWithoutATool) {
    choose_path_tool();
    screen.on_deselect_tool();
    // Closing leaves the free camera first, which selects the remembered path tool once more, and
    // only then drops the tool. The deselect has to come last, or the path tool would remain
    // selected.
    EXPECT_EQ(events.events(),
              (Strings{"toggle_free_camera(false)", "tool_selected(PATH, with record)", "tool_deselected"}));
    EXPECT_EQ(regions_not(true, {R::MAIN_MARGIN, R::MAIN_TOOL_CONTAINER, R::GRID_LAYER}), Strings{});
    // The grid stays from build mode, but the border goes with the tool, although entering build
    // mode had shown it.
    EXPECT_EQ(regions_not(false, {R::CONSTRUCT_UI, R::INFO_BORDER}), Strings{});
    EXPECT_EQ(screen.stored_tool(), TOOLS::NONE);
}

TEST_F(InGameScreenTools, GoingBackDropsTheToolThenAsksForTheFirstScreen) {
    choose_path_tool();
    screen.on_go_back();
    EXPECT_EQ(events.events().back(), "popup_goback");
    // Only the last two events are compared, as the steps before them belong to closing the tool.
    // The tool must be dropped before the request to go back is raised.
    EXPECT_EQ(events.events()[events.events().size() - 2], "tool_deselected");
}

TEST_F(InGameScreenTools, TheStationToolEndsWithoutBuildMode) {
    // Chosen straight from the normal layout, without build mode, so ending it has to lead back
    // there and not to the construction bar, where closing the path tool leads.
    signal_bus().tool_selected.emit(TOOLS::SELECT_STATION, ToolData{.staff_id = 4});
    EXPECT_EQ(screen.tool_label_key(), "UI_TOOLLABEL_CHANGE_STATION");
    events.clear();
    signal_bus().tool_finalized.emit();
    EXPECT_EQ(events.events(), Strings{"tool_deselected"});
    EXPECT_FALSE(screen.is_build_mode_button_pressed());
    EXPECT_EQ(screen.stored_tool(), TOOLS::NONE);
    EXPECT_EQ(regions_not(true, {R::MAIN_MARGIN, R::BOTTOM_MARGIN, R::ANIMAL_MODE_BUTTON_CONTAINER}),
              Strings{});
}

TEST_F(InGameScreenTools, TheStationToolShowsTheScreenThatItsScreenHid) {
    signal_bus().ui_visibility.emit(false);
    // No popup_closed is sent: choosing this tool is enough to show the screen again.
    signal_bus().tool_selected.emit(TOOLS::SELECT_STATION, ToolData{.staff_id = 4});
    EXPECT_TRUE(screen.is_visible());
}

// The input controller forgets the record whenever the tool is dropped; the screen brings the tool
// back with the record it was chosen with.
TEST_F(InGameScreenTools, TheRememberedToolComesBackWithItsRecordAfterTheToolWasDropped) {
    const path_resource& path = choose_path_tool();
    signal_bus().animal_placed.emit(99);  // drops the tool in the input controller
    // Pressing and releasing the contextual bulldozer makes the screen select its remembered tool
    // again, from its own copy of the data.
    screen.on_contextual_bulldozer(true);
    screen.on_contextual_bulldozer(false);
    EXPECT_EQ(events.events().back(), "tool_selected(PATH, with record)");
    EXPECT_EQ(screen.stored_tool_data().selected_res, &path);

    // Leaving the free camera is the second way back to the remembered tool and must bring the
    // same record.
    screen.toggle_free_camera(true);
    screen.toggle_free_camera(false);
    EXPECT_EQ(events.events().back(), "tool_selected(PATH, with record)");

    signal_bus().tool_selected.emit(TOOLS::PATH, ToolData{});  // an empty payload keeps the record
    EXPECT_EQ(screen.stored_tool_data().selected_res, &path);
}

TEST_F(InGameScreenTools, FreeCameraSwapsItsPairAndHidesTheContextualBulldozer) {
    choose_path_tool();
    // Switched on first, so that the free camera has a pressed bulldozer to release.
    screen.on_contextual_bulldozer(true);
    events.clear();
    screen.toggle_free_camera(true);
    // Entering the free camera raises no tool event; the tool is only selected again on the way
    // out.
    EXPECT_EQ(events.events(), Strings{"toggle_free_camera(true)"});
    EXPECT_EQ(screen.border_color(), ColorRefs::neutral_white);
    EXPECT_FALSE(screen.is_contextual_bulldozer_pressed());
    // FREE_CAMERA and BUILD are a pair of which one shows at a time: the first leads into the free
    // camera, the second back to building.
    EXPECT_EQ(regions_not(false, {R::FREE_CAMERA, R::CONTEXTUAL_BULLDOZER}), Strings{});
    EXPECT_TRUE(screen.regions().is_shown(R::BUILD));

    screen.toggle_free_camera(false);
    EXPECT_EQ(regions_not(true, {R::FREE_CAMERA, R::CONTEXTUAL_BULLDOZER}), Strings{});
    EXPECT_FALSE(screen.regions().is_shown(R::BUILD));
}

TEST_F(InGameScreenTools, BuildingButtonsRaiseTheirEventsAndBuildingDropsTheTool) {
    screen.on_build_mode_button_toggled(true);
    // This tool shows the building buttons, but Build stays disabled until something enables it.
    signal_bus().tool_selected.emit(TOOLS::BUILDING, ToolData{});
    EXPECT_TRUE(screen.regions().is_shown(R::BUILDING_BUTTONS_CONTAINER));
    EXPECT_FALSE(screen.is_build_button_enabled()) << "nothing placed yet";
    events.clear();
    screen.on_build_pressed();
    EXPECT_EQ(events.events(), Strings{}) << "a disabled Build button does nothing";

    screen.set_build_button_enabled(true);  // as the input controller does for a valid footprint
    screen.on_rotate_pressed();
    screen.on_build_pressed();
    // Building ends like closing a tool: after building_built come the free camera off, the
    // remembered building selected again and the deselect. The tool shows no record because it was
    // chosen with empty data.
    EXPECT_EQ(events.events(), (Strings{"rotate_building", "building_built", "toggle_free_camera(false)",
                                        "tool_selected(BUILDING)", "tool_deselected"}));
    EXPECT_FALSE(screen.regions().is_shown(R::CONSTRUCT_UI));
}

TEST_F(InGameScreenTools, ADragSwapsTheContextualToolsForTheCancelArea) {
    screen.on_build_mode_button_toggled(true);
    // The shelter tool has building buttons, so the test can see them go away for the drag and
    // come back after it.
    signal_bus().tool_selected.emit(TOOLS::SHELTER, ToolData{});
    signal_bus().highlight_started.emit();
    EXPECT_EQ(regions_not(
                  false, {R::CONTEXTUAL_TOOLS, R::BUILDING_BUTTONS_CONTAINER, R::CONTEXTUAL_TOOLS_CONTAINER}),
              Strings{});
    EXPECT_TRUE(screen.regions().is_shown(R::CANCEL_AREA));
    // Sizes are cut to whole tiles, not rounded: 12.9 shows as 12, where rounding would give 13.
    signal_bus().area_size_label.emit({12.9, 7.2});
    EXPECT_EQ(screen.area_label(), "12 x 7");
    EXPECT_TRUE(screen.regions().is_shown(R::AREA_LABEL));

    // The end of the drag undoes the whole swap, including the area label, which appeared only
    // when a size arrived.
    signal_bus().highlight_ended.emit();
    EXPECT_EQ(regions_not(
                  true, {R::CONTEXTUAL_TOOLS, R::BUILDING_BUTTONS_CONTAINER, R::CONTEXTUAL_TOOLS_CONTAINER}),
              Strings{});
    EXPECT_EQ(regions_not(false, {R::CANCEL_AREA, R::AREA_LABEL}), Strings{});
}

TEST_F(InGameScreenTools, ThePointerOverTheCancelAreaRelabelsAndTintsIt) {
    screen.on_cancel_entered(true);
    EXPECT_EQ(events.events(), Strings{"cancel_placement_entered(true)"});
    EXPECT_EQ(screen.cancel_area().label_key(), "UI_CONST_CANCEL_AREA");
    // The label changes at once but the tint fades over kTintSeconds; a little more is played so
    // that the colour is exactly the final one.
    play(CancelArea::kTintSeconds + 0.02);
    EXPECT_EQ(screen.cancel_area().tint(), ColorRefs::cancel_panel_hover_color);

    screen.on_cancel_entered(false);
    EXPECT_EQ(screen.cancel_area().label_key(), "UI_CONST_DRAG_TO_CANCEL");
    play(CancelArea::kTintSeconds + 0.02);
    EXPECT_EQ(screen.cancel_area().tint(), ColorRefs::cancel_panel_default_color);
}

// One tool and the panel state expected after choosing it on top of the path tool. The label views
// point at string literals, which live as long as the program.
struct ToolCase {
    TOOLS tool;
    std::string_view label;
    bool contextual_bulldozer;
    TOOLS contextual_tool;  // what the contextual bulldozer selects
    bool building_buttons;
};

// Chosen after the path tool, so "unchanged" shows what the path tool left: the path label, the
// contextual bulldozer shown and BULLDOZER_PATH as its tool, no building buttons.
const ToolCase kToolCases[] = {
    {TOOLS::BULLDOZER_PATH, "UI_TOOLLABEL_BULLDOZING_PATH", true, TOOLS::BULLDOZER_PATH, false},
    {TOOLS::BULLDOZER_WATER, "UI_TOOLLABEL_BULLDOZING_WATER", true, TOOLS::BULLDOZER_PATH, false},
    {TOOLS::BULLDOZER_FIXTURE, "UI_TOOLLABEL_BULLDOZING_FIXTURE", true, TOOLS::BULLDOZER_PATH, false},
    {TOOLS::BULLDOZER_SCENERY, "UI_TOOLLABEL_BULLDOZING_SCENERY", true, TOOLS::BULLDOZER_PATH, false},
    {TOOLS::BULLDOZER_ENCLOSURE, "UI_TOOLLABEL_BULLDOZING_ENCLOSURE", true, TOOLS::BULLDOZER_PATH, false},
    {TOOLS::REMOVE_TERRAIN_PAINT, "UI_TOOLLABEL_PATH", true, TOOLS::BULLDOZER_PATH, false},
    {TOOLS::PATH, "UI_TOOLLABEL_PATH", true, TOOLS::BULLDOZER_PATH, false},
    {TOOLS::WATER, "UI_TOOLLABEL_BULLDOZING_WATER", true, TOOLS::BULLDOZER_WATER, false},
    {TOOLS::DECORATION, "UI_TOOLLABEL_BULLDOZING_FIXTURE", true, TOOLS::BULLDOZER_FIXTURE, true},
    {TOOLS::FIXTURE, "UI_TOOLLABEL_BULLDOZING_FIXTURE", true, TOOLS::BULLDOZER_FIXTURE, false},
    {TOOLS::TREE, "UI_TOOLLABEL_SCENERY", true, TOOLS::BULLDOZER_SCENERY, false},
    {TOOLS::VEGETATION, "UI_TOOLLABEL_SCENERY", true, TOOLS::BULLDOZER_SCENERY, false},
    {TOOLS::ROCK, "UI_TOOLLABEL_SCENERY", true, TOOLS::BULLDOZER_SCENERY, false},
    {TOOLS::ENCLOSURE, "UI_TOOLLABEL_ENCLOSURE", true, TOOLS::BULLDOZER_ENCLOSURE, false},
    {TOOLS::TERRAIN, "UI_TOOLLABEL_TERRAIN", false, TOOLS::BULLDOZER_PATH, false},
    {TOOLS::TERRAIN_PAINT, "UI_TOOLLABEL_TERRAIN", true, TOOLS::REMOVE_TERRAIN_PAINT, false},
    {TOOLS::BUILDING, "UI_TOOLLABEL_BUILDING", false, TOOLS::BULLDOZER_PATH, true},
    {TOOLS::SHELTER, "UI_TOOLLABEL_BUILDING", false, TOOLS::BULLDOZER_PATH, true},
    {TOOLS::ENTRANCE, "UI_TOOLLABEL_ENTRANCE", false, TOOLS::BULLDOZER_PATH, false},
    {TOOLS::SELECT_STATION, "UI_TOOLLABEL_CHANGE_STATION", false, TOOLS::BULLDOZER_PATH, false},
    {TOOLS::TOGGLE_FEED, "UI_TOOLLABEL_TOGGLE_FEED", false, TOOLS::BULLDOZER_PATH, false},
};

TEST_F(InGameScreenTools, EachToolSetsItsLabelAndPanelByTheToolTable) {
    for (const ToolCase& expected : kToolCases) {
        SCOPED_TRACE(IdRefs::name_of(expected.tool));
        // Each row starts from the default layout and then the path tool, so that a value a tool
        // does not touch is a known one. For example, WATER replaces the contextual tool
        // BULLDOZER_PATH with BULLDOZER_WATER, while TERRAIN hides the button but leaves
        // BULLDOZER_PATH behind it.
        screen.show_ui();
        choose_path_tool();
        signal_bus().tool_selected.emit(expected.tool, ToolData{});
        EXPECT_EQ(screen.tool_label_key(), expected.label);
        EXPECT_EQ(screen.regions().is_shown(R::CONTEXTUAL_BULLDOZER), expected.contextual_bulldozer);
        EXPECT_EQ(screen.contextual_bulldozer_tool(), expected.contextual_tool);
        EXPECT_EQ(screen.regions().is_shown(R::BUILDING_BUTTONS_CONTAINER), expected.building_buttons);
        // A bulldozing tool does not replace the remembered tool, so the path chosen above is
        // still stored; any other tool in the table takes its place.
        EXPECT_EQ(screen.stored_tool(), is_bulldozing_tool(expected.tool) ? TOOLS::PATH : expected.tool);
        EXPECT_EQ(regions_not(true, {R::CONSTRUCT_UI, R::TOOL_LABEL_CONTAINER}), Strings{});
        EXPECT_EQ(screen.border_color(), is_bulldozing_tool(expected.tool) ? ColorRefs::bulldozer_red
                                                                           : ColorRefs::construction_yellow);
        // Drops the tool, so that the next row does not begin with this one still selected.
        screen.on_deselect_tool();
    }
}

TEST_F(InGameScreenTools, TheFixtureToolLeavesTheBuildingButtonsAsTheyWere) {
    screen.on_build_mode_button_toggled(true);
    signal_bus().tool_selected.emit(TOOLS::BUILDING, ToolData{});
    // The counterpart of the FIXTURE row in the table: there the path tool had left the buttons
    // hidden, here the building tool left them shown, and the fixture tool changes neither.
    signal_bus().tool_selected.emit(TOOLS::FIXTURE, ToolData{});
    EXPECT_TRUE(screen.regions().is_shown(R::BUILDING_BUTTONS_CONTAINER));
}

TEST_F(InGameScreenTools, NoToolAndTheAnimalToolLeaveThePanelAlone) {
    screen.toggle_animal_mode();
    signal_bus().tool_selected.emit(TOOLS::ANIMAL, ToolData{});
    EXPECT_TRUE(screen.regions().is_shown(R::ANIMAL_MODE_MARGIN));
    EXPECT_FALSE(screen.regions().is_shown(R::CONSTRUCT_UI));
    // The animal tool is not remembered, so it cannot come back later as a construction tool.
    EXPECT_EQ(screen.stored_tool(), TOOLS::NONE);

    choose_path_tool();
    // Selecting NONE hides only the tool label here; the construction panel from the path tool
    // stays open.
    signal_bus().tool_selected.emit(TOOLS::NONE, ToolData{});
    EXPECT_FALSE(screen.regions().is_shown(R::TOOL_LABEL_CONTAINER));
    EXPECT_TRUE(screen.regions().is_shown(R::CONSTRUCT_UI));
}

}  // namespace
}  // namespace zoo::testing
