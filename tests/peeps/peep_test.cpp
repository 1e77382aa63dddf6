/*
 * Checks how a single peep turns its state, its held item and its direction into a place on the
 * sprite sheet, and how its bubbles run out. The column is picked when the state changes, whereas
 * the flip and row are worked out in physics_process() while the peep is on screen. The bubbles
 * expire with game time passed by play().
 */
#include "peeps/peep.h"

#include <gtest/gtest.h>

#include <numbers>

#include "support/game_fixture.h"

namespace zoo {
namespace {

class PeepTest : public testing::GameFixture {};

TEST_F(PeepTest, PosesTakeTheirColumnsAndSnackColumnsOnEntry) {
    Peep peep(1, {6, 0});
    struct Case {
        PEEP_STATES state;
        bool holding;
        int column;
    };
    // Holding an item moves the idle and moving columns on by 8, from 0 to 8 and from 2 to 10, but
    // resting stays at 6 even with an item.
    for (const Case pose : {Case{PEEP_STATES::IDLE, false, 0}, Case{PEEP_STATES::IDLE, true, 8},
                            Case{PEEP_STATES::MOVING, false, 2}, Case{PEEP_STATES::MOVING, true, 10},
                            Case{PEEP_STATES::RESTING, true, 6}}) {
        peep.holding_item = pose.holding;
        peep.change_state(pose.state);
        EXPECT_EQ(peep.sprite_x(), pose.column) << static_cast<int>(pose.state);
    }
    peep.holding_item = false;
    peep.change_state(PEEP_STATES::IDLE);
    peep.holding_item = true;
    EXPECT_EQ(peep.sprite_x(), 0) << "kept until the next change";
    // A number that is no state is ignored and the peep stays idle.
    peep.change_state(7);
    EXPECT_EQ(peep.peep_state(), PEEP_STATES::IDLE);
    // Either column may come up, hence the repeats. The item is still held here, so observing
    // takes no snack column.
    for (int i = 0; i < 20; ++i) {
        peep.change_state(PEEP_STATES::OBSERVING);
        EXPECT_TRUE(peep.sprite_x() == 0 || peep.sprite_x() == 4);
    }
}

TEST_F(PeepTest, LooksAndClocksAreDrawnWithinTheSheet) {
    for (int i = 0; i < 30; ++i) {
        const Peep first(0, {});
        const Peep other(3, {});
        // The first argument bounds the row drawn: 0 allows 0 or 2, and 3 allows even rows up to
        // 6.
        EXPECT_TRUE(first.base_y() == 0 || first.base_y() == 2);
        EXPECT_TRUE(other.base_y() % 2 == 0 && other.base_y() <= 6);
        EXPECT_GE(other.frame_i(), 0);
        EXPECT_LE(other.frame_i(), 2);
        EXPECT_GE(other.frame_wait(), Peep::kShortestFrameSeconds);
        EXPECT_LE(other.frame_wait(), Peep::kLongestFrameSeconds);
    }
}

TEST_F(PeepTest, MoneyBubblesPictureTheAmountRiseAndFade) {
    Peep peep(0, {});
    // Each new bubble replaces the one before, so the last, for 100.0, is the one timed below.
    for (const auto [amount, frame] : {std::pair{4.9, 0}, std::pair{12.0, 2}, std::pair{100.0, 5}}) {
        peep.add_money_bubble(amount);
        EXPECT_EQ(peep.money_bubble()->frame, frame) << amount;
    }
    EXPECT_EQ(peep.money_bubble()->offset, Peep::kMoneyBubbleOffset);
    // The fade ends before the rise does, so the bubble is already transparent but still there
    // until the rest of the rise has passed.
    play(Peep::kMoneyFadeSeconds);
    EXPECT_NEAR(peep.money_bubble()->alpha, 0.0, 1e-9);
    play(Peep::kMoneyRiseSeconds - Peep::kMoneyFadeSeconds + 0.05);
    EXPECT_FALSE(peep.money_bubble()) << "hidden once risen";
    peep.add_thought_bubble(3);
    EXPECT_EQ(peep.thought_bubble(), 3);
    play(Peep::kThoughtBubbleSeconds + 0.05);
    EXPECT_FALSE(peep.thought_bubble());
}

TEST_F(PeepTest, FacingFollowsTheWalkOnlyOnScreen) {
    Peep peep(0, {});
    peep.change_state(PEEP_STATES::MOVING);
    peep.move_direction = {1.0, 1.0};
    peep.physics_process();
    EXPECT_FALSE(peep.flip_h()) << "off screen nothing is worked out";
    peep.on_screen_entered();
    peep.physics_process();
    EXPECT_TRUE(peep.flip_h());
    EXPECT_EQ(peep.sprite_y(), 1);
    peep.move_direction = {-1.0, 0.0};
    peep.physics_process();
    EXPECT_FALSE(peep.flip_h());
    EXPECT_EQ(peep.sprite_y(), 1) << "no vertical part keeps the row";
    // The row on the sheet is the peep's own base row plus 1 when it faces down.
    EXPECT_EQ(peep.sheet_row(), peep.base_y() + 1);
    peep.change_state(PEEP_STATES::OBSERVING);
    // 0.75 pi is 135 degrees, whose cosine is negative, so the peep looks left and is not flipped.
    peep.look_direction = std::numbers::pi * 0.75;
    peep.physics_process();
    EXPECT_FALSE(peep.flip_h()) << "an animal to the left";
    // This form sets the flip and the row at once, without a physics step.
    peep.set_look_direction(2);
    EXPECT_TRUE(peep.flip_h());
    EXPECT_EQ(peep.sprite_y(), 1);
}

}  // namespace
}  // namespace zoo
