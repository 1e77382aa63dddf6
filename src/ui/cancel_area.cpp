/*
 * Switches the label at once and fades the tint over a short tween that also runs while the game
 * is paused.
 */
#include "ui/cancel_area.h"

#include <cmath>

#include "core/color_refs.h"

namespace zoo {

namespace {

std::uint8_t blend(std::uint8_t from, std::uint8_t to, double weight) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * weight));
}

engine::Color blend(engine::Color from, engine::Color to, double weight) {
    return {blend(from.r, to.r, weight), blend(from.g, to.g, weight), blend(from.b, to.b, weight),
            blend(from.a, to.a, weight)};
}

}  // namespace

CancelArea::CancelArea(engine::GameClock& clock)
    : tint_(ColorRefs::cancel_panel_default_color), tint_tween_(clock) {
    tint_tween_.set_pauses_with_game(false);
}

void CancelArea::set_pointer_inside(bool inside) {
    label_key_ = inside ? "UI_CONST_CANCEL_AREA" : "UI_CONST_DRAG_TO_CANCEL";
    // Starting from the tint shown now keeps a fade reversed midway from jumping.
    const engine::Color from = tint_;
    const engine::Color to =
        inside ? ColorRefs::cancel_panel_hover_color : ColorRefs::cancel_panel_default_color;
    tint_tween_.clear();
    tint_tween_
        .animate([this, from, to](double weight) { tint_ = blend(from, to, weight); }, 0.0, 1.0, kTintSeconds)
        .play();
}

}  // namespace zoo
