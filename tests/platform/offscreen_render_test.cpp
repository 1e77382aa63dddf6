#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/offscreen.h"
#include "render/grid_preview.h"

namespace platform {
namespace {

constexpr engine::Color BACKGROUND = engine::Color::hex(0x102030);

// The top corner of the map in the middle of a 320 x 180 picture.
engine::Image render_grid_corner() {
    OffscreenTarget target(320, 180);
    engine::Canvas& canvas = target.canvas();
    canvas.clear(BACKGROUND);
    const engine::Vec2 top_corner = zoo::cell_centre({zoo::GRID_FIRST_CELL, zoo::GRID_FIRST_CELL}) -
                                    engine::Vec2{0, zoo::CELL_HEIGHT / 2};
    canvas.set_view(engine::View::centred_on(top_corner, canvas.size()));
    zoo::draw_grid_preview(canvas);
    return target.read_pixels();
}

TEST(OffscreenRender, GridShowsCheckeredCellsOutlinesAndBackground) {
    const engine::Image image = render_grid_corner();
    ASSERT_EQ(image.width(), 320);
    ASSERT_EQ(image.height(), 180);
    // The corner is at (160, 90); cell (-45, -45) is centred 16 px below it, (-44, -45) at (+32, +32).
    EXPECT_EQ(image.pixel(160, 106), zoo::GRASS_LIGHT);
    EXPECT_EQ(image.pixel(192, 122), zoo::GRASS_DARK);
    // The middle of the edge the two share is at (176, 114).
    EXPECT_EQ(image.pixel(175, 114), zoo::GRASS_OUTLINE);
    EXPECT_EQ(image.pixel(10, 10), BACKGROUND);
    EXPECT_EQ(image.pixel(160, 80), BACKGROUND);
}

TEST(OffscreenRender, SameDrawingGivesTheSamePixels) {
    EXPECT_EQ(render_grid_corner(), render_grid_corner());
}

TEST(OffscreenRender, PngReadsBackWithItsSizeAndPixels) {
    const engine::Image image = render_grid_corner();
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) / "offscreen_render_test_grid.png";
    ASSERT_TRUE(write_png(image, path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 320);
    EXPECT_EQ(rgba->h, 180);
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + 106 * rgba->pitch;
    const std::uint8_t* pixel = row + 160 * 4;
    EXPECT_EQ((engine::Color{pixel[0], pixel[1], pixel[2], pixel[3]}), zoo::GRASS_LIGHT);
    SDL_FreeSurface(rgba);
    std::filesystem::remove(path);
}

TEST(OffscreenRender, PngToAMissingFolderFailsAndSaysSo) {
    const engine::Image image(4, 4, engine::WHITE);
    EXPECT_FALSE(write_png(image, "/nonexistent-folder/picture.png"));
}

}  // namespace
}  // namespace platform
