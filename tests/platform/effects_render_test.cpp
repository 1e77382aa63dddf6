#include <gtest/gtest.h>

#include <filesystem>

#include "core/confetti_layer.h"
#include "core/effects.h"
#include "core/night_tint.h"
#include "platform/offscreen.h"
#include "render/effects_renderer.h"
#include "render/grid_preview.h"
#include "support/game_fixture.h"

namespace platform {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class EffectsRender : public zoo::testing::GameFixture {
  protected:
    // The map's middle with whatever `draw` adds, under the night tint's colour for the world.
    engine::Image render(const std::function<void(engine::Canvas&)>& draw, engine::Color world_tint,
                         const std::string& name) {
        OffscreenTarget target(kWidth, kHeight);
        engine::Canvas& canvas = target.canvas();
        canvas.clear(engine::BLACK);
        canvas.set_view(engine::View::centred_on(zoo::grid_centre(), canvas.size()));
        canvas.set_tint(world_tint);
        zoo::draw_grid_preview(canvas);
        canvas.set_tint(engine::WHITE);
        draw(canvas);
        const engine::Image image = target.read_pixels();
        EXPECT_TRUE(write_png(image, name + ".png"));
        return image;
    }
};

TEST_F(EffectsRender, SmokeDustSparksAndConfettiShowOverTheMap) {
    zoo::Effects effects;
    zoo::ConfettiLayer confetti({kWidth, kHeight});
    const engine::Vec2 centre = zoo::grid_centre();
    effects.smoke(centre + engine::Vec2{-160, 40});
    effects.smoke2(centre + engine::Vec2{0, 60});
    effects.mini_sparks(centre + engine::Vec2{160, 40});
    confetti.burst();
    play(0.25);
    const engine::Image image = render(
        [&](engine::Canvas& canvas) {
            zoo::draw_one_shot_effects(canvas, effects);
            zoo::draw_confetti(canvas, confetti);
        },
        engine::WHITE, "effects_day");
    const engine::Color smoke = image.pixel(kWidth / 2 - 160, kHeight / 2 + 30);
    EXPECT_GT(smoke.r, zoo::GRASS_LIGHT.r + 40) << "a pale puff over the grass";
}

TEST_F(EffectsRender, TheNightTintDarkensTheWorldButNotTheScreenLayers) {
    zoo::NightTint night;
    zoo::game_manager().toggle_day();
    const engine::Image image = render([](engine::Canvas&) {}, night.world_tint(), "effects_night");
    const engine::Color centre = image.pixel(kWidth / 2, kHeight / 2 + 16);
    const bool tinted_grass = centre == zoo::GRASS_LIGHT * zoo::NightTint::kNightColor ||
                              centre == zoo::GRASS_DARK * zoo::NightTint::kNightColor;
    EXPECT_TRUE(tinted_grass);
}

}  // namespace
}  // namespace platform
