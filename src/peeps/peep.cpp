/*
 * Keeps the drawable state of one guest: sheet column and row, mirroring, visibility and two timed
 * bubbles. The group sets the pose and directions, and physics_process turns the directions into a
 * facing for walking and observing members that are on screen. Bubbles are not animated step by
 * step: their timers say whether they show, and the money bubble's place and opacity are worked
 * out from its start time when asked. Looks, colours and phases are drawn at random once, in the
 * constructor.
 */
#include "peeps/peep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/color_refs.h"
#include "core/engine_services.h"
#include "engine/easing.h"
#include "engine/game_clock.h"
#include "engine/random.h"
#include "services/frame_timer.h"

namespace zoo {

namespace {

engine::Color pick_color(const std::vector<engine::Color>& colors) {
    // pick gives a pointer that may be null; a default colour then stands in.
    const engine::Color* color = rng().pick(colors);
    return color ? *color : engine::Color{};
}

}  // namespace

// The bubble timers have empty callbacks because only their running state is read. The frame
// timer's callback holds `this`, so a Peep must stay at its address.
Peep::Peep(int index, engine::Vec2 position_offset)
    : index(index),
      position_offset(position_offset),
      body_color(pick_color(color_refs().body_colors)),
      skin_color(pick_color(color_refs().skin_colors)),
      hair_color(pick_color(color_refs().hair_colors)),
      frame_timer_(
          game_clock(), rng().randf_range(kShortestFrameSeconds, kLongestFrameSeconds),
          [this] { frame_ = 1 - frame_; }, engine::TimerMode::REPEATING),
      thought_timer_(game_clock(), kThoughtBubbleSeconds, [] {}),
      money_timer_(game_clock(), kMoneyRiseSeconds, [] {}) {
    // The first member draws row 0 or 2, the others 0, 2, 4 or 6. The step of 2 leaves room for
    // the facing that sheet_row adds.
    const int looks = index == 0 ? 2 : static_cast<int>(kLookRows.size());
    base_y_ = kLookRows[static_cast<std::size_t>(rng().randi_range(0, looks - 1))];
    frame_i_ = rng().randi_range(0, static_cast<int>(FrameTimer::kPhaseCount) - 1);
}

void Peep::change_state(int state) {
    // Read only here, so a change to `holding_item` shows at the next change_state: idle is column
    // 0 or 8, walking 2 or 10.
    const int holding_shift = holding_item ? kHoldingColumnShift : 0;
    switch (state) {
        case static_cast<int>(PEEP_STATES::IDLE):
            sprite_x_ = holding_shift;
            break;
        case static_cast<int>(PEEP_STATES::MOVING):
            sprite_x_ = 2 + holding_shift;
            break;
        case static_cast<int>(PEEP_STATES::OBSERVING):
            // Drawn on every call, even when already observing, and then kept until the next one.
            sprite_x_ = rng().randi_range(0, 100) > kObservingDrawAbove ? kObservingColumn : 0;
            break;
        case static_cast<int>(PEEP_STATES::RESTING):
            sprite_x_ = 6;
            break;
        default:
            // Returns before the pose is assigned, so an unknown number leaves both column and
            // pose untouched.
            return;
    }
    peep_state_ = static_cast<PEEP_STATES>(state);
}

// The facing lasts while the member rests or idles; in the moving and observing poses
// physics_process may overwrite it.
void Peep::set_look_direction(int bench_direction) {
    switch (bench_direction) {
        case 0:
            sprite_y_ = 0;
            flip_h_ = false;
            break;
        case 1:
            sprite_y_ = 0;
            flip_h_ = true;
            break;
        case 2:
            sprite_y_ = 1;
            flip_h_ = true;
            break;
        case 3:
            sprite_y_ = 1;
            flip_h_ = false;
            break;
        default:
            break;
    }
}

void Peep::add_thought_bubble(int frame) {
    thought_frame_ = frame;
    thought_timer_.start();
}

void Peep::add_money_bubble(double amount) {
    // An amount of 12 gives 2.4 and so frame 2; 40 gives 8, held to frame 5; a negative amount
    // shows frame 0.
    money_frame_ = std::clamp(static_cast<int>(std::floor(amount / kMoneyPerFrame)), 0, kLastMoneyFrame);
    money_started_at_ = game_clock().now();
    money_timer_.start();
}

std::optional<int> Peep::thought_bubble() const {
    return thought_timer_.is_running() ? std::optional(thought_frame_) : std::nullopt;
}

std::optional<MoneyBubble> Peep::money_bubble() const {
    if (!money_timer_.is_running()) return std::nullopt;
    const double seconds = game_clock().now() - money_started_at_;
    // Fade and rise run at different speeds: the fade is complete after 3 seconds, the rise after
    // 4. At 2 seconds the rise is 0.5, so the offset's y is -28 - 12.5 = -40.5.
    const double fade = std::clamp(seconds / kMoneyFadeSeconds, 0.0, 1.0);
    const double rise = std::clamp(seconds / kMoneyRiseSeconds, 0.0, 1.0);
    return MoneyBubble{.frame = money_frame_,
                       .offset = kMoneyBubbleOffset - engine::Vec2{0.0, kMoneyRise * rise},
                       .alpha = 1.0 - engine::ease(engine::Ease::QUAD, engine::EaseMode::IN_OUT, fade)};
}

void Peep::on_screen_entered() {
    on_screen_ = true;
    // A member hidden inside a building stays invisible when it comes on screen, until show_peep.
    sprite_visible_ = !hidden_;
    frame_timer_.start();
}

void Peep::on_screen_exited() {
    on_screen_ = false;
    sprite_visible_ = false;
    frame_timer_.stop();
}

void Peep::physics_process() {
    if (!on_screen_) return;
    if (peep_state_ == PEEP_STATES::MOVING) face_walk();
    if (peep_state_ == PEEP_STATES::OBSERVING) face_animal();
}

int Peep::sheet_column() const {
    // frame_timer() is the shared service, not the member `frame_timer_`. Members with the same
    // `frame_i_` read the same phase and so step together.
    return sprite_x_ + frame_timer().frames()[static_cast<std::size_t>(frame_i_)];
}

void Peep::face_walk() {
    flip_h_ = move_direction.x > 0.0;
    // With no vertical movement neither line applies, and the row of the last walk up or down
    // stays.
    if (move_direction.y > 0.0) sprite_y_ = 1;
    if (move_direction.y < 0.0) sprite_y_ = 0;
}

void Peep::face_animal() {
    if (!look_direction) return;
    // Angles within a quarter turn of 0 mirror the sprite, matching x > 0 in face_walk, and
    // positive ones take row 1: 3π/4 gives no mirror and row 1. The angle must lie within -π to π,
    // as a full turn would not count as 0.
    flip_h_ = std::abs(*look_direction) <= std::numbers::pi / 2.0;
    sprite_y_ = *look_direction > 0.0 ? 1 : 0;
}

}  // namespace zoo
