#pragma once

#include "engine/canvas.h"

namespace zoo {

class ConfettiLayer;
class Effects;

// The one-shot effects in the world, through the canvas's view: smoke puffs that swell and thin out,
// a lighter dust, and sparks that fly out and fade.
void draw_one_shot_effects(engine::Canvas& canvas, const Effects& effects);
// The confetti over the screen, in screen pixels whatever the canvas's view.
void draw_confetti(engine::Canvas& canvas, const ConfettiLayer& confetti);

}  // namespace zoo
