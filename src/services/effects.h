#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"
#include "engine/tween.h"
#include "engine/vec2.h"

namespace zoo {

// The one-shot effects that Effects drops into the world.
enum class EFFECT_TYPES { SMOKE, SMOKE2, MINI_SPARKS };

// A one-shot effect at a world position: it plays its animation once, drifting up by 1 px a second,
// and is gone when the animation ends.
struct OneShotEffect {
    EFFECT_TYPES type = EFFECT_TYPES::SMOKE;
    engine::Vec2 position;
    double elapsed = 0.0;  // seconds into the animation
    double length = 0.0;   // seconds the animation lasts

    double progress() const { return length > 0.0 ? elapsed / length : 1.0; }  // 0 to 1
};

// Small pieces of visual feedback that many parts share: a placed object's wobble, and the smoke and
// sparks dropped at a world position.
class Effects {
  public:
    static constexpr double kWobbleStepSeconds = 0.1;
    static constexpr double kWobbleGrowth = 1.05;
    static constexpr double kWobbleShrink = 0.95;
    static constexpr double kDriftPixelsPerSecond = 1.0;

    Effects();
    Effects(const Effects&) = delete;
    Effects& operator=(const Effects&) = delete;

    // Scales the object to 1.05, 0.95 and back to 1, a tenth of a second each, through `set_scale`,
    // which is called only while the object lives. Wobbles of one object may overlap.
    void wobble(const engine::Object& object, std::function<void(engine::Vec2)> set_scale);
    void smoke(engine::Vec2 position) { add(EFFECT_TYPES::SMOKE, position); }
    void smoke2(engine::Vec2 position) { add(EFFECT_TYPES::SMOKE2, position); }
    void mini_sparks(engine::Vec2 position) { add(EFFECT_TYPES::MINI_SPARKS, position); }

    // The effects still playing, oldest first.
    const std::vector<OneShotEffect>& one_shot_effects() const { return one_shot_effects_; }
    std::size_t running_wobbles() const { return wobbles_.size(); }

    // Seconds each kind of effect plays.
    static double length_of(EFFECT_TYPES type);

  private:
    struct Wobble {
        explicit Wobble(engine::GameClock& clock) : tween(clock) {}
        engine::Tween tween;
        engine::Connection finished;
    };

    void add(EFFECT_TYPES type, engine::Vec2 position);
    void advance(double seconds);

    std::vector<OneShotEffect> one_shot_effects_;
    std::list<Wobble> wobbles_;
    engine::Connection stepped_;
};

// The program's one Effects, owned by the services owner.
Effects& effects();

}  // namespace zoo
