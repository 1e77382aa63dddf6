/*
 * Checks guests drawn as a stack of layers, and the strips of small bubbles. A guest's frame lies
 * at the same rectangle in every layer, so whole adds up the layers to measure the guest's
 * outline, and same_frame compares them one by one. The tests use these on the full sheet and on
 * frames drawn alone, where the rectangle starts at 0, 0. The bubble strips are single images and
 * are measured directly.
 */
#include "render/looks/guest_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "render/looks/bubble_strips.h"
#include "render/looks_test_support.h"

namespace zoo {
namespace {

using engine::PixelRect;
using test::coverage;
using test::same_pixels;

// Column first, though make_guest_frame takes the row first.
PixelRect frame(int column, int row) {
    return {column * kGuestFrame, row * kGuestFrame, kGuestFrame, kGuestFrame};
}

// The whole picture of a frame: every layer's drawn pixels.
test::Coverage whole(const PictureLayers& layers, const PixelRect& area) {
    test::Coverage all = coverage(layers[0], area);
    for (std::size_t i = 1; i < layers.size(); ++i) {
        const test::Coverage part = coverage(layers[i], area);
        // A pixel drawn in two layers counts twice here, so the sum is not the area of the guest.
        // The edges are exact, as they are the outermost of all layers. The luminance stays that
        // of the first layer.
        all.drawn += part.drawn;
        all.left = std::min(all.left, part.left);
        all.right = std::max(all.right, part.right);
        all.top = std::min(all.top, part.top);
        all.bottom = std::max(all.bottom, part.bottom);
    }
    return all;
}

bool same_frame(const PictureLayers& layers, const PixelRect& a, const PictureLayers& other,
                const PixelRect& b) {
    // One differing layer is enough to make the frames differ, so a pose that only changes the
    // hair, say, still counts as another picture.
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (!same_pixels(layers[i], a, other[i], b)) return false;
    return true;
}

TEST(GuestSheet, EveryLayerIsTwelveColumnsOfFourLooksInTwoRows) {
    const PictureLayers sheet = make_guest_sheet();
    for (const engine::Image& layer : sheet) {
        // Plain numbers instead of the sheet's constants, so a change to the frame size or the
        // number of columns fails here: 12 * 23 = 276 wide and 8 * 23 = 184 high.
        EXPECT_EQ(layer.width(), 12 * 23);
        EXPECT_EQ(layer.height(), 8 * 23);
    }
    EXPECT_EQ(sheet, make_guest_sheet()) << "the same pixels every time";
}

// Every frame shows a guest on its feet at the bottom middle, with each of the three tinted layers in it;
// grown-ups are taller than children; sitting guests are lower; the two phases of a pose differ, as do the
// rows seen from behind and from the front, and the snack shows.
TEST(GuestSheet, EveryFrameShowsAGuestInItsPose) {
    const PictureLayers sheet = make_guest_sheet();
    for (int row = 0; row < kGuestSheetRows; ++row) {
        for (int column = 0; column < kGuestSheetColumns; ++column) {
            const std::string where = "row " + std::to_string(row) + " column " + std::to_string(column);
            const test::Coverage shown = whole(sheet, frame(column, row));
            // The feet may be one pixel off either way, and the middle up to 4 pixels off
            // kGuestFeetX, which leaves room for a stride or something held to one side.
            EXPECT_GE(shown.bottom - row * kGuestFrame, kGuestFeetY - 1) << where;
            EXPECT_LE(shown.bottom - row * kGuestFrame, kGuestFeetY + 1) << where;
            EXPECT_NEAR((shown.left + shown.right) / 2.0 - column * kGuestFrame, kGuestFeetX, 4.0) << where;
            EXPECT_GE(shown.top - row * kGuestFrame, 0) << where;
            for (const GuestLayer layer : {GuestLayer::BODY, GuestLayer::SKIN, GuestLayer::HAIR})
                EXPECT_GT(coverage(sheet[static_cast<std::size_t>(layer)], frame(column, row)).drawn, 3)
                    << where << " layer " << static_cast<int>(layer);
        }
        for (int column = 0; column < kGuestSheetColumns; column += 2)
            EXPECT_FALSE(same_frame(sheet, frame(column, row), sheet, frame(column + 1, row)))
                << row << " " << column;
        // An even row and the one after it are two views of one look. From an odd row the next
        // would be another look, which says nothing about the views.
        if (row % 2 == 0) {
            EXPECT_FALSE(same_frame(sheet, frame(0, row), sheet, frame(0, row + 1))) << row;
        }
    }
    // The top of the guest within its own frame, where a smaller value means taller.
    const auto top_of = [&](int column, int row) {
        return whole(sheet, frame(column, row)).top - row * kGuestFrame;
    };
    // Rows 1 and 3 are the grown-ups and 5 and 7 the children, all in the same view. Each grown-up
    // has to be more than 3 pixels taller than each child.
    for (const int adult : {1, 3})
        for (const int child : {5, 7})
            EXPECT_LT(top_of(0, adult) + 3, top_of(0, child)) << adult << " " << child;
    EXPECT_LT(top_of(0, 1) + 2, top_of(kGuestRestColumn, 1));
    // Counts the details layer alone, so a change in the arms or the body can't pass for the
    // snack.
    const auto drawn_details = [&](int column) {
        return coverage(sheet[static_cast<std::size_t>(GuestLayer::DETAILS)], frame(column, 1)).drawn;
    };
    EXPECT_GT(drawn_details(kGuestIdleHoldingColumn), drawn_details(kGuestIdleColumn) + 4);
    EXPECT_GT(drawn_details(kGuestWalkHoldingColumn), drawn_details(kGuestWalkColumn) + 4);
}

// A frame alone is the sheet's frame at the sheet's size, and the same drawing at a larger one; beyond the
// sheet it shows the last row and column.
TEST(GuestSheet, AFrameAloneIsTheSheetsFrameAtAnySize) {
    const PictureLayers sheet = make_guest_sheet();
    struct Case {
        int row;
        int column;
    };
    for (const Case c : {Case{0, 0}, Case{3, 5}, Case{6, 11}, Case{7, 2}}) {
        const PictureLayers alone = make_guest_frame(c.row, c.column, kGuestFrame);
        EXPECT_TRUE(same_frame(alone, {0, 0, kGuestFrame, kGuestFrame}, sheet, frame(c.column, c.row)))
            << c.row << " " << c.column;
        // Eight times the sheet's size, 184 pixels; the edges are divided by 8 again and may
        // differ by 1.5 sheet pixels.
        const int large = kGuestFrame * 8;
        const test::Coverage small = whole(alone, {0, 0, kGuestFrame, kGuestFrame});
        const test::Coverage big = whole(make_guest_frame(c.row, c.column, large), {0, 0, large, large});
        for (const auto edge :
             {&test::Coverage::left, &test::Coverage::right, &test::Coverage::top, &test::Coverage::bottom})
            EXPECT_NEAR(big.*edge / 8.0, small.*edge, 1.5) << c.row << " " << c.column;
    }
    // Row and column are both out of range and are held to the last of each: (20, 40) shows row 7,
    // column 11.
    EXPECT_TRUE(same_frame(make_guest_frame(20, 40, kGuestFrame), {0, 0, kGuestFrame, kGuestFrame}, sheet,
                           frame(kGuestSheetColumns - 1, kGuestSheetRows - 1)));
}

TEST(BubbleStrips, StripsHoldTheirFramesEachAPictureOfItsOwn) {
    struct Case {
        const char* what;
        engine::Image strip;
        int frames;
        int size;
        // Draws one frame from its index and its size in pixels, in that order.
        engine::Image (*alone)(int, int);
    };
    const Case cases[] = {{"thought", make_thought_bubble_strip(), 7, 18, make_thought_bubble},
                          {"money", make_money_bubble_strip(), 6, 14, make_money_bubble}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.strip.width(), c.frames * c.size) << c.what;
        EXPECT_EQ(c.strip.height(), c.size) << c.what;
        for (int i = 0; i < c.frames; ++i) {
            const PixelRect at{i * c.size, 0, c.size, c.size};
            // At least a quarter of the square has to be drawn: over 81 pixels for a thought, over
            // 49 for money.
            EXPECT_GT(coverage(c.strip, at).drawn, c.size * c.size / 4) << c.what << " " << i;
            EXPECT_TRUE(same_pixels(c.alone(i, c.size), {0, 0, c.size, c.size}, c.strip, at))
                << c.what << " " << i;
            // Comparing only with earlier frames covers each pair once and never a frame with
            // itself.
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(same_pixels(c.strip, at, {j * c.size, 0, c.size, c.size}))
                    << c.what << " " << j << " " << i;
        }
        // An index past the end gives the last picture: for the thoughts, 10 shows frame 6.
        EXPECT_EQ(c.alone(c.frames + 3, c.size), c.alone(c.frames - 1, c.size)) << c.what;
    }
}

}  // namespace
}  // namespace zoo
