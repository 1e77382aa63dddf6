/*
 * Paints onto very small images and reads single pixels back. Coordinates count from pixel
 * corners, so pixel (x, y) covers the square from (x, y) to (x+1, y+1), and the expected values
 * follow from how much of that square a shape covers. The painter draws into the Image it is
 * constructed with, so results are read from the image directly. Transform and clip stay set on
 * the painter and apply to the drawing calls after them.
 */
#include "engine/image_painter.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr Color RED{255, 0, 0, 255};
constexpr Color BLUE{0, 0, 255, 255};

// Lists the corners in a fixed direction, so reversing the result gives a contour with opposite
// winding.
std::vector<Vec2> rect(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

TEST(ImagePainter, PixelAlignedPolygonFillsExactlyItsPixels) {
    Image image(8, 8);
    ImagePainter painter(image);
    painter.fill_polygon(rect(2, 3, 5, 6), RED);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The right and bottom edges are exclusive: a rectangle from 2 to 5 fills columns 2, 3
            // and 4.
            const bool inside = x >= 2 && x < 5 && y >= 3 && y < 6;
            EXPECT_EQ(image.pixel(x, y), inside ? RED : kTransparent) << x << "," << y;
        }
    }
}

// The left edge at 2.5 covers half of column 2, about 128 of 255, and the right edge at 5.25 a
// quarter of column 5, about 64. The tolerance leaves room for how finely coverage is measured.
TEST(ImagePainter, EdgesThroughPixelsGiveThemPartialCoverage) {
    Image image(8, 8);
    ImagePainter painter(image);
    painter.fill_polygon(rect(2.5, 2.0, 5.25, 6.0), RED);
    EXPECT_NEAR(image.pixel(2, 4).a, 128, 2);
    EXPECT_EQ(image.pixel(3, 4).a, 255);
    EXPECT_NEAR(image.pixel(5, 4).a, 64, 2);
    EXPECT_EQ(image.pixel(6, 4).a, 0);
    EXPECT_EQ(image.pixel(2, 4).r, 255);  // straight alpha: the colour stays full
}

// Red at alpha 128 over opaque blue keeps 127/255 of the blue, giving about (128, 0, 127), and the
// result stays opaque.
TEST(ImagePainter, OverBlendsStraightAlpha) {
    Image image(1, 1, BLUE);
    ImagePainter painter(image);
    painter.fill_polygon(rect(0, 0, 1, 1), RED.with_alpha(128));
    const Color mixed = image.pixel(0, 0);
    EXPECT_NEAR(mixed.r, 128, 1);
    EXPECT_EQ(mixed.g, 0);
    EXPECT_NEAR(mixed.b, 127, 1);
    EXPECT_EQ(mixed.a, 255);

    // Over a transparent pixel there is nothing to mix with, so the colour must come through
    // unchanged and not be darkened.
    Image empty(1, 1);
    ImagePainter(empty).fill_polygon(rect(0, 0, 1, 1), RED.with_alpha(128));
    EXPECT_EQ(empty.pixel(0, 0), RED.with_alpha(128));
}

// Blending the pieces one after another would raise the joint to about 100 + 100 x 155 / 255 =
// 161, so their coverage has to be combined before the colour is applied.
TEST(ImagePainter, OverlappingPiecesOfOneShapeBlendOnce) {
    Image image(20, 20);
    ImagePainter painter(image);
    const Vec2 corner[] = {{2, 10}, {10, 10}, {10, 2}};
    painter.stroke_polyline(corner, 4.0, RED.with_alpha(100));
    // The joint, where the two segments and the round join overlap, is no denser than a straight part.
    EXPECT_EQ(image.pixel(10, 10).a, image.pixel(5, 10).a);
    EXPECT_EQ(image.pixel(5, 10).a, 100);
}

TEST(ImagePainter, ReversedInnerContourCutsAHole) {
    Image image(10, 10);
    ImagePainter painter(image);
    std::vector<Vec2> inner = rect(3, 3, 7, 7);
    // Inside the inner square the two contours now wind in opposite directions and cancel out,
    // which leaves it unfilled.
    std::ranges::reverse(inner);
    const std::vector<std::vector<Vec2>> ring{rect(1, 1, 9, 9), inner};
    painter.fill_contours(ring, RED);
    EXPECT_EQ(image.pixel(2, 2), RED);
    EXPECT_EQ(image.pixel(5, 5), kTransparent);
}

