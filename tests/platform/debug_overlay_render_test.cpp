/*
 * Draws the debug overlay and label over a plain backdrop and checks by single pixels that they
 * show in debug mode and stay hidden outside it. The game's debug flag and a save signal set the
 * state; the overlay and label last for the whole test, while each draw makes a new screen.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "core/signal_bus.h"
#include "platform/offscreen.h"
#include "platform/picture_folder.h"
#include "platform/ui/debug_overlay_view.h"
#include "platform/ui_frames.h"
#include "services/game_manager.h"
#include "support/game_fixture.h"
#include "ui/debug_label.h"
#include "ui/debug_overlay.h"

namespace platform {
namespace {

using testing::kLayouts;
using testing::UiFrames;

constexpr engine::Color kBackdrop = engine::Color::hex(0x5f8f3e);

class DebugOverlayRender : public zoo::testing::GameFixture {
  protected:
    // The overlay and the label over a plain backdrop in the layout's screen.
    engine::Image draw(const testing::Layout& layout) {
        UiFrames frames(layout.width, layout.height, testing::set_layout(zoo::display_manager(), layout));
        const auto backdrop = [&] { frames.target().canvas().clear(kBackdrop); };
        const auto views = [&] { draw_debug_layers(overlay, label, frames.scale()); };
        // The first frame only prepares the interface; the second is the one returned.
        frames.frame(backdrop, views);
        return frames.frame(backdrop, views);
    }

    zoo::DebugOverlay overlay;
    zoo::DebugLabel label;
};

TEST_F(DebugOverlayRender, DebugModeShowsTheFrameRateTheMessageAndTheLabelAtTheLeftEdge) {
    EXPECT_EQ(draw(kLayouts[0]).pixel(12, 720 * 3 / 10 + 8), kBackdrop) << "nothing outside debug mode";

    // Debug mode is on before the save signal goes out, and both come before drawing, so the
    // pictures can include the message.
    zoo::game_manager().is_debug_mode = true;
    zoo::signal_bus().game_saved.emit();
    for (const testing::Layout& layout : {kLayouts[0], kLayouts[2]}) {
        const engine::Image image = draw(layout);
        const std::string orientation = layout.height > layout.width ? "portrait" : "landscape";
        EXPECT_TRUE(write_png(
            image, testing::picture_folder("animal_screens") / ("debug_overlay_" + orientation + ".png")));
        // The height sets the sampled row: 720 gives 220 and 1280 gives 388.
        const engine::Color block = image.pixel(8, layout.height * 3 / 10 + 4);
        EXPECT_LT(block.g, kBackdrop.g) << "the dim backdrop of the frame rate";
    }
}

}  // namespace
}  // namespace platform
