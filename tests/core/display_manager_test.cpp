/*
 * Drives DisplayManager with window sizes and checks what it derives from them: popup sizes,
 * orientation, reference size and the permitted UI scale step. A size wider than high is
 * landscape, a higher one portrait, and a square leaves the state as it was. Resizes are reported
 * on two channels, the manager's own event for each resize and the signal bus for orientation
 * flips only, so ResizeLog records both.
 */
#include "services/display_manager.h"

#include <vector>

#include "engine/log.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using ORIENTATION = IdRefs::SCREEN_ORIENTATIONS;
using DisplayManagerTest = testing::GameFixture;

// Both kinds of resize event, in the order raised.
struct ResizeLog {
    // The handlers capture `this`, so the log has to stay where it was built; a copy or move would
    // leave them writing to the old object.
    explicit ResizeLog(DisplayManager& display)
        : own(display.screen_size_changed.connect([this](ORIENTATION o) { own_events.push_back(o); })),
          bus(signal_bus().screen_size_changed.connect([this](ORIENTATION o) { bus_events.push_back(o); })) {}

    // Declared before the connections, so the vectors exist before a handler can run and are
    // destroyed after the connections.
    std::vector<ORIENTATION> own_events;
    std::vector<ORIENTATION> bus_events;
    engine::Connection own;
    engine::Connection bus;
};

TEST_F(DisplayManagerTest, PopupSizesFollowTheVisibleArea) {
    struct Case {
        engine::Vec2 area;
        engine::Vec2 landscape_popup;
        engine::Vec2 portrait_popup;
    };
    // A landscape area changes only the landscape popup and a portrait area only the portrait one;
    // the other keeps its starting 720 x 520 or 520 x 720. At 1600 x 900 the factor 0.75 gives
    // 1200 x 675.
    const std::vector<Case> cases = {
        {{1920, 1080}, {1344, 756}, {520, 720}},   // 0.7 from 1920 wide
        {{2560, 1440}, {1792, 1008}, {520, 720}},  // still 0.7
        {{1600, 900}, {1200, 675}, {520, 720}},    // 0.75 between
        {{1281, 720}, {960.75, 540}, {520, 720}},  // just above the small size
        {{1280, 720}, {1024, 576}, {520, 720}},    // 0.8 up to 1280
        {{720, 1280}, {720, 520}, {612, 1024}},    // portrait: 0.85 by 0.8 up to 1280 high
        {{900, 1600}, {720, 520}, {675, 1120}},    // 0.75 by 0.7 between
        {{1080, 1920}, {720, 520}, {864, 1344}},   // 0.8 by 0.7 from 1920 high
        {{1000, 1000}, {720, 520}, {520, 720}},    // square: nothing changes
    };
    // The tolerance absorbs rounding in products such as 1920 * 0.7, and the area in the message
    // tells which case failed.
    const auto expect_near = [](engine::Vec2 actual, engine::Vec2 expected, engine::Vec2 area) {
        EXPECT_NEAR(actual.x, expected.x, 1e-9) << area.x << " x " << area.y;
        EXPECT_NEAR(actual.y, expected.y, 1e-9) << area.x << " x " << area.y;
    };
    for (const Case& c : cases) {
        const DisplayManager display(c.area);
        EXPECT_EQ(display.size(), c.area);
        expect_near(display.default_popup_h_size(), c.landscape_popup, c.area);
        expect_near(display.default_popup_v_size(), c.portrait_popup, c.area);
    }
}

TEST_F(DisplayManagerTest, StartsInPortraitAndALandscapeWindowFlipsAtOnce) {
    std::vector<ORIENTATION> bus_events;
    // Connected before either manager exists, because a landscape area raises its flip from inside
    // the constructor and a later listener would miss it.
    engine::Connection bus =
        signal_bus().screen_size_changed.connect([&](ORIENTATION o) { bus_events.push_back(o); });
    const DisplayManager portrait({720, 1280});
    EXPECT_EQ(portrait.current_orientation(), ORIENTATION::PORTRAIT);
    EXPECT_FALSE(portrait.is_landscape());
    EXPECT_EQ(portrait.reference_size(), DisplayManager::kPortraitReferenceSize);
    EXPECT_TRUE(bus_events.empty());

    const DisplayManager landscape({1280, 720});
    EXPECT_EQ(landscape.current_orientation(), ORIENTATION::LANDSCAPE);
    EXPECT_TRUE(landscape.is_landscape());
    EXPECT_EQ(landscape.reference_size(), DisplayManager::kLandscapeReferenceSize);
    EXPECT_EQ(bus_events, std::vector<ORIENTATION>{ORIENTATION::LANDSCAPE});
}

