/*
 * Puts single samples at known frames of a stereo buffer, runs one MixBuffer operation on it and
 * compares a few frames with values worked out by hand. Times become frame indices through
 * frames_in, so the checks hold at whatever kSynthRate is set.
 */
#include "audio/mix_buffer.h"

#include <gtest/gtest.h>

namespace zoo {
namespace {

constexpr double kFrame = 1.0 / kSynthRate;

TEST(MixBuffer, WrapTailFoldsWhatRingsPastTheLoopIntoItsStart) {
    MixBuffer buffer(1.5);
    buffer.add(frames_in(0.5), 0.25f, 0.25f);
    buffer.add(frames_in(1.2), 0.5f, -0.5f);
    buffer.wrap_tail(1.0);
    EXPECT_EQ(buffer.frames(), frames_in(1.0));
    EXPECT_FLOAT_EQ(buffer.left(frames_in(0.5)), 0.25f);
    // The sample added at 1.2 s lies 0.2 s past the 1.0 s loop, so it must turn up 0.2 s in, with
    // each side keeping its sign.
    EXPECT_FLOAT_EQ(buffer.left(frames_in(1.2) - frames_in(1.0)), 0.5f);
    EXPECT_FLOAT_EQ(buffer.right(frames_in(1.2) - frames_in(1.0)), -0.5f);
}

TEST(MixBuffer, CrossfadeLoopEndsOnTheFrameBeforeItsStart) {
    MixBuffer buffer(2.0);
    for (std::size_t i = 0; i < buffer.frames(); ++i) buffer.add(i, static_cast<float>(i * kFrame), 0.0f);
    buffer.crossfade_loop(0.5);
    ASSERT_EQ(buffer.frames(), frames_in(1.5));
    // The ramp goes on across the seam: the start now holds what followed the old end.
    EXPECT_NEAR(buffer.left(0), 1.5f, 1e-6);
    EXPECT_NEAR(buffer.left(buffer.frames() - 1), 1.5f - kFrame, 1e-6);
}

TEST(MixBuffer, NormalizeScalesToThePeakAndLeavesSilenceAlone) {
    MixBuffer silent(0.1);
    silent.normalize(0.5f);
    EXPECT_EQ(silent.peak(), 0.0f);

    MixBuffer sound(0.1);
    sound.add(3, 0.1f, -0.2f);
    sound.add(7, 0.05f, 0.0f);
    // The peak is the right side's -0.2, taken by size, so the gain is 0.8 / 0.2 = 4: 0.1 becomes
    // 0.4 and 0.05 becomes 0.2.
    sound.normalize(0.8f);
    EXPECT_FLOAT_EQ(sound.peak(), 0.8f);
    EXPECT_FLOAT_EQ(sound.left(3), 0.4f);
    EXPECT_FLOAT_EQ(sound.left(7), 0.2f);
}

TEST(MixBuffer, SamplesBeyondFullScaleAreClampedInTheSound) {
    MixBuffer buffer(0.01);
    buffer.add(0, 1.5f, -2.0f);
    const auto sound = buffer.to_sound_buffer();
    EXPECT_EQ(sound->channels(), 2);
    EXPECT_NEAR(sound->sample(0, 0), 1.0f, 1e-4);
    EXPECT_NEAR(sound->sample(0, 1), -1.0f, 1e-4);
}

}  // namespace
}  // namespace zoo
