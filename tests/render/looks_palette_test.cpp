/*
 * Checks how an animal's three base colours become palettes for its colour variations and its
 * albino, and the colour arithmetic behind them. Shades are compared by luminance, which the last
 * test pins at 0 for black and 1 for white, so margins such as 0.03 are fractions of that span.
 */
#include "render/looks/palette.h"

#include <gtest/gtest.h>

namespace zoo {
namespace {

using engine::Color;

const AnimalLook LION{AnimalBody::BIG_CAT, 1.1, Color::hex(0xc99a52), Color::hex(0xe9d3a8),
                      Color::hex(0x5a3a1a)};
const AnimalLook BEAR{AnimalBody::BEAR, 1.1, Color::hex(0x1e1a18), Color::hex(0x3a302a),
                      Color::hex(0xc8a27a)};

TEST(Palette, FirstVariationIsTheLookItselfAndLaterOnesStepDarkerAndLighter) {
    const AnimalPalette first = animal_palette(LION, 1);
    EXPECT_EQ(first.primary, LION.primary);
    EXPECT_EQ(first.secondary, LION.secondary);
    EXPECT_EQ(first.accent, LION.accent);
    const double base = luminance(first.primary);
    // Variation numbers start at 1. 2 is darker and 3 lighter than the look, and 4 goes further in
    // the direction of 2.
    EXPECT_LT(luminance(animal_palette(LION, 2).primary), base - 0.03);
    EXPECT_GT(luminance(animal_palette(LION, 3).primary), base + 0.03);
    EXPECT_LT(luminance(animal_palette(LION, 4).primary), luminance(animal_palette(LION, 2).primary));
    EXPECT_GT(luminance(first.primary), luminance(first.outline));
}

TEST(Palette, AlbinoIsNearWhiteWithPinkEyesWhateverTheCoat) {
    // One coat is mid-toned and one nearly black, so an albino that only lightened its coat a
    // little would fail.
    for (const AnimalLook& look : {LION, BEAR}) {
        const AnimalPalette albino = albino_palette(look);
        EXPECT_GT(luminance(albino.primary), 0.85);
        EXPECT_GT(luminance(albino.secondary), 0.85);
        EXPECT_GT(albino.eye.r, albino.eye.g + 80);
    }
}

TEST(Palette, ColourArithmetic) {
    const Color teal = Color::hex(0x208080, 200);
    EXPECT_EQ(mix(teal, engine::kWhite, 0.0), teal);
    // The result keeps the first colour's alpha: 200 stays although white is opaque.
    EXPECT_EQ(mix(teal, engine::kWhite, 1.0), engine::kWhite.with_alpha(200));
    EXPECT_EQ(lighten(teal, 1.0), engine::kWhite.with_alpha(200));
    EXPECT_EQ(darken(teal, 1.0), engine::kBlack.with_alpha(200));
    EXPECT_EQ(shift_hsl(teal, 360.0, 0.0), teal);
    EXPECT_EQ(shift_hsl(Color::hex(0xff0000), 120.0, 0.0), Color::hex(0x00ff00));
    // The last argument is added to the lightness, which stops at 1: grey at about 0.5 plus 1.0
    // gives white.
    EXPECT_EQ(shift_hsl(Color::hex(0x808080), 0.0, 1.0), engine::kWhite);
    EXPECT_DOUBLE_EQ(luminance(engine::kWhite), 1.0);
    EXPECT_DOUBLE_EQ(luminance(engine::kBlack), 0.0);
}

}  // namespace
}  // namespace zoo