TEST_F(DisplayManagerTest, TheBusHearsOnlyFlipsAndTheOwnEventEveryResize) {
    DisplayManager display({720, 1280});
    ResizeLog log(display);
    display.on_window_resized({1280, 720});  // the phone turns
    display.on_window_resized({1600, 900});  // a resize in landscape
    display.on_window_resized({900, 900});   // square: keeps landscape
    display.on_window_resized({720, 1280});  // back to portrait
    // Four resizes give four own events but two bus events, the first turn and the turn back. The
    // square reports the landscape it keeps.
    EXPECT_EQ(log.bus_events, (std::vector<ORIENTATION>{ORIENTATION::LANDSCAPE, ORIENTATION::PORTRAIT}));
    EXPECT_EQ(log.own_events, (std::vector<ORIENTATION>{ORIENTATION::LANDSCAPE, ORIENTATION::LANDSCAPE,
                                                        ORIENTATION::LANDSCAPE, ORIENTATION::PORTRAIT}));
}

TEST_F(DisplayManagerTest, BusHandlersOfAFlipRunBeforeTheOrientationChanges) {
    DisplayManager display({720, 1280});
    std::vector<ORIENTATION> seen;
    // A bus handler that reads current_orientation() during a flip still gets the old value; the
    // new one reaches it as the argument.
    engine::Connection bus = signal_bus().screen_size_changed.connect(
        [&](ORIENTATION) { seen.push_back(display.current_orientation()); });
    display.on_window_resized({1280, 720});
    EXPECT_EQ(seen, std::vector<ORIENTATION>{ORIENTATION::PORTRAIT});
    EXPECT_EQ(display.current_orientation(), ORIENTATION::LANDSCAPE);
}

TEST_F(DisplayManagerTest, ScaleStepsAreClampedToTheScreensRange) {
    struct Case {
        engine::Vec2 area;
        int asked;
        int applied;
    };
    // One pixel decides the upper limit: 720 x 1280 cuts step 4 to 3, while 721 x 1280 lets it
    // through. Steps outside the table are cut to its ends, 9 to 5 and -2 to 0.
    const std::vector<Case> cases = {
        {{1280, 720}, 5, 3},                          // small landscape stops at 1.45
        {{1281, 720}, 5, 5},                          // wider than 1280
        {{1920, 1080}, 5, 5},                         // 1.8
        {{720, 1280}, 4, 3},                          // small portrait
        {{721, 1280}, 4, 4},   {{1920, 1080}, 9, 5},  // a settings step past the table
        {{1920, 1080}, -2, 0}, {{1280, 720}, 2, 2},
    };
    for (const Case& c : cases) {
        DisplayManager display(c.area);
        int raised = 0;
        engine::Connection scale = display.ui_scale_changed.connect([&] { ++raised; });
        display.apply_ui_scaling(c.asked);
        EXPECT_EQ(display.ui_scale_index(), c.applied)
            << c.area.x << " x " << c.area.y << " step " << c.asked;
        EXPECT_EQ(display.content_scale_factor(), DisplayManager::possible_scales.at(c.applied));
        // One event per request, whether or not the step was clamped.
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(DisplayManagerTest, FirstRunChoosesStepTwoOnlyOnLargeScreens) {
    struct Case {
        engine::Vec2 area;
        int step;
    };
    // The square 1281 x 1281 counts as large although it leaves the manager in its starting
    // portrait state.
    for (const Case& c : std::vector<Case>{
             {{1080, 1920}, 2}, {{720, 1280}, 0}, {{1920, 1080}, 2}, {{1280, 720}, 0}, {{1281, 1281}, 2}}) {
        DisplayManager display(c.area);
        engine::LogCapture log;
        display.set_default_ui_scaling();
        EXPECT_EQ(display.ui_scale_index(), c.step) << c.area.x << " x " << c.area.y;
        EXPECT_EQ(log.count("Setting default UI scaling for first time run"), 1);
    }
    DisplayManager display({1920, 1080});
    display.set_default_ui_scaling();
    // Ties step 2 to its factor, so a reordered possible_scales table fails here even if the step
    // numbers still match.
    EXPECT_EQ(display.content_scale_factor(), 1.3);
}

}  // namespace
}  // namespace zoo
