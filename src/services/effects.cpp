/*
 * Runs two kinds of feedback on the game clock. One-shot effects are plain records that advance
 * ages, lifts and removes, while each wobble owns a tween that drives the caller's set_scale and
 * leaves the list when it finishes.
 */
#include "services/effects.h"

#include <algorithm>

#include "core/engine_services.h"
#include "engine/game_clock.h"

namespace zoo {

Effects::Effects() : stepped_(game_clock().stepped.connect([this](double seconds) { advance(seconds); })) {}

void Effects::wobble(const engine::Object& object, std::function<void(engine::Vec2)> set_scale) {
    // The handle is tested on each call, so set_scale isn't run for an object that has gone.
    const auto scale_while_alive = [owner = engine::Handle<const engine::Object>(&object),
                                    set_scale = std::move(set_scale)](double scale) {
        if (owner) set_scale({scale, scale});
    };
    Wobble& wobble = wobbles_.emplace_back(game_clock());
    const auto step = [&](double from, double to) {
        wobble.tween.animate(scale_while_alive, from, to, kWobbleStepSeconds, engine::Ease::EXPO,
                             engine::EaseMode::IN_OUT);
    };
    step(1.0, kWobbleGrowth);
    step(kWobbleGrowth, kWobbleShrink);
    step(kWobbleShrink, 1.0);
    // A std::list keeps this iterator valid while other wobbles come and go; a vector would not.
    auto done = std::prev(wobbles_.end());
    wobble.finished = wobble.tween.finished.connect([this, done] { wobbles_.erase(done); });
    wobble.tween.play();
}

double Effects::length_of(EFFECT_TYPES type) {
    switch (type) {
        case EFFECT_TYPES::SMOKE:
            return 0.8;
        case EFFECT_TYPES::SMOKE2:
            return 0.6;
        case EFFECT_TYPES::MINI_SPARKS:
            return 0.45;
    }
    // Reached only by a value outside the enum; such an effect is dropped at the next advance.
    return 0.0;
}

void Effects::add(EFFECT_TYPES type, engine::Vec2 position) {
    one_shot_effects_.push_back({type, position, 0.0, length_of(type)});
}

void Effects::advance(double seconds) {
    for (OneShotEffect& effect : one_shot_effects_) {
        effect.elapsed += seconds;
        effect.position.y -= kDriftPixelsPerSecond * seconds;
    }
    std::erase_if(one_shot_effects_,
                  [](const OneShotEffect& effect) { return effect.elapsed >= effect.length; });
}

}  // namespace zoo
