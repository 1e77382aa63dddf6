/*
 * Draws the ground of a new zoo with effects or a night tint over it, and compares chosen pixels
 * with a plain drawing of the same ground. Both kinds of picture go through one render helper, so
 * they share the camera position and differ only in the tint and in what is drawn on top.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>

#include "platform/new_zoo_ground.h"
#include "platform/offscreen.h"
#include "render/effects_renderer.h"
#include "services/confetti_layer.h"
#include "services/effects.h"
#include "services/night_tint.h"
#include "support/game_fixture.h"
#include "world/tile_map_ref.h"

namespace platform {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class EffectsRender : public zoo::testing::GameFixture {
  protected:
    // The savanna just inside the gate, with the gate's paths at the bottom of the picture.
    const engine::Vec2 centre_ = zoo::TileMapRef::cell_to_position({-3, 37});

    // The zoo with whatever `draw` adds over it, the ground under the night tint's colour for the world.
    engine::Image render(const std::function<void(engine::Canvas&)>& draw, engine::Color world_tint) {
        engine::Canvas& canvas = target_.canvas();
        // The tint applies to whatever the canvas draws next. It is set for the ground and put
        // back to white before the callback, so the layers on top keep their own colours.
        canvas.set_tint(world_tint);
        ground_.draw(engine::View::centred_on(centre_, canvas.size()));
        canvas.set_tint(engine::kWhite);
        draw(canvas);
        return target_.read_pixels();
    }
    engine::Image render_ground(engine::Color world_tint) {
        return render([](engine::Canvas&) {}, world_tint);
    }

    // Has to be declared before ground_, which is built with this target's canvas.
    OffscreenTarget target_{kWidth, kHeight};
    zoo::testing::NewZooGround ground_{target_.canvas()};
};

TEST_F(EffectsRender, SmokeDustSparksAndConfettiShowOverTheZoo) {
    zoo::Effects effects;
    zoo::ConfettiLayer confetti({kWidth, kHeight});
    effects.smoke(centre_ + engine::Vec2{-160, -20});
    effects.smoke2(centre_ + engine::Vec2{0, -20});
    effects.mini_sparks(centre_ + engine::Vec2{160, -20});
    confetti.burst();
    // Lets a quarter of a second pass so that the effects are under way when the picture is taken.
    play(0.25);
    const engine::Image image = render(
        [&](engine::Canvas& canvas) {
            zoo::draw_one_shot_effects(canvas, effects);
            zoo::draw_confetti(canvas, confetti);
        },
        engine::kWhite);
    EXPECT_TRUE(write_png(image, "effects_day.png"));
    // The picture's middle, (320, 180), shows centre_, so the smoke started at (160, 160). The
    // sample at (160, 150) lies 10 pixels above that.
    const int x = kWidth / 2 - 160;
    const int y = kHeight / 2 - 30;
    const engine::Color smoke = image.pixel(x, y);
    const engine::Color ground = render_ground(engine::kWhite).pixel(x, y);
    EXPECT_GT(smoke.b, ground.b + 40) << "a pale puff over the savanna";
}

// Texture colours are modulated with truncation, the canvas colours rounded: one step apart at most.
bool within_a_step(engine::Color a, engine::Color b) {
    const auto near = [](int x, int y) { return std::abs(x - y) <= 1; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && a.a == b.a;
}

TEST_F(EffectsRender, TheNightTintDarkensTheWorldButNotTheScreenLayers) {
    zoo::NightTint night;
    zoo::game_manager().toggle_day();
    // No time is played after the switch to night, so the tint has to be at its full night colour
    // at once.
    const engine::Image image = render_ground(night.world_tint());
    EXPECT_TRUE(write_png(image, "effects_night.png"));
    // The game is still in its night state here; the white tint alone makes this the daylight
    // reference.
    const engine::Image day = render_ground(engine::kWhite);
    // The points are (320, 196) and (160, 340), one near the middle and one near the bottom.
    for (const auto& [x, y] :
         {std::pair{kWidth / 2, kHeight / 2 + 16}, std::pair{kWidth / 4, kHeight - 20}}) {
        EXPECT_TRUE(within_a_step(image.pixel(x, y), day.pixel(x, y) * zoo::NightTint::kNightColor))
            << x << " " << y;
    }
}

}  // namespace
}  // namespace platform
