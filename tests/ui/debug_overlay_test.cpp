/*
 * Checks two debug texts that react to bus signals and then clear by themselves. Each test makes
 * the widget, emits a signal and plays game time around the expected end of the text.
 */
#include "ui/debug_overlay.h"

#include <gtest/gtest.h>

#include <string>

#include "core/content/records/product_resource.h"
#include "core/content_manager.h"
#include "core/signal_bus.h"
#include "support/game_fixture.h"
#include "ui/debug_label.h"

namespace zoo {
namespace {

class DebugOverlayTest : public testing::GameFixture {};

TEST_F(DebugOverlayTest, ASaveOrTheFocusShowsAShortMessageUntilItsTimerRunsOut) {
    const DebugOverlay overlay;
    EXPECT_EQ(overlay.message(), "");
    signal_bus().game_saved.emit();
    EXPECT_EQ(overlay.message(), "Game saved");
    // Half the time passes before the second message, then 0.75 of it: 1.25 since the save, so a
    // timer that was not restarted would have cleared the text by then.
    play(DebugOverlay::kMessageSeconds * 0.5);
    signal_bus().focus_entered.emit();
    EXPECT_EQ(overlay.message(), "Focus entered");
    play(DebugOverlay::kMessageSeconds * 0.75);
    EXPECT_EQ(overlay.message(), "Focus entered") << "the second message has its own full time";
    play(DebugOverlay::kMessageSeconds * 0.5);
    EXPECT_EQ(overlay.message(), "");
}

TEST_F(DebugOverlayTest, TheLabelListsTheProductsThenShowsEachTextForFiveSeconds) {
    const DebugLabel label;
    const product_resource& first = *content_manager().products.begin();
    EXPECT_EQ(label.text().substr(0, first.path.size() + 1), first.path + "\n");
    // Newlines only separate the paths: three products give two newlines, plus one is three.
    EXPECT_EQ(std::count(label.text().begin(), label.text().end(), '\n') + 1,
              static_cast<long>(content_manager().products.size()));

    signal_bus().set_debug_label_text.emit("ICE_CREAM_STAND");
    EXPECT_EQ(label.text(), "ICE_CREAM_STAND");
    play(DebugLabel::kShowSeconds - 0.1);
    EXPECT_EQ(label.text(), "ICE_CREAM_STAND");
    // Goes from 0.1 seconds before the end to 0.1 after it.
    play(0.2);
    EXPECT_EQ(label.text(), "");
}

}  // namespace
}  // namespace zoo
