/*
 * Draws one small scene on an off-screen canvas, at once or held back, and compares the pixels and
 * fingerprints that result. Holding starts with hold_draws and ends with draw_held, which puts the
 * draws on the target, or with drop_held, which discards them. held_fingerprint is read in
 * between, while the draws are still waiting. The fixture builds a fresh target and canvas for
 * each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/offscreen.h"

namespace platform {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color RED{255, 0, 0, 255};
constexpr Color BLUE{0, 0, 255, 255};

class HeldCanvas : public ::testing::Test {
  protected:
    HeldCanvas() { canvas.clear(engine::kBlack); }

    // The background, a red square, a clipped blue one and a label.
    void draw_frame(Vec2 square_at) {
        canvas.clear(engine::kBlack);
        const std::vector<Vec2> square = {square_at, square_at + Vec2{16, 0}, square_at + Vec2{16, 16},
                                          square_at + Vec2{0, 16}};
        canvas.fill_polygon(square, RED);
        // The blue polygon spans 36 to 60 but the clip lets through only 40 to 48, so a held draw
        // that lost its clip would change the picture.
        canvas.push_clip({40, 40, 8, 8});
        const std::vector<Vec2> corner = {{36, 36}, {60, 36}, {60, 60}, {36, 60}};
        canvas.fill_polygon(corner, BLUE);
        canvas.pop_clip();
        canvas.draw_text("Zoo", {2, 50}, 12, engine::kWhite);
    }
    // Returns with the canvas still holding, so the caller has to finish with draw_held or
    // drop_held.
    std::uint64_t hold_frame(Vec2 square_at) {
        canvas.hold_draws();
        draw_frame(square_at);
        return canvas.held_fingerprint();
    }

    OffscreenTarget target{64, 64};
    // A reference into target, which must therefore be declared first.
    SdlCanvas& canvas = target.canvas();
};

TEST_F(HeldCanvas, HeldDrawsShowOnlyWhenDrawnAndThenAsIfDrawnAtOnce) {
    draw_frame({8, 8});
    const engine::Image at_once = target.read_pixels();

    canvas.clear(engine::kBlack);
    const engine::Image blank = target.read_pixels();
    hold_frame({8, 8});
    EXPECT_TRUE(target.read_pixels() == blank);
    canvas.draw_held();
    EXPECT_TRUE(target.read_pixels() == at_once);

    // The square moves from x 8 to x 30, so a dropped draw that still reached the target would
    // make it differ from at_once.
    hold_frame({30, 8});
    canvas.drop_held();
    EXPECT_TRUE(target.read_pixels() == at_once);
    const std::vector<Vec2> square = {{8, 8}, {24, 8}, {24, 24}, {8, 24}};
    canvas.fill_polygon(square, BLUE);  // no longer holding
    EXPECT_EQ(target.read_pixels().pixel(12, 12), BLUE);
}

TEST_F(HeldCanvas, FingerprintTellsFramesApartByWhatTheyShow) {
    const std::uint64_t first = hold_frame({8, 8});
    canvas.drop_held();
    EXPECT_EQ(hold_frame({8, 8}), first);
    canvas.drop_held();
    // A shift of one pixel has to be enough to change the fingerprint.
    EXPECT_NE(hold_frame({9, 8}), first);
    canvas.drop_held();
}

TEST_F(HeldCanvas, ATextureDestroyedWhileHeldStaysUntilItsDrawsAreDone) {
    engine::Image red(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) red.set_pixel(x, y, RED);
    const engine::Sprite sprite{
        .texture = canvas.create_texture(red), .source = {0, 0, 2, 2}, .position = {0, 0}, .size = {16, 16}};

    canvas.hold_draws();
    canvas.draw_sprite(sprite);
    const std::uint64_t with_first = canvas.held_fingerprint();
    // The sprite's draw is still waiting here, so draw_held can show red only if the texture
    // outlives this call.
    canvas.destroy_texture(sprite.texture);
    canvas.draw_held();
    EXPECT_EQ(target.read_pixels().pixel(8, 8), RED);

    // The same picture made again is a new texture, which no fingerprint confuses with the old one.
    engine::Sprite again = sprite;
    again.texture = canvas.create_texture(red);
    canvas.hold_draws();
    canvas.draw_sprite(again);
    EXPECT_NE(canvas.held_fingerprint(), with_first);
    canvas.drop_held();
    canvas.destroy_texture(again.texture);
}

}  // namespace
}  // namespace platform
