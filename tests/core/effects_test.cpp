/*
 * Plays visual effects on the fixture's clock and checks their state at chosen moments: object
 * wobbles, one-shot smoke and sparks, confetti bursts and the night tint. Effects keeps the
 * running wobbles and one-shot effects and drops them when they finish, or when a wobble's object
 * is gone. Confetti answers a bus event or a key, the tint a day toggle or a timed turn.
 */
#include "services/effects.h"

#include <memory>
#include <vector>

#include "engine/input_bindings.h"
#include "services/confetti_layer.h"
#include "services/night_tint.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using EffectsTest = testing::GameFixture;

// Keeps the extremes as well as the last scale, so a peak reached between two checks is still
// caught.
struct Wobbly : engine::Object {
    engine::Vec2 scale{1, 1};
    double largest = 1.0;
    double smallest = 1.0;
};

void wobble(Effects& effects, Wobbly& object) {
    // The scale goes to a callback; the object itself is passed so that the wobble can stop when
    // the object ends.
    effects.wobble(object, [&object](engine::Vec2 s) {
        object.scale = s;
        object.largest = std::max(object.largest, s.x);
        object.smallest = std::min(object.smallest, s.x);
    });
}

TEST_F(EffectsTest, AWobbleSwellsShrinksAndSettlesAtOne) {
    Effects effects;
    Wobbly bench;
    wobble(effects, bench);
    // Three stretches of 0.1 s each: up to 1.05, down to 0.95, back to 1.
    play(0.1);
    EXPECT_NEAR(bench.scale.x, 1.05, 1e-9);
    play(0.1);
    EXPECT_NEAR(bench.scale.x, 0.95, 1e-9);
    play(0.1);
    EXPECT_EQ(bench.scale, (engine::Vec2{1, 1}));
    EXPECT_EQ(effects.running_wobbles(), 0u);
}

TEST_F(EffectsTest, OverlappingWobblesEndAtScaleOne) {
    Effects effects;
    Wobbly tree;
    wobble(effects, tree);
    play(0.15);
    // At 0.15 s the first wobble is between its peak and its low, so the second starts on an
    // object already scaled. The bounds below show that the two don't add up.
    wobble(effects, tree);
    play(0.5);
    EXPECT_EQ(tree.scale, (engine::Vec2{1, 1}));
    EXPECT_LE(tree.largest, 1.05 + 1e-9);
    EXPECT_GE(tree.smallest, 0.95 - 1e-9);
}

TEST_F(EffectsTest, AWobbleLeavesAnObjectThatWentAlone) {
    Effects effects;
    int calls = 0;
    auto rock = std::make_unique<engine::Object>();
    effects.wobble(*rock, [&](engine::Vec2) { ++calls; });
    play(0.05);
    const int before = calls;
    // The object goes mid-wobble, and from here on the callback must not run again.
    rock.reset();
    play(0.5);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(effects.running_wobbles(), 0u);
}

TEST_F(EffectsTest, SmokeStaysWhereItWasMadeDriftingUpUntilItsAnimationEnds) {
    Effects effects;
    effects.smoke({320, 160});
    effects.smoke2({0, 0});
    effects.mini_sparks({10, 10});
    ASSERT_EQ(effects.one_shot_effects().size(), 3u);
    play(0.3);
    const OneShotEffect& smoke = effects.one_shot_effects().front();
    EXPECT_EQ(smoke.type, EFFECT_TYPES::SMOKE);
    EXPECT_EQ(smoke.position.x, 320);
    // 0.3 s lifts the smoke by 0.3, one unit per second; y shrinks upwards.
    EXPECT_NEAR(smoke.position.y, 160 - 0.3, 1e-6);
    play(Effects::length_of(EFFECT_TYPES::SMOKE));
    EXPECT_TRUE(effects.one_shot_effects().empty());
}

TEST_F(EffectsTest, ConfettiBurstsFromAboveTheMiddleOnTheEventAndOnItsKey) {
    ConfettiLayer confetti({1280, 720});
    EXPECT_EQ(confetti.pos(), (engine::Vec2{640, 260}));
    signal_bus().emit_confetti_vfx.emit();
    const std::size_t burst = confetti.pieces().size();
    EXPECT_EQ(burst, 3u * ConfettiLayer::kPiecesPerEmitter);
    EXPECT_EQ(confetti.pieces().front().position, confetti.pos());

    // No advancement screen needed; both the press and the release burst.
    services().input_router.route(engine::KeyInput{engine::Key::F8, engine::KeyState::PRESSED}, {});
    services().input_router.route(engine::KeyInput{engine::Key::F8, engine::KeyState::RELEASED}, {});
    // One burst from the event and two from the key; no time has played, so no piece has expired.
    EXPECT_EQ(confetti.pieces().size(), 3 * burst);
    services().input_router.route(engine::KeyInput{engine::Key::F8, engine::KeyState::PRESSED},
                                  {.pointer = false, .keyboard = true});  // typed into a text field
    EXPECT_EQ(confetti.pieces().size(), 3 * burst);

    play(3.1);
    EXPECT_TRUE(confetti.pieces().empty());
}

TEST_F(EffectsTest, TheNightTintFollowsTheDay) {
    NightTint night;
    EXPECT_FALSE(night.is_shown());
    EXPECT_EQ(night.world_tint(), engine::kWhite);
    // toggle_day() switches the tint at once, unlike turn_to_night(), which fades.
    game_manager().toggle_day();
    EXPECT_TRUE(night.is_shown());
    EXPECT_EQ(night.world_tint(), NightTint::kNightColor);
    game_manager().toggle_day();
    EXPECT_EQ(night.world_tint(), engine::kWhite);
}

TEST_F(EffectsTest, TurningToNightDarkensFromWhiteOverThirtySeconds) {
    NightTint night;
    night.turn_to_night();
    EXPECT_EQ(night.world_tint(), engine::kWhite);
    play(15.0);
    const engine::Color dusk = night.world_tint();
    // Halfway through the 30 seconds each channel is midway between 255 and its night value, with
    // a slack of 2 for rounding.
    EXPECT_NEAR(dusk.r, (255 + NightTint::kNightColor.r) / 2, 2);
    EXPECT_NEAR(dusk.g, (255 + NightTint::kNightColor.g) / 2, 2);
    play(15.0);
    EXPECT_EQ(night.world_tint(), NightTint::kNightColor);
}

}  // namespace
}  // namespace zoo
