#include <array>

#include "support/game_fixture.h"

namespace zoo {
namespace {

using FrameTimerTest = testing::GameFixture;
using Frames = std::array<int, FrameTimer::kPhaseCount>;

// The phases flip on their own rhythms, so visitors following different phases step apart.
TEST_F(FrameTimerTest, EachPhaseFlipsOnItsOwnTimer) {
    EXPECT_EQ(frame_timer().frames(), (Frames{0, 0, 0}));
    play(0.26);
    EXPECT_EQ(frame_timer().frames(), (Frames{1, 0, 0}));
    play(0.05);
    EXPECT_EQ(frame_timer().frames(), (Frames{1, 1, 0}));
    play(0.05);
    EXPECT_EQ(frame_timer().frames(), (Frames{1, 1, 1}));
    play(0.15);
    EXPECT_EQ(frame_timer().frames(), (Frames{0, 1, 1}));
}

TEST_F(FrameTimerTest, ResetPutsEveryPhaseBackAtZero) {
    play(0.26);
    frame_timer().reset();
    EXPECT_EQ(frame_timer().frames(), (Frames{0, 0, 0}));
    play(0.26);
    EXPECT_EQ(frame_timer().frames(), (Frames{1, 0, 0}));
}

}  // namespace
}  // namespace zoo
