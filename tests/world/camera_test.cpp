/*
 * Exercises the game camera through its zoom, pan, edge scroll, move and follow inputs, some
 * called directly and some sent over the signal bus. Inputs change a target and a zoom value at
 * once, while the position and the displayed zoom catch up in update, so tests read the target
 * straight after an input and play frames before they judge the position. The display is shared
 * with the camera, and its UI scale affects the magnification.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "audio/soundscape_manager.h"
#include "core/signal_bus.h"
#include "services/display_manager.h"
#include "services/game_manager.h"
#include "support/game_fixture.h"
#include "world/camera.h"

namespace zoo::testing {
namespace {

using engine::Vec2;

class CameraTest : public GameFixture {
  protected:
    // Sends the events one at a time, as each one counts as a single unit.
    void zoom(int direction, int times) {
        for (int i = 0; i < times; ++i) camera.on_camera_zoom(direction);
    }
    void frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) camera.update(seconds);
    }

    // Declared before the camera, which is built on it.
    DisplayManager display{{1280.0, 720.0}};
    GameCamera camera{display};
};

// Something to follow, standing where the test puts it.
class Walker : public engine::Object, public CameraTarget {
  public:
    // Read again as the camera follows, so a test could move the walker by changing the member.
    Vec2 camera_target_position() const override { return at; }
    Vec2 at;
};

TEST_F(CameraTest, StartsAtStepTwoHeadingForTheGate) {
    EXPECT_EQ(camera.current_zoom_index(), 2);
    EXPECT_DOUBLE_EQ(camera.current_zoom_value(), 2.0);
    // The magnification is one more than the step, so step 2 shows the world at 3.
    EXPECT_DOUBLE_EQ(camera.zoom(), 3.0);
    EXPECT_DOUBLE_EQ(camera.sensitivity(), 1.15);
    EXPECT_EQ(camera.target_position(), (Vec2{-1377.0, 692.0}));
    EXPECT_EQ(game_manager().current_camera_zoom_index, 2);
}

TEST_F(CameraTest, EachStepHasItsMagnificationAndSensitivity) {
    struct Step {
        int index;
        double magnification;
        double sensitivity;
    };
    // From step 2, two steps' worth of events outward reach step 0, where the table begins.
    zoom(-1, 2 * GameCamera::kUnitsPerZoomStep);
    for (const Step step : {Step{0, 1.0, 1.5}, Step{1, 2.0, 1.35}, Step{2, 3.0, 1.15}, Step{3, 4.0, 0.85},
                            Step{4, 5.0, 0.6}, Step{5, 6.0, 0.35}}) {
        SCOPED_TRACE(step.index);
        EXPECT_EQ(camera.current_zoom_index(), step.index);
        EXPECT_EQ(game_manager().current_camera_zoom_index, step.index);
        EXPECT_EQ(soundscape_manager().camera_zoom_index(), step.index);
        EXPECT_DOUBLE_EQ(camera.new_zoom(), step.magnification);
        EXPECT_NEAR(camera.sensitivity(), step.sensitivity, 1e-12);
        // Moves on to the next row of the table. After the last row the zoom is already at its end
        // and stays there.
        zoom(+1, GameCamera::kUnitsPerZoomStep);
    }
}

// Twenty events make a step; the step changes where the value crosses a half, and the value stops at
// the ends, so turning back takes effect at once.
TEST_F(CameraTest, ZoomEventsCountWholeUnitsBothWays) {
    struct Move {
        int direction;
        int times;
        int index;
        double value;
    };
    // Each move continues from where the one before ended. Nine events of 0.05 take 2.0 to 2.45,
    // still step 2, and the tenth reaches 2.5 and step 3. Sixty events from 3.0 would give 6.0 but
    // stop at 5.0, so ten back give 4.5 at once.
    for (const Move move :
         {Move{+1, 9, 2, 2.45}, Move{+1, 1, 3, 2.5}, Move{-1, 1, 2, 2.45}, Move{-1, 9, 2, 2.0},
          Move{+1, 20, 3, 3.0}, Move{+1, 60, 5, 5.0}, Move{-1, 10, 5, 4.5}, Move{-1, 1, 4, 4.45},
          Move{-1, 200, 0, 0.0}, Move{+1, 10, 1, 0.5}}) {
        zoom(move.direction, move.times);
        SCOPED_TRACE(::testing::Message() << move.direction << " x " << move.times);
        EXPECT_EQ(camera.current_zoom_index(), move.index);
        EXPECT_NEAR(camera.current_zoom_value(), move.value, 1e-12);
    }
}

TEST_F(CameraTest, EveryZoomEventIsAnnounced) {
    int announced = 0;
    const engine::Connection counting = signal_bus().zoom_changed.connect([&] { ++announced; });
    zoom(+1, 3);
    EXPECT_EQ(announced, 3);
}

TEST_F(CameraTest, TheUiScaleDividesTheMagnificationButNotTheWorldOnScreen) {
    display.apply_ui_scaling(2);  // 1.3
    EXPECT_EQ(camera.current_zoom_index(), 2);
    // The zoom asked for is 3 / 1.3, about 2.31, and the view multiplies the scale back in, which
    // keeps the world the same size on screen.
    EXPECT_NEAR(camera.new_zoom(), 3.0 / 1.3, 1e-12);
    // Two seconds of frames let the zoom glide settle.
    frames(120, 1.0 / 60.0);
    EXPECT_NEAR(camera.view().zoom, 3.0, 1e-9);
}

TEST_F(CameraTest, PansFollowTheFingerWithinTheBounds) {
    const Vec2 start = camera.target_position();
    camera.on_camera_move({10.0, -4.0});
    // The target moves against the finger, scaled by the sensitivity of step 2: 10 * 1.15 = 11.5
    // to the west, and -4 * 1.15 = -4.6 becomes 4.6 downward.
    EXPECT_NEAR(camera.target_position().x, start.x - 11.5, 1e-9);
    EXPECT_NEAR(camera.target_position().y, start.y + 4.6, 1e-9);

    camera.on_camera_move({-100000.0, -100000.0});
    EXPECT_EQ(camera.target_position(), (Vec2{3000.0, 1750.0}));
}

TEST_F(CameraTest, EdgeScrollingStepsByThirtyScreenPixelsWithinTheBounds) {
    const Vec2 start = camera.target_position();
    camera.on_directional_camera_move({1.0, -1.0});
    EXPECT_NEAR(camera.target_position().x, start.x + 10.0, 1e-9);  // 30 / magnification 3
    EXPECT_NEAR(camera.target_position().y, start.y - 10.0, 1e-9);
    // A thousand steps of 10 would go 10000 west, far past the edge, so the result is the bound
    // itself.
    for (int i = 0; i < 1000; ++i) camera.on_directional_camera_move({-1.0, 0.0});
    EXPECT_DOUBLE_EQ(camera.target_position().x, -3000.0);
}

TEST_F(CameraTest, MovingToAPlaceIsNotBoundedAndZoomsToStepFour) {
    // 5000 and -2000 both lie outside the limits that stop a pan, and must be kept as they are.
    signal_bus().move_camera_to.emit({5000.0, -2000.0});
    EXPECT_EQ(camera.target_position(), (Vec2{5000.0, -2000.0}));
    EXPECT_EQ(camera.current_zoom_index(), 4);
    EXPECT_DOUBLE_EQ(camera.current_zoom_value(), 4.0);
}

// The glide closes 1 - e^(-14 t) of the distance; frames longer than 1/30 s count as 1/30 s.
TEST_F(CameraTest, GlidesTowardItsTargetCappingLongFrames) {
    camera.on_camera_move({-30.0, 0.0});  // 34.5 world pixels east
    const Vec2 start = camera.position();
    const double distance = camera.target_position().x - start.x;
    // 0.1 s counts as 1/30 s, so the exponent is 14 / 30 and about 37 percent of the distance is
    // closed instead of 75.
    camera.update(0.1);
    EXPECT_NEAR(camera.position().x - start.x, distance * (1.0 - std::exp(-14.0 / 30.0)), 1e-9);
    frames(300, 1.0 / 60.0);
    EXPECT_NEAR(camera.position().x, camera.target_position().x, 1e-6);
}

TEST_F(CameraTest, FollowingMovesAtTheSameRateAtAnyFrameRate) {
    Walker walker;
    walker.at = camera.position() + Vec2{1000.0, 0.0};
    signal_bus().camera_follow.emit(&walker);
    ASSERT_TRUE(camera.is_following());

    camera.update(1.0 / 60.0);
    // 1000 to go becomes 800 after one frame.
    EXPECT_NEAR(camera.position().x, walker.at.x - 800.0, 1e-9);  // a fifth of the way per 60 Hz frame
    // A 30 Hz frame must do the work of two at 60 Hz: 800 * 0.8 * 0.8 = 512 left. The second
    // camera starts from the same place and reaches the same 512 in three short frames.
    camera.update(1.0 / 30.0);
    const double left_at_30hz = walker.at.x - camera.position().x;

    GameCamera other{display};
    other.add_followed_node(&walker);
    for (int i = 0; i < 3; ++i) other.update(1.0 / 60.0);
    EXPECT_NEAR(walker.at.x - other.position().x, left_at_30hz, 1e-6);
    // The target travels with the camera while it follows, so no old target is left to glide back
    // to when the following ends.
    EXPECT_EQ(camera.target_position(), camera.position());
}

TEST_F(CameraTest, PansZoomsAndMovesEndTheFollowing) {
    Walker walker;
    // Called before every input, since each of them ends the following.
    const auto follow = [&] { camera.add_followed_node(&walker); };
    follow();
    camera.on_camera_zoom(+1);
    EXPECT_FALSE(camera.is_following());
    follow();
    camera.on_camera_move({1.0, 1.0});
    EXPECT_FALSE(camera.is_following());
    follow();
    camera.on_directional_camera_move({1.0, 0.0});
    EXPECT_FALSE(camera.is_following());
    follow();
    signal_bus().move_camera_to.emit({0.0, 0.0});
    EXPECT_FALSE(camera.is_following());
}

TEST_F(CameraTest, AGoneOrUnfollowableObjectIsNotFollowed) {
    auto walker = std::make_unique<Walker>();
    camera.add_followed_node(walker.get());
    // The walker is destroyed while it is followed; the camera has to notice this without being
    // told.
    walker.reset();
    EXPECT_FALSE(camera.is_following());
    camera.update(1.0 / 60.0);  // glides instead

    // An engine object that is not a CameraTarget has no position to offer, so it is refused.
    engine::Object plain;
    camera.add_followed_node(&plain);
    EXPECT_FALSE(camera.is_following());
}

TEST_F(CameraTest, TheScreenCentreShowsTheCameraPosition) {
    // Half of the 1280 by 720 window, the point that shows the camera position.
    const Vec2 centre = camera.screen_to_world({640.0, 360.0});
    EXPECT_NEAR(centre.x, camera.position().x, 1e-9);
    EXPECT_NEAR(centre.y, camera.position().y, 1e-9);
    const Vec2 right = camera.screen_to_world({670.0, 360.0});
    EXPECT_NEAR(right.x - centre.x, 10.0, 1e-9);  // 30 screen pixels at magnification 3
    // Converting back must return the screen point it started from.
    const Vec2 back = camera.world_to_screen(right);
    EXPECT_NEAR(back.x, 670.0, 1e-9);
}

}  // namespace
}  // namespace zoo::testing
