/*
 * Plays touches, wheel turns, trackpad gestures and keys into the input controller and checks
 * where they end up: with the camera, with the selected tool or with the probe that clicks things
 * in the world. The fixture records three camera signals in order, so a test can compare whole
 * gestures. The tool, the free camera and the number of fingers down decide the route together,
 * and a second finger takes the touch away from a tool. The probe and the edge scroll need a clock
 * step before their effect shows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input_bindings.h"
#include "ui/click_detector.h"
#include "world/world_scene_fixture.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;
using TOOLS = IdRefs::TOOLS;

// Recorded gestures on the game window. At the start magnification of 3, 30 screen pixels are 10 world
// pixels: the tap distance; 60 are the drag distance of single-tap tools.
class InputControllerTest : public WorldSceneFixture {
  protected:
    static constexpr Vec2 kCentre = kWindow / 2.0;

    InputControllerTest() {
        connections_.push_back(
            input.zoom_camera.connect([this](int direction) { zooms.push_back(direction); }));
        connections_.push_back(input.move_camera.connect([this](Vec2 delta) { moves.push_back(delta); }));
        connections_.push_back(input.move_camera_in_direction.connect(
            [this](Vec2 direction) { edge_moves.push_back(direction); }));
    }

    const path_resource& dirt_path() const { return content_manager().paths.at(1); }
    // The collider must be registered with overlaps, because the result of find is used unchecked.
    Vec2 probe_position() const { return overlaps.find(input.detectable_collider())->position; }

    std::vector<int> zooms;
    std::vector<Vec2> moves;
    std::vector<Vec2> edge_moves;

  private:
    std::vector<engine::Connection> connections_;
};

TEST_F(InputControllerTest, AToolKeepsItsPayloadUntilItIsDeselected) {
    select_tool(TOOLS::PATH, &dirt_path());
    EXPECT_EQ(input.current_tool(), TOOLS::PATH);
    EXPECT_EQ(input.tool_data().selected_res, &dirt_path());

    // Neither the empty data sent with another tool nor the nullopt sent with PATH wipes the path
    // chosen first.
    signal_bus().tool_selected.emit(TOOLS::BULLDOZER_PATH, ToolData{});
    signal_bus().tool_selected.emit(TOOLS::PATH, std::nullopt);
    EXPECT_EQ(input.current_tool(), TOOLS::PATH);
    EXPECT_EQ(input.tool_data().selected_res, &dirt_path());

    signal_bus().free_camera.emit(true);
    int highlight_ended = 0;
    const engine::Connection counting = signal_bus().highlight_ended.connect([&] { ++highlight_ended; });
    signal_bus().tool_deselected.emit();
    EXPECT_EQ(input.current_tool(), TOOLS::NONE);
    EXPECT_TRUE(input.tool_data().empty());
    EXPECT_FALSE(input.free_camera_mode());
    EXPECT_EQ(highlight_ended, 1);
}

TEST_F(InputControllerTest, ATapWithoutAToolSendsTheProbeWhereTheTouchBeganForAMoment) {
    engine::Object owner;
    ClickDetector detector(owner, ClickDetector::ANSWER::TELL_OWNER);
    // Placed in world coordinates under the screen's centre, so the probe of a tap there lands on
    // it.
    detector.position = camera.screen_to_world(kCentre);
    ClickDetectorAreas areas(overlaps);
    const engine::ShapeId area =
        areas.add(detector, engine::CircleShape{8.0}, InputController::kClickDetectorLayers);
    areas.listen_to(input.detectable_collider());
    int clicks = 0;
    const engine::Connection counting = detector.clicked.connect([&] { ++clicks; });

    // 20 screen pixels are about 6.7 world pixels, under the 10 of the tap distance. The probe
    // goes to where the finger came down, not to where it lifted.
    press(kCentre);
    release(kCentre + Vec2{20.0, 0.0});                             // within the tap distance
    EXPECT_EQ(probe_position(), InputController::kParkedPosition);  // until the end of the frame
    play(engine::GameClock::kStepSeconds);
    // The clock step has moved the probe; the overlap update then lets the detector notice it, so
    // it has to come second.
    overlaps.update();
    EXPECT_EQ(probe_position(), detector.position);
    EXPECT_EQ(clicks, 1);

    play(InputController::kProbeStaySeconds + engine::GameClock::kStepSeconds);
    EXPECT_EQ(probe_position(), InputController::kParkedPosition);
    areas.remove(area);
}

TEST_F(InputControllerTest, ADragPansTheCameraAndSelectsNothing) {
    press(kCentre);
    move_to(kCentre + Vec2{20.0, 0.0});
    // Now about 46 screen pixels, or 15 world pixels, from the start, which is too far for a tap.
    // The pan carries the distance from the previous position, {25, 10}, not from the start.
    move_to(kCentre + Vec2{45.0, 10.0});
    release(kCentre + Vec2{45.0, 10.0});
    play(engine::GameClock::kStepSeconds);

    EXPECT_EQ(moves, (std::vector<Vec2>{{20.0, 0.0}, {25.0, 10.0}}));
    EXPECT_EQ(probe_position(), InputController::kParkedPosition);
}

TEST_F(InputControllerTest, AWheelNotchZoomsTwiceOnlyOnTheCameraRoad) {
    // One notch gives 2 zooms, and two notches the other way give 4.
    turn_wheel(+1);
    turn_wheel(-2);
    EXPECT_EQ(zooms, (std::vector<int>{+1, +1, -1, -1, -1, -1}));

    zooms.clear();
    // The path tool keeps the wheel from the camera unless the free camera is on.
    select_tool(TOOLS::PATH, &dirt_path());
    turn_wheel(+1);
    EXPECT_TRUE(zooms.empty());
}

TEST_F(InputControllerTest, TrackpadScrollsBeyondAThresholdAndPinchesZoom) {
    struct Scroll {
        double delta;
        std::vector<int> zooms;
    };
    // A delta of 0.2 is too small and -0.31 is enough, so the threshold lies between those sizes.
    // A larger delta such as 0.5 still gives a single zoom.
    for (const Scroll& scroll : {Scroll{0.5, {+1}}, Scroll{0.2, {}}, Scroll{-0.31, {-1}}}) {
        zooms.clear();
        route(engine::PanGesture{kCentre, {0.0, scroll.delta}});
        EXPECT_EQ(zooms, scroll.zooms) << scroll.delta;
    }
    zooms.clear();
    route(engine::PinchGesture{kCentre, 1.02});
    route(engine::PinchGesture{kCentre, 0.98});
    EXPECT_EQ(zooms, (std::vector<int>{+1, -1}));
}

TEST_F(InputControllerTest, TwoFingersPinchAndPanByTheirMidpoint) {
    press({600.0, 360.0}, 0);
    press({680.0, 360.0}, 1);
    EXPECT_TRUE(input.two_tap_camera_mode());
    // The midpoint goes from 640 to 650 here, yet nothing is panned: the first two-finger move
    // sets the reference. The next two pan by the change since the move before, 640 - 650 = -10
    // and 650 - 640 = 10.
    move_to({700.0, 360.0}, 1);  // 100 apart: spreading
    move_to({580.0, 360.0}, 0);  // 120 apart; the midpoint moves 10 left
    move_to({600.0, 360.0}, 0);  // 100 apart again: closing
    EXPECT_EQ(zooms, (std::vector<int>{+1, +1, -1}));
    EXPECT_EQ(moves, (std::vector<Vec2>{{-10.0, 0.0}, {10.0, 0.0}}));
    EXPECT_TRUE(input.zoom_started());

    release({700.0, 360.0}, 1);
    EXPECT_TRUE(input.two_tap_camera_mode()) << "the gesture lasts until the last finger lifts";
    // The remaining finger must not count as a new drag, or the view would shift at the end of a
    // pinch.
    move_to({640.0, 360.0}, 0);
    EXPECT_EQ(moves.size(), 2u) << "a finger left after a release pans nothing";
    release({640.0, 360.0}, 0);
    EXPECT_FALSE(input.two_tap_camera_mode());
    EXPECT_FALSE(input.zoom_started());
    EXPECT_EQ(input.fingers_touching(), 0u);
}

TEST_F(InputControllerTest, ASecondFingerDropsThePathInProgressAndLaysNothing) {
    select_tool(TOOLS::PATH, &dirt_path());
    const int paths_before = path_manager->get_path_tile_count();
    press(screen_of({0, 30}));
    move_to(screen_of({0, 28}));
    // Rows 30, 29 and 28: the cell between the two touch positions is filled in.
    ASSERT_EQ(input.cells().size(), 3u);
    ASSERT_TRUE(tile_map_ref().highlight_layer(TileMapRef::LAYERS::HIGHLIGHT).visible);

    press(screen_of({3, 28}), 1);
    EXPECT_TRUE(input.cells().empty());
    EXPECT_FALSE(tile_map_ref().highlight_layer(TileMapRef::LAYERS::HIGHLIGHT).visible);
    move_to(screen_of({4, 28}), 1);
    move_to(screen_of({1, 28}), 0);
    EXPECT_FALSE(moves.empty());
    EXPECT_TRUE(input.cells().empty());
    release(screen_of({4, 28}), 1);
    release(screen_of({1, 28}), 0);
    // Finishes work still waiting, so that a path laid late would show in the count.
    finish_work();
    EXPECT_EQ(path_manager->get_path_tile_count(), paths_before);
}

TEST_F(InputControllerTest, ASingleTapToolsTouchTurnsIntoAPanPastTwentyWorldPixels) {
    select_tool(TOOLS::TREE);
    press(kCentre);
    move_to(kCentre + Vec2{30.0, 0.0});
    // This is 30 world pixels from the start, past the distance of 20, but the pan begins with the
    // move after it. That first pan carries the full 120 screen pixels since the touch, so the
    // view catches up with the finger.
    move_to(kCentre + Vec2{90.0, 0.0});
    EXPECT_FALSE(input.has_drag_started());
    EXPECT_TRUE(moves.empty());
    move_to(kCentre + Vec2{120.0, 0.0});
    EXPECT_TRUE(input.has_drag_started());
    EXPECT_EQ(moves, (std::vector<Vec2>{{120.0, 0.0}}));
    release(kCentre + Vec2{120.0, 0.0});
    EXPECT_FALSE(input.has_drag_started());
}

// The entrance tool has both the camera road and the tool road: a pinch still zooms once per event.
TEST_F(InputControllerTest, TheCameraGetsEachEventOnce) {
    select_tool(TOOLS::ENTRANCE);
    press({600.0, 360.0}, 0);
    press({680.0, 360.0}, 1);
    // Moves the midpoint from 640 to 650 without a pan; the next move gives the single pan of 10.
    // Events delivered twice would show as extra zooms or pans.
    move_to({700.0, 360.0}, 1);
    move_to({720.0, 360.0}, 1);
    EXPECT_EQ(zooms, (std::vector<int>{+1, +1}));
    EXPECT_EQ(moves, (std::vector<Vec2>{{10.0, 0.0}}));
}

TEST_F(InputControllerTest, ShiftHoldsTheFreeCameraOverATool) {
    select_tool(TOOLS::PATH, &dirt_path());
    press_key(engine::Key::SHIFT);
    EXPECT_TRUE(input.free_camera_mode());
    press(screen_of({0, 30}));
    move_to(screen_of({0, 26}));
    // With the free camera on, the wheel reaches the camera in spite of the tool.
    turn_wheel(+1);
    EXPECT_FALSE(moves.empty());
    EXPECT_EQ(zooms.size(), 2u);
    EXPECT_TRUE(input.cells().empty());
    release(screen_of({0, 26}));

    release_key(engine::Key::SHIFT);
    EXPECT_FALSE(input.free_camera_mode());
    EXPECT_EQ(input.current_tool(), TOOLS::PATH);
    EXPECT_EQ(input.tool_data().selected_res, &dirt_path());
}

TEST_F(InputControllerTest, DeveloperKeys) {
    int ui_toggles = 0;
    const engine::Connection counting = input.toggle_ui.connect([&] { ++ui_toggles; });
    press_key(engine::Key::NUM_1);
    release_key(engine::Key::NUM_1);
    EXPECT_EQ(ui_toggles, 1);

    const bool grid_shown = tile_map_ref().layers().grid.visible;
    press_key(engine::Key::NUM_2);
    EXPECT_NE(tile_map_ref().layers().grid.visible, grid_shown);
    release_key(engine::Key::NUM_2);
    press_key(engine::Key::NUM_2);
    EXPECT_EQ(tile_map_ref().layers().grid.visible, grid_shown);

    press_key(engine::Key::APOSTROPHE);
    // A held key repeats; the repeat neither ends the hold nor raises the scale further.
    route(engine::KeyInput{engine::Key::APOSTROPHE, engine::KeyState::ECHO});
    EXPECT_DOUBLE_EQ(game_clock().time_scale(), FastForwardHold::kScale);
    release_key(engine::Key::APOSTROPHE);
    EXPECT_DOUBLE_EQ(game_clock().time_scale(), 1.0);

    press_key(engine::Key::APOSTROPHE);
    signal_bus().focus_lost.emit();
    EXPECT_DOUBLE_EQ(game_clock().time_scale(), 1.0) << "the window lost its focus while the key was held";
    // A scale other than 1 is needed here, since a release that reset it to 1 could not be noticed
    // otherwise.
    game_clock().set_time_scale(2.0);
    release_key(engine::Key::APOSTROPHE);
    EXPECT_DOUBLE_EQ(game_clock().time_scale(), 2.0) << "a release after the hold ended changes nothing";
    game_clock().set_time_scale(1.0);
}

TEST_F(InputControllerTest, EscapeDropsTheSelectionAndItsPreview) {
    select_tool(TOOLS::PATH, &dirt_path());
    const int paths_before = path_manager->get_path_tile_count();
    press(screen_of({0, 30}));
    move_to(screen_of({2, 30}));
    ASSERT_FALSE(input.cells().empty());

    press_key(engine::Key::ESCAPE);
    EXPECT_TRUE(input.cells().empty());
    EXPECT_FALSE(tile_map_ref().highlight_layer(TileMapRef::LAYERS::HIGHLIGHT).visible);
    // The finger is still down when Escape comes, so its later release must not lay the dropped
    // cells.
    release(screen_of({2, 30}));
    finish_work();
    EXPECT_EQ(path_manager->get_path_tile_count(), paths_before);
}

TEST_F(InputControllerTest, AnAreaToolsTouchNearTheScreensEdgeScrollsTheCameraEveryTick) {
    struct Case {
        TOOLS tool;
        bool free_camera;
        std::vector<Vec2> expected;
    };
    const Vec2 bottom_left{10.0, 700.0};  // inside both margins of 10 %
    // Left is -1 and down is +1, and two ticks give two entries. Terrain paint, no tool, and the
    // path tool under the free camera give none.
    for (const Case& test :
         {Case{TOOLS::PATH, false, {{-1.0, 1.0}, {-1.0, 1.0}}},
          Case{TOOLS::BULLDOZER_SCENERY, false, {{-1.0, 1.0}, {-1.0, 1.0}}},
          Case{TOOLS::TERRAIN_PAINT, false, {}}, Case{TOOLS::NONE, false, {}}, Case{TOOLS::PATH, true, {}}}) {
        SCOPED_TRACE(IdRefs::name_of(test.tool));
        select_tool(test.tool, &dirt_path());
        signal_bus().free_camera.emit(test.free_camera);
        edge_moves.clear();
        press(bottom_left);
        play(2 * engine::GameClock::kStepSeconds);
        release(bottom_left);
        // One more tick after the release, which must add nothing to the entries.
        play(engine::GameClock::kStepSeconds);
        EXPECT_EQ(edge_moves, test.expected);
    }
    select_tool(TOOLS::PATH, &dirt_path());
    // The last case left the free camera on, which would silence the edge scroll.
    signal_bus().free_camera.emit(false);
    edge_moves.clear();
    press(kCentre);
    play(engine::GameClock::kStepSeconds);
    EXPECT_EQ(edge_moves, (std::vector<Vec2>{{0.0, 0.0}})) << "raised away from the edges too";
}

}  // namespace
}  // namespace zoo::testing
