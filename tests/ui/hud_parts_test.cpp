/*
 * Checks two building blocks of the in-game screen: a button that tells a tap from a drag, and
 * regions that unfold when they become shown. The button is fed raw touch events and its taps are
 * counted; the regions are read through their scale while the clock plays.
 */
#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "ui/screen_regions.h"
#include "ui/tap_only_button.h"
#include "ui/unfold_animation.h"

namespace zoo::testing {
namespace {

// One touch sequence and the number of times button_tapped must fire for it.
struct TapCase {
    const char* name;
    std::vector<engine::InputEvent> touches;
    int taps;
};

TEST(TapOnlyButton, TapsOnlyWhenTheFingerStaysNearItsStart) {
    // The limit is ten pixels from the press, inclusive. Going beyond it once spoils the tap for
    // good: the drag to y = 61 is eleven pixels off, and returning to 50 does not bring it back.
    // Only the finger that pressed counts.
    const TapCase cases[] = {
        {"still", {engine::TouchPress{0, {50, 50}}, engine::TouchRelease{0, {50, 50}}}, 1},
        {"ten pixels away",
         {engine::TouchPress{0, {50, 50}}, engine::TouchDrag{0, {60, 50}}, engine::TouchRelease{0, {60, 50}}},
         1},
        {"eleven pixels away and back",
         {engine::TouchPress{0, {50, 50}}, engine::TouchDrag{0, {50, 61}}, engine::TouchDrag{0, {50, 50}},
          engine::TouchRelease{0, {50, 50}}},
         0},
        {"another finger wanders",
         {engine::TouchPress{0, {50, 50}}, engine::TouchPress{1, {90, 90}}, engine::TouchDrag{1, {200, 90}},
          engine::TouchRelease{1, {200, 90}}, engine::TouchRelease{0, {50, 50}}},
         1},
        {"release without press", {engine::TouchRelease{0, {50, 50}}}, 0},
        {"keys and wheels", {engine::KeyInput{}, engine::WheelScroll{{50, 50}, 1}}, 0},
    };
    for (const TapCase& tap : cases) {
        // A new button for each case keeps a press or a spoiled tap from leaking into the next
        // one.
        TapOnlyButton button;
        int taps = 0;
        engine::Connection counted = button.button_tapped.connect([&] { ++taps; });
        for (const engine::InputEvent& event : tap.touches) button.handle(event);
        EXPECT_EQ(taps, tap.taps) << tap.name;
    }
}

class UnfoldingRegions : public GameFixture {};

TEST_F(UnfoldingRegions, ShowingARegionUnfoldsItAlongItsAxisWhileTheGamePauses) {
    ScreenRegions regions(services().game_clock);
    // Paused before the region is shown, so the unfold has to run on time that the pause does not
    // stop.
    services().game_clock.set_paused(true);
    regions.set_shown(ScreenRegion::MAIN_TOOL_CONTAINER, true);
    EXPECT_EQ(regions.scale(ScreenRegion::MAIN_TOOL_CONTAINER), (engine::Vec2{0.0, 1.0}));
    play(UnfoldAnimation::kSeconds / 2.0);
    EXPECT_NEAR(regions.scale(ScreenRegion::MAIN_TOOL_CONTAINER).x, 0.5, 0.05);
    // The extra 0.02 seconds carry the animation past its end, so that the scale is exactly 1.
    play(UnfoldAnimation::kSeconds / 2.0 + 0.02);
    EXPECT_EQ(regions.scale(ScreenRegion::MAIN_TOOL_CONTAINER), (engine::Vec2{1.0, 1.0}));

    // This region unfolds along y: its width is full at once and its height starts at zero.
    regions.set_shown(ScreenRegion::ANIMAL_MODE_MARGIN, true);
    EXPECT_EQ(regions.scale(ScreenRegion::ANIMAL_MODE_MARGIN), (engine::Vec2{1.0, 0.0}));
}

TEST_F(UnfoldingRegions, OnlyAChangeReplaysTheUnfold) {
    ScreenRegions regions(services().game_clock);
    // A replay would start with x at 0, so a full scale proves that none began.
    regions.set_shown(ScreenRegion::MAIN_TOOL_CONTAINER, false);  // already hidden
    EXPECT_EQ(regions.scale(ScreenRegion::MAIN_TOOL_CONTAINER), (engine::Vec2{1.0, 1.0}));
    regions.set_shown(ScreenRegion::MONEY_CONTAINER, false);  // a region that does not unfold
    EXPECT_EQ(regions.scale(ScreenRegion::MONEY_CONTAINER), (engine::Vec2{1.0, 1.0}));
}

}  // namespace
}  // namespace zoo::testing
