/*
 * Draws the score pictures at one size and measures parts of them with coverage(), which counts
 * pixels of alpha 128 or more and averages their luminance. The star test compares matching areas
 * of two pictures; the face test compares whole images and checks the badge's outline.
 */
#include "render/looks/score_pictures.h"

#include <gtest/gtest.h>

#include "render/looks_test_support.h"

namespace zoo {
namespace {

using test::coverage;

constexpr int kSize = 72;
constexpr int kHalf = kSize / 2;

// The star's body, left and right of its centre line, clear of the outline and the tips.
constexpr engine::PixelRect kLeftOfCentre{kHalf - 14, kHalf - 4, 12, 16};
// With a half of 36, the left area spans x 22 to 33 and this one 38 to 49, so the four columns
// around the lit edge count for neither.
constexpr engine::PixelRect kRightOfCentre{kHalf + 2, kHalf - 4, 12, 16};

TEST(ScorePictures, AHalfStarIsLitOnItsLeftOnly) {
    const engine::Image full = make_score_picture(ScorePicture::FULL_STAR, kSize);
    const engine::Image half = make_score_picture(ScorePicture::HALF_STAR, kSize);
    ASSERT_EQ(full.width(), kSize);
    ASSERT_EQ(half.height(), kSize);

    const test::Coverage full_left = coverage(full, kLeftOfCentre);
    const test::Coverage full_right = coverage(full, kRightOfCentre);
    const test::Coverage half_left = coverage(half, kLeftOfCentre);
    const test::Coverage half_right = coverage(half, kRightOfCentre);
    // All 192 pixels of the area must be drawn, so the means below compare areas of equal size
    // without gaps.
    EXPECT_EQ(full_left.drawn, kLeftOfCentre.w * kLeftOfCentre.h);
    EXPECT_EQ(half_right.drawn, kRightOfCentre.w * kRightOfCentre.h) << "the unlit half still shows";
    EXPECT_NEAR(half_left.luminance, full_left.luminance, 0.02);
    EXPECT_GT(full_right.luminance, half_right.luminance + 0.3);
    // A star on a clear ground: its corners are empty.
    EXPECT_EQ(coverage(half, {0, 0, 6, 6}).drawn, 0);
}

TEST(ScorePictures, TheTwoReviewersHaveFacesOfTheirOwn) {
    const engine::Image group = make_score_picture(ScorePicture::GROUP, kSize);
    const engine::Image social = make_score_picture(ScorePicture::SOCIAL_MEDIA, kSize);
    EXPECT_NE(group, social);
    for (const engine::Image* face : {&group, &social}) {
        // A disc touching all four sides would cover about 78 percent of the square, well above
        // the half asked for, and still leave the corners clear.
        EXPECT_GT(coverage(*face, {0, 0, kSize, kSize}).drawn, kSize * kSize / 2);  // a round badge
        EXPECT_EQ(coverage(*face, {0, 0, 6, 6}).drawn, 0);
    }
}

}  // namespace
}  // namespace zoo
