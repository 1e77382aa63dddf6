/*
 * Draws whole animal sheets and measures rectangles of them, by counting drawn pixels, finding
 * their edges or comparing two frames, with no stored pictures to match. The tests build a look
 * with look_of, pass it to make_animal_sheet and cut out frames with frame. The row numbers they
 * use follow from the flags passed to the sheet, and the size given to frame must be the sheet's
 * own frame size, which is 48 for an adult at scale 1.0.
 */
#include <gtest/gtest.h>

#include <string>

#include "render/looks/animal_sheet.h"
#include "render/looks_test_support.h"

namespace zoo {
namespace {

using engine::Color;
using engine::PixelRect;
using test::coverage;
using test::same_pixels;

// The colours are fixed, so two looks made here can differ only in body, pattern, male feature and
// size.
AnimalLook look_of(AnimalBody body, AnimalPattern pattern = AnimalPattern::PLAIN,
                   MaleFeature male_feature = MaleFeature::NONE, double size = 1.0) {
    return {body,    size,        Color::hex(0x9a6a3c), Color::hex(0xe8d8b8), Color::hex(0x2a2018),
            pattern, male_feature};
}

// Takes the column before the row and gives sheet pixels: frame(48, 0, 5) is {0, 240, 48, 48}.
PixelRect frame(int size, int column, int row) { return {column * size, row * size, size, size}; }

struct LayoutCase {
    int variations;
    bool albino;
    bool genders;
    int rows;
};

TEST(AnimalSheet, RowsFollowVariationsAlbinoAndGenders) {
    // The rows are (variations + 1 if albino) * 2 if genders * 2 views. With 3 variations, albino
    // and genders that is (3 + 1) * 2 * 2 = 16.
    const LayoutCase cases[] = {{1, false, false, 2}, {3, false, false, 6}, {3, true, false, 8},
                                {3, true, true, 16},  {2, false, true, 8},  {1, true, true, 8}};
    const AnimalLook look = look_of(AnimalBody::DEER);
    for (const LayoutCase& c : cases) {
        EXPECT_EQ(animal_sheet_rows(c.variations, c.albino, c.genders), c.rows);
        const engine::Image sheet = make_animal_sheet(look, c.variations, c.albino, c.genders, false);
        EXPECT_EQ(sheet.width(), 48 * kAnimalSheetColumns);
        EXPECT_EQ(sheet.height(), 48 * c.rows) << c.variations << " " << c.albino << " " << c.genders;
    }
}

TEST(AnimalSheet, FramesAreTheSizeRoundedUpToEightPixels) {
    // An adult's frame is 48 pixels times the size, rounded up to a multiple of 8: 48 * 2.2 =
    // 105.6 gives 112, and 48 * 0.3 = 14.4 gives 16.
    EXPECT_EQ(
        animal_frame_size(look_of(AnimalBody::DEER, AnimalPattern::PLAIN, MaleFeature::NONE, 1.0), false),
        48);
    EXPECT_EQ(
        animal_frame_size(look_of(AnimalBody::ELEPHANT, AnimalPattern::PLAIN, MaleFeature::NONE, 2.2), false),
        112);
    EXPECT_EQ(
        animal_frame_size(look_of(AnimalBody::RODENT, AnimalPattern::PLAIN, MaleFeature::NONE, 0.3), false),
        16);
    EXPECT_EQ(
        animal_frame_size(look_of(AnimalBody::DEER, AnimalPattern::PLAIN, MaleFeature::NONE, 1.0), true), 32);
    // A tiny cub gets the same 16 pixels as its parent, so a cub's frame is not smaller at every
    // size.
    EXPECT_EQ(
        animal_frame_size(look_of(AnimalBody::RODENT, AnimalPattern::PLAIN, MaleFeature::NONE, 0.3), true),
        16);
}

// Every family: each frame shows the animal, the two frames of an action differ, and the rows seen from
// behind and from the front differ.
TEST(AnimalSheet, EveryBodyAnimatesEveryAction) {
    // The index is cast straight to the enum, so the word list must be in the enum's order. A body
    // added to both is tested without a change here.
    const auto& bodies = look_detail::Words<AnimalBody>::list;
    for (std::size_t index = 0; index < bodies.size(); ++index) {
        const AnimalLook look = look_of(static_cast<AnimalBody>(index));
        const engine::Image sheet = make_animal_sheet(look, 1, false, false, false);
        const int size = animal_frame_size(look, false);
        const std::string body(bodies[index]);
        for (int row = 0; row < 2; ++row) {
            // The least coverage grows with the frame: at 48 pixels it is 2304 / 50 = 46 drawn
            // pixels.
            for (int column = 0; column < kAnimalSheetColumns; ++column)
                EXPECT_GT(coverage(sheet, frame(size, column, row)).drawn, size * size / 50)
                    << body << " " << column;
            // Columns pair up as (0, 1), (2, 3) and so on, the two frames of one action. The bound
            // keeps column + 1 inside the sheet.
            for (int column = 0; column < kAnimalSheetColumns - 1; column += 2)
                EXPECT_FALSE(same_pixels(sheet, frame(size, column, row), frame(size, column + 1, row)))
                    << body << " frames " << column << " and " << column + 1;
        }
        EXPECT_FALSE(same_pixels(sheet, frame(size, 0, 0), frame(size, 0, 1))) << body;
    }
}

TEST(AnimalSheet, StandingAnimalIsAtTheBottomCentreOfItsFrame) {
    for (const AnimalBody body :
         {AnimalBody::DEER, AnimalBody::PENGUIN, AnimalBody::TORTOISE, AnimalBody::BIRD_WADER}) {
        const AnimalLook look = look_of(body);
        const engine::Image sheet = make_animal_sheet(look, 1, false, false, false);
        const test::Coverage standing = coverage(sheet, frame(48, 0, 1));
        // Coverage edges are in sheet pixels, and row 1 starts at y = 48, hence the subtraction.
        // The lowest drawn pixel has to lie in 44 to 47 of the frame, and the middle within 9.6
        // pixels of 24.
        EXPECT_GE(standing.bottom - 48, 48 - 4);
        EXPECT_LT(standing.bottom - 48, 48);
        EXPECT_NEAR((standing.left + standing.right) / 2.0, 24.0, 48 * 0.2);
    }
}

TEST(AnimalSheet, SwimmingShowsNothingBelowTheWaterButTheRipples) {
    const AnimalLook look = look_of(AnimalBody::BEAR);
    const engine::Image sheet = make_animal_sheet(look, 1, false, false, false);
    // The surface as a y inside the frame, counted from its top and cut to a whole pixel. The
    // strips below it have a height only while this is under 45, so kWaterLine has to be negative.
    const int water = static_cast<int>(48 - 2 + kWaterLine * (48 - 4));
    // The two swimming frames, taken from row 1.
    for (const int column : {8, 9}) {
        EXPECT_GT(coverage(sheet, {column * 48, 48, 48, water}).drawn, 40);
        // The three pixel rows from the surface down are left out, as the ripples may reach into
        // them.
        EXPECT_EQ(coverage(sheet, {column * 48, 48 + water + 3, 48, 48 - water - 3}).drawn, 0);
    }
    EXPECT_GT(coverage(sheet, {0, 48 + water + 3, 48, 48 - water - 3}).drawn, 40);  // standing legs are there
}

TEST(AnimalSheet, AlbinoRowsAreLighterThanEveryVariation) {
    for (const AnimalBody body : {AnimalBody::BEAR, AnimalBody::BIG_CAT, AnimalBody::PENGUIN}) {
        const AnimalLook look = look_of(body);
        const engine::Image sheet = make_animal_sheet(look, 2, true, false, false);
        // Two variations fill rows 0 to 3, so the albino has rows 4 and 5. Row 5 is compared with
        // rows 1 and 3 because those show the same view.
        const double albino = coverage(sheet, frame(48, 0, 5)).luminance;
        for (const int row : {1, 3}) EXPECT_GT(albino, coverage(sheet, frame(48, 0, row)).luminance + 0.15);
    }
}

TEST(AnimalSheet, VariationsAndGendersGetRowsOfTheirOwn) {
    const AnimalLook deer = look_of(AnimalBody::DEER, AnimalPattern::PLAIN, MaleFeature::ANTLERS);
    const engine::Image sheet = make_animal_sheet(deer, 2, false, true, false);
    // Rows: variation 1 male (0, 1), female (2, 3); variation 2 male (4, 5), female (6, 7).
    EXPECT_FALSE(same_pixels(sheet, frame(48, 0, 1), frame(48, 0, 3)));
    // Row 5 is the male of the second variation, so this compares two males and a difference can't
    // come from gender.
    EXPECT_FALSE(same_pixels(sheet, frame(48, 0, 1), frame(48, 0, 5)));
    EXPECT_GT(coverage(sheet, frame(48, 0, 1)).drawn, coverage(sheet, frame(48, 0, 3)).drawn);  // the antlers
    // Each top is taken relative to its own row, and a smaller y is higher: the male has to reach
    // more than 2 pixels above the female.
    EXPECT_LT(coverage(sheet, frame(48, 0, 1)).top - 48, coverage(sheet, frame(48, 0, 3)).top - 48 * 3 - 2);

    const AnimalLook kangaroo = look_of(AnimalBody::KANGAROO, AnimalPattern::PLAIN, MaleFeature::LARGER);
    const engine::Image sized = make_animal_sheet(kangaroo, 1, false, true, false);
    // LARGER adds no part to look for, so the test is on area: the male must cover over a tenth
    // more pixels in a frame of the same size.
    EXPECT_GT(coverage(sized, frame(48, 0, 1)).drawn, coverage(sized, frame(48, 0, 3)).drawn * 1.1);
}

TEST(AnimalSheet, CubsAreSmallerThanTheirParents) {
    for (const AnimalBody body : {AnimalBody::ELEPHANT, AnimalBody::BIRD_RATITE, AnimalBody::KANGAROO}) {
        const AnimalLook look = look_of(body, AnimalPattern::PLAIN, MaleFeature::NONE, 1.5);
        const int adult_size = animal_frame_size(look, false);
        const int cub_size = animal_frame_size(look, true);
        // Stops the test for good, since the comparisons below mean little if the cub's frame has
        // not shrunk.
        ASSERT_LT(cub_size, adult_size);
        const engine::Image cub = make_animal_sheet(look, 1, false, false, true);
        EXPECT_EQ(cub.width(), cub_size * kAnimalSheetColumns);
        const engine::Image adult = make_animal_sheet(look, 1, false, false, false);
        // Each sheet is cut with its own frame size; using the adult's on the cub's sheet would
        // take in parts of neighbouring frames.
        EXPECT_LT(coverage(cub, frame(cub_size, 0, 1)).drawn,
                  coverage(adult, frame(adult_size, 0, 1)).drawn * 0.75);
    }
}

TEST(AnimalSheet, SameLookDrawsTheSamePixels) {
    const AnimalLook look = look_of(AnimalBody::BIG_CAT, AnimalPattern::ROSETTES);
    // Two separate calls have to agree in every pixel, so the drawing may not depend on anything
    // an earlier call left behind.
    EXPECT_EQ(make_animal_sheet(look, 2, true, true, false), make_animal_sheet(look, 2, true, true, false));
}

// A frame alone is the sheet's frame at the sheet's size, and the same drawing larger at a larger one (to
// within its outline's pixel); a row beyond the sheet shows its last.
TEST(AnimalSheet, AFrameAloneIsTheSheetsFrameAtAnySize) {
    const AnimalLook look = look_of(AnimalBody::DEER, AnimalPattern::SPOTS, MaleFeature::ANTLERS);
    // Two variations and the albino, each in two genders and two views, make 3 * 2 * 2 = 12 rows,
    // so row 11 is the last.
    const engine::Image sheet = make_animal_sheet(look, 2, true, true, false);
    const int size = animal_frame_size(look, false);
    struct Case {
        int row;
        int column;
    };
    for (const Case c : {Case{0, 0}, Case{3, 5}, Case{6, 8}, Case{11, kAnimalSheetColumns - 1}}) {
        const engine::Image alone = make_animal_frame(look, 2, true, true, false, c.row, c.column, size);
        EXPECT_TRUE(same_pixels(alone, {0, 0, size, size}, sheet, frame(size, c.column, c.row)))
            << c.row << " " << c.column;
        const engine::Image larger = make_animal_frame(look, 2, true, true, false, c.row, c.column, size * 4);
        const test::Coverage small = coverage(alone, {0, 0, size, size});
        const test::Coverage large = coverage(larger, {0, 0, size * 4, size * 4});
        // Walks the four edges through member pointers. The larger drawing's edges are divided by
        // 4 to bring them back to sheet pixels before they are compared.
        for (const auto edge :
             {&test::Coverage::left, &test::Coverage::right, &test::Coverage::top, &test::Coverage::bottom})
            EXPECT_NEAR(large.*edge / 4.0, small.*edge, 2.0) << c.row << " " << c.column;
    }
    // Row 40 is far past the end and must give row 11.
    EXPECT_TRUE(same_pixels(make_animal_frame(look, 2, true, true, false, 40, 0, size), {0, 0, size, size},
                            sheet, frame(size, 0, 11)));
}

TEST(AnimalSheet, PatternsMarkTheCoat) {
    const auto& patterns = look_detail::Words<AnimalPattern>::list;
    const engine::Image plain = make_animal_sheet(look_of(AnimalBody::BIG_CAT), 1, false, false, false);
    // Starts at 1 because the first pattern is PLAIN, which would be compared with itself and
    // fail.
    for (std::size_t index = 1; index < patterns.size(); ++index) {
        const AnimalLook look = look_of(AnimalBody::BIG_CAT, static_cast<AnimalPattern>(index));
        const engine::Image marked = make_animal_sheet(look, 1, false, false, false);
        EXPECT_FALSE(same_pixels(marked, frame(48, 0, 1), plain, frame(48, 0, 1))) << patterns[index];
    }
}

}  // namespace
}  // namespace zoo