TEST(ImagePainter, TransformAndClipPlaceTheDrawing) {
    Image image(10, 10);
    ImagePainter painter(image);
    // The right-hand factor applies first: (2,2) is scaled to (4,4) and then moved to (6,5). The
    // other order would end at (8,6).
    painter.set_transform(Affine::translation({2, 1}) * Affine::scaling(2.0));
    painter.set_clip({0, 0, 5, 10});
    painter.fill_polygon(rect(0, 0, 2, 2), RED);  // pixels 2..5 across, 1..4 down, clipped at x = 5
    EXPECT_EQ(image.pixel(2, 1), RED);
    EXPECT_EQ(image.pixel(4, 4), RED);
    EXPECT_EQ(image.pixel(5, 2), kTransparent);
    EXPECT_EQ(image.pixel(1, 2), kTransparent);
    EXPECT_EQ(image.pixel(3, 5), kTransparent);
}

TEST(ImagePainter, FieldPaintIsSampledInDrawingSpace) {
    Image image(10, 1);
    ImagePainter painter(image);
    painter.set_transform(Affine::scaling(10.0));
    // The gradient is given in the same units as the shape, before the transform. Pixel 0 gets
    // 0.05 x 255 = 12.75, stored as 13, and pixel 9 gets 0.95 x 255 = 242.25, stored as 242.
    painter.fill_polygon(rect(0, 0, 1, 0.1), Paint::linear({0, 0}, kBlack, {1, 0}, kWhite));
    EXPECT_EQ(image.pixel(0, 0).r, 13);  // the centre of pixel 0 is 0.05 along
    EXPECT_EQ(image.pixel(9, 0).r, 242);
    EXPECT_LT(image.pixel(4, 0).r, image.pixel(5, 0).r);
}

TEST(ImagePainter, EllipseCoversItsAreaAndNotItsBox) {
    Image image(21, 21);
    ImagePainter painter(image);
    // The ellipse spans x 2.5 to 18.5 and y 6.5 to 14.5. Pixel (3,7) lies within that box but
    // outside the curve, so it tells an ellipse from a filled rectangle.
    painter.fill_ellipse({10.5, 10.5}, {8, 4}, RED);
    EXPECT_EQ(image.pixel(10, 10), RED);
    EXPECT_EQ(image.pixel(17, 10).a, 255);
    EXPECT_EQ(image.pixel(10, 15).a, 0);
    EXPECT_EQ(image.pixel(3, 7).a, 0);
}

TEST(ImagePainter, DrawImageCopiesOverWithinTheTarget) {
    Image source(2, 2, RED);
    source.set_pixel(1, 1, kTransparent);
    Image target(3, 3, BLUE);
    ImagePainter(target).draw_image(source, 2, 2);  // only the source's top-left pixel lands inside
    EXPECT_EQ(target.pixel(2, 2), RED);
    EXPECT_EQ(target.pixel(1, 1), BLUE);
}

// Only the four direct neighbours are coloured, not the diagonals. The ring has to be worked out
// from the drawing as it was, since outlining the new pixels too would reach (0,2).
TEST(ImagePainter, OutlineRingsTheDrawingAndLeavesItAlone) {
    Image image(5, 5);
    image.set_pixel(2, 2, RED);
    add_outline(image, kBlack);
    EXPECT_EQ(image.pixel(2, 2), RED);
    for (const auto& [x, y] : {std::pair{1, 2}, std::pair{3, 2}, std::pair{2, 1}, std::pair{2, 3}})
        EXPECT_EQ(image.pixel(x, y), kBlack) << x << "," << y;
    EXPECT_EQ(image.pixel(1, 1), kTransparent);
    EXPECT_EQ(image.pixel(0, 2), kTransparent);
}

// The inverse is compared with a tolerance because the rotation brings in rounding.
TEST(Affine, InverseUndoesAndProductsApplyRightFirst) {
    const Affine map = Affine::translation({3, -2}) * Affine::rotation(0.7) * Affine::scaling(2.0, 0.5);
    const Vec2 point{1.25, -4.0};
    const Vec2 back = map.inverse().apply(map.apply(point));
    EXPECT_NEAR(back.x, point.x, 1e-9);
    EXPECT_NEAR(back.y, point.y, 1e-9);
    // The origin moves to (1,0) first and is then doubled to (2,0); the other order would leave it
    // at (1,0).
    const Vec2 moved_then_scaled = (Affine::scaling(2.0) * Affine::translation({1, 0})).apply({0, 0});
    EXPECT_EQ(moved_then_scaled, (Vec2{2, 0}));
    // Scaling by 2 and 0.5 leaves areas unchanged, and neither rotation nor translation alters
    // lengths, so the overall scale is 1.
    EXPECT_NEAR(map.length_scale(), 1.0, 1e-9);
}

}  // namespace
}  // namespace engine
