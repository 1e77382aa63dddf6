/*
 * Sends messages over the signal bus and plays game time to check when the banner shows, fades and
 * disappears. The tint's alpha tells how far the fade has come.
 */
#include "ui/top_message.h"

#include "support/game_fixture.h"

namespace zoo {
namespace {

class TopMessageTest : public testing::GameFixture {
  protected:
    std::uint8_t alpha() const { return message.tint().a; }

    TopMessage message;
};

TEST_F(TopMessageTest, AMessageShowsForThreeSecondsAndFadesOverOne) {
    EXPECT_FALSE(message.is_visible());
    signal_bus().top_screen_message.emit("GAME_SAVED");
    EXPECT_TRUE(message.is_visible());
    EXPECT_EQ(message.text(), "GAME_SAVED");
    EXPECT_EQ(message.tint(), TopMessage::kTint);
    play(2.9);
    EXPECT_EQ(alpha(), 255);
    play(0.6);
    // 3.5 s in, half of the one-second fade is over: 255 * 0.5 is about 127. The tolerance allows
    // for time advancing in steps.
    EXPECT_NEAR(alpha(), 127, 5);
    play(0.6);
    EXPECT_FALSE(message.is_visible());
}

TEST_F(TopMessageTest, ANewMessageShowsItsFullTimeWhateverTheEarlierOneWasDoing) {
    signal_bus().top_screen_message.emit("SAVE_FAILED");
    play(3.5);  // half faded
    signal_bus().top_screen_message.emit("GAME_SAVED");
    EXPECT_EQ(message.text(), "GAME_SAVED");
    EXPECT_EQ(alpha(), 255);
    play(2.9);  // the earlier message would have ended long ago
    EXPECT_TRUE(message.is_visible());
    EXPECT_EQ(alpha(), 255);
    // 4.1 s after the second message, just past its three seconds and the fade.
    play(1.2);
    EXPECT_FALSE(message.is_visible());
}

}  // namespace
}  // namespace zoo
