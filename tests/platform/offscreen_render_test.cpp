/*
 * Draws a fixed set of shapes into an off-screen target and checks single pixels, that a second
 * drawing is identical, and that a PNG written from it reads back unchanged. The tests share
 * render_shapes, which makes a new target on each call.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>

#include "platform/offscreen.h"

namespace platform {
namespace {

constexpr engine::Color BACKGROUND = engine::Color::hex(0x102030);
constexpr engine::Color SQUARE = engine::Color::hex(0xc8a85a);
constexpr engine::Color kDiamond = engine::Color::hex(0x6fa84a);
constexpr engine::Color kLine = engine::Color::hex(0x8a2be2);

// Known shapes on a 320 x 180 picture, through a view that moves the world 100 px right and 50 px down.
engine::Image render_shapes() {
    OffscreenTarget target(320, 180);
    engine::Canvas& canvas = target.canvas();
    canvas.clear(BACKGROUND);
    // A screen point is the world point minus (-100, -50): the square's corner (-80, -30) lands on
    // (20, 20) and its opposite corner (0, 50) on (100, 100).
    canvas.set_view({{-100, -50}, 1.0});
    const std::array<engine::Vec2, 4> square{{{-80, -30}, {0, -30}, {0, 50}, {-80, 50}}};
    const std::array<engine::Vec2, 4> diamond{{{120, -20}, {152, -4}, {120, 12}, {88, -4}}};
    const std::array<engine::Vec2, 2> line{{{-80, 80}, {160, 80}}};
    canvas.fill_polygon(square, SQUARE);
    canvas.fill_polygon(diamond, kDiamond);
    // World y 80 lands on row 130, so a width of 4 covers about rows 128 to 132.
    canvas.draw_polyline(line, 4.0, kLine);
    return target.read_pixels();
}

TEST(OffscreenRender, ShapesLandOnTheirPixelsOverTheBackground) {
    const engine::Image image = render_shapes();
    ASSERT_EQ(image.width(), 320);
    ASSERT_EQ(image.height(), 180);
    struct Case {
        int x;
        int y;
        engine::Color color;
    };
    // The points sit close to the edges on both sides: 21 and 99 are inside the square's 20 to
    // 100, 19 and 101 outside; the diamond's right tip is at x 252, between 249 and 253.
    for (const Case& c : {Case{21, 21, SQUARE}, Case{99, 99, SQUARE}, Case{60, 60, SQUARE},
                          Case{220, 46, kDiamond}, Case{249, 46, kDiamond}, Case{160, 130, kLine},
                          Case{19, 60, BACKGROUND}, Case{101, 60, BACKGROUND}, Case{220, 28, BACKGROUND},
                          Case{253, 46, BACKGROUND}, Case{160, 126, BACKGROUND}, Case{10, 170, BACKGROUND}}) {
        EXPECT_EQ(image.pixel(c.x, c.y), c.color) << c.x << " " << c.y;
    }
}

TEST(OffscreenRender, SameDrawingGivesTheSamePixels) { EXPECT_EQ(render_shapes(), render_shapes()); }

TEST(OffscreenRender, PngReadsBackWithItsSizeAndPixels) {
    const engine::Image image = render_shapes();
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "offscreen_render_test_shapes.png";
    ASSERT_TRUE(write_png(image, path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which the copy
    // below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 320);
    EXPECT_EQ(rgba->h, 180);
    engine::Image read_back(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond four bytes a pixel.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* pixel = row + x * 4;
            read_back.set_pixel(x, y, {pixel[0], pixel[1], pixel[2], pixel[3]});
        }
    }
    SDL_FreeSurface(rgba);
    EXPECT_EQ(read_back, image);
    std::filesystem::remove(path);
}

TEST(OffscreenRender, PngToAMissingFolderFailsAndSaysSo) {
    const engine::Image image(4, 4, engine::kWhite);
    EXPECT_FALSE(write_png(image, "/nonexistent-folder/picture.png"));
}

}  // namespace
}  // namespace platform
