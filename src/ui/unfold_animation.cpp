/*
 * Runs one progress value from 0 to 1 and turns it into a scale along the chosen axis.
 */
#include "ui/unfold_animation.h"

namespace zoo {

UnfoldAnimation::UnfoldAnimation(engine::GameClock& clock, UnfoldAxis axis) : axis_(axis), tween_(clock) {
    tween_.set_pauses_with_game(false);
    tween_.animate([this](double progress) { progress_ = progress; }, 0.0, 1.0, kSeconds, engine::Ease::EXPO,
                   engine::EaseMode::IN_OUT);
}

void UnfoldAnimation::play() {
    // Set at once, so the full size is not drawn again before the tween's first step.
    progress_ = 0.0;
    tween_.play();
}

engine::Vec2 UnfoldAnimation::scale() const {
    return axis_ == UnfoldAxis::SIDEWAYS ? engine::Vec2{progress_, 1.0} : engine::Vec2{1.0, progress_};
}

}  // namespace zoo
