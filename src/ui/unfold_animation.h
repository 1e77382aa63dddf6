#pragma once

#include "engine/game_clock.h"
#include "engine/tween.h"
#include "engine/vec2.h"

namespace zoo {

// The axis along which a control unfolds.
enum class UnfoldAxis {
    DOWNWARD,  // from 1 by 0
    SIDEWAYS,  // from 0 by 1
};

// A control that unfolds each time it is shown or hidden: its scale drops to zero along one axis and
// grows back to 1 by 1. Runs on the game clock but does not pause with the game.
class UnfoldAnimation {
  public:
    static constexpr double kSeconds = 0.7;

    UnfoldAnimation(engine::GameClock& clock, UnfoldAxis axis);

    void play();
    // 1 by 1 when at rest.
    engine::Vec2 scale() const;

  private:
    UnfoldAxis axis_;
    double progress_ = 1.0;
    engine::Tween tween_;
};

}  // namespace zoo
