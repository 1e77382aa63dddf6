/*
 * Draws shapes, sprites and text on a 64 by 64 offscreen target and reads pixels back to see where
 * colour landed. The fixture clears the target to black before each test, so a black pixel is one
 * that nothing has covered. An image read back is a snapshot, so drawing done after it needs a new
 * read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/offscreen.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color BACKGROUND = engine::kBlack;
constexpr Color RED{255, 0, 0, 255};
constexpr Color GREEN{0, 255, 0, 255};
constexpr Color BLUE{0, 0, 255, 255};

class CanvasRender : public ::testing::Test {
  protected:
    CanvasRender() { canvas.clear(BACKGROUND); }

    engine::Image pixels() const { return target.read_pixels(); }
    void fill_screen(Color color) {
        const std::vector<Vec2> screen = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
        canvas.fill_polygon(screen, color);
    }

    // Declared before the canvas, which is a reference taken from it.
    OffscreenTarget target{64, 64};
    SdlCanvas& canvas = target.canvas();
};

TEST_F(CanvasRender, ConcavePolygonFillsItsArmsButNotItsNotch) {
    const std::vector<Vec2> l_shape = {{8, 8}, {56, 8}, {56, 24}, {24, 24}, {24, 56}, {8, 56}};
    canvas.fill_polygon(l_shape, RED);
    const engine::Image image = pixels();
    EXPECT_EQ(image.pixel(16, 16), RED);
    EXPECT_EQ(image.pixel(48, 16), RED);
    EXPECT_EQ(image.pixel(16, 48), RED);
    // Inside the L's bounding box but in its notch, so a fill of the whole box would colour it.
    EXPECT_EQ(image.pixel(40, 40), BACKGROUND);
    EXPECT_EQ(image.pixel(4, 4), BACKGROUND);
}

TEST_F(CanvasRender, ViewZoomAndWorldTintApplyToShapes) {
    // A point lands at (world - 10) * 2, so the square from 10 to 20 covers 0 to 20 on the target:
    // 18 is inside, 22 outside. The tint multiplies, turning white's 255 into 128.
    canvas.set_view({{10, 10}, 2.0});
    canvas.set_tint({128, 128, 128, 255});
    const std::vector<Vec2> square = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    canvas.fill_polygon(square, engine::kWhite);
    const engine::Image image = pixels();
    EXPECT_EQ(image.pixel(1, 1), (Color{128, 128, 128, 255}));
    EXPECT_EQ(image.pixel(18, 18), (Color{128, 128, 128, 255}));
    EXPECT_EQ(image.pixel(22, 22), BACKGROUND);
}

TEST_F(CanvasRender, SpriteShowsItsSheetFrameFlippedAndTinted) {
    engine::Image sheet(4, 1);
    sheet.set_pixel(0, 0, RED);
    sheet.set_pixel(1, 0, BLUE);
    sheet.set_pixel(2, 0, GREEN);
    sheet.set_pixel(3, 0, engine::kWhite);
    const engine::TextureId texture = canvas.create_texture(sheet);

    // The first two texels, mirrored: blue then red.
    canvas.draw_sprite(
        {.texture = texture, .source = {0, 0, 2, 1}, .position = {0, 0}, .size = {32, 16}, .flip_x = true});
    // The third texel alone, at half brightness.
    canvas.draw_sprite({.texture = texture,
                        .source = {2, 0, 1, 1},
                        .position = {0, 32},
                        .size = {16, 16},
                        .tint = {128, 128, 128, 255}});
    const engine::Image image = pixels();
    // Two texels over 32 pixels take 16 each, so x = 4 and x = 28 lie well inside different ones.
    EXPECT_EQ(image.pixel(4, 8), BLUE);
    EXPECT_EQ(image.pixel(28, 8), RED);
    EXPECT_EQ(image.pixel(8, 40), (Color{0, 128, 0, 255}));
    EXPECT_EQ(image.pixel(40, 40), BACKGROUND);
    canvas.destroy_texture(texture);
}

TEST_F(CanvasRender, ClipKeepsDrawingInsideAndEmptyClipHidesEverything) {
    canvas.push_clip({8, 8, 16, 16});
    fill_screen(RED);
    canvas.push_clip({40, 40, 8, 8});  // outside the outer clip: nothing shows
    fill_screen(BLUE);
    canvas.pop_clip();
    canvas.pop_clip();
    const engine::Image clipped = pixels();
    EXPECT_EQ(clipped.pixel(8, 8), RED);
    // The clip starts at 8 and is 16 wide, so 23 is the last pixel inside and 24 the first
    // outside.
    EXPECT_EQ(clipped.pixel(23, 23), RED);
    EXPECT_EQ(clipped.pixel(24, 24), BACKGROUND);
    // Inside the inner clip but outside the outer one: black here shows that nested clips
    // intersect instead of the newer replacing the older.
    EXPECT_EQ(clipped.pixel(44, 44), BACKGROUND);

    fill_screen(GREEN);
    // Outside both clips, so it turns green only if each pop took effect.
    EXPECT_EQ(pixels().pixel(60, 60), GREEN);
}

TEST_F(CanvasRender, TextDrawsGlyphsInsideItsMeasuredBox) {
    const Vec2 extent = canvas.measure_text("Zoo", 16);
    EXPECT_GT(extent.x, 16.0);
    EXPECT_EQ(extent.y, 16.0);
    EXPECT_NEAR(canvas.measure_text("Zoo", 32).x, 2.0 * extent.x, 1e-9);
    // Two equal lines keep the width of one and double the height, 2 * 16 = 32.
    EXPECT_EQ(canvas.measure_text("Zoo\nZoo", 16), (Vec2{extent.x, 32.0}));

    canvas.draw_text("Zoo", {32, 32}, 16, engine::kWhite, engine::TextAnchor::CENTER);
    const engine::Image image = pixels();
    // A centred text has its middle at (32, 32), so its box starts half its extent before that;
    // with a height of 16 the top is 24.
    const double left = 32 - extent.x / 2;
    const double top = 32 - extent.y / 2;
    int lit = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (image.pixel(x, y) == BACKGROUND) continue;
            ++lit;
            EXPECT_TRUE(x >= left - 1 && x <= left + extent.x && y >= top - 1 && y <= top + extent.y)
                << x << "," << y;
        }
    }
    // Without this the loop would also pass on a picture with no text in it.
    EXPECT_GT(lit, 20);
}

}  // namespace
}  // namespace platform
