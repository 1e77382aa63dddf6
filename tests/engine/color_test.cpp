/*
 * Checks how colours are built from hex values and floats, and how multiplying two colours scales
 * each channel.
 */
#include "engine/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Color, HexAndFloatsGiveTheSameBytes) {
    EXPECT_EQ(Color::hex(0x6fa84a), (Color{0x6f, 0xa8, 0x4a, 255}));
    EXPECT_EQ(Color::hex(0x102030, 7), (Color{0x10, 0x20, 0x30, 7}));
    // Halves round up: 0.5 x 255 = 127.5 becomes 128.
    EXPECT_EQ(Color::from_floats(1.0, 0.5, 0.0), (Color{255, 128, 0, 255}));
    EXPECT_EQ(Color::from_floats(-1.0, 2.0, 0.2, 0.0), (Color{0, 255, 51, 0}));
}

TEST(Color, ModulationKeepsWhiteNeutralAndBlackAbsorbing) {
    const Color c{200, 100, 50, 25};
    EXPECT_EQ(c * kWhite, c);
    EXPECT_EQ(kWhite * c, c);
    EXPECT_EQ(c * kBlack, (Color{0, 0, 0, 25}));
    // 25 x 128 / 255 is about 12.5, and the expected 13 shows rounding, not truncation.
    EXPECT_EQ((c * Color{128, 128, 128, 128}), (Color{100, 50, 25, 13}));
    EXPECT_EQ(c.with_alpha(255), (Color{200, 100, 50, 255}));
}

}  // namespace
}  // namespace engine
