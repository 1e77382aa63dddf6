#pragma once

#include <array>
#include <optional>

#include "engine/color.h"
#include "engine/timer.h"
#include "engine/vec2.h"

namespace zoo {

// A member's pose, in this order.
enum class PEEP_STATES { IDLE, MOVING, OBSERVING, RESTING };

// The picture of a money bubble at this moment of its rise and fade.
struct MoneyBubble {
    int frame = 0;        // column of the money strip, 0 to 5
    engine::Vec2 offset;  // from the member's position
    double alpha = 1.0;   // 1 opaque
};

// One guest of a visitor group. It has no will of its own: its group places it and tells it its pose,
// its move and look directions and whether it holds a snack. What a renderer reads of it is plain data:
// where it stands, its three colours, the sheet cell of its frame, the mirror, and its two bubbles. Off
// screen it does no work.
class Peep {
  public:
    static constexpr int kFrameHeight = 23;
    // First sheet rows of the four looks; the group's first member takes one of the first two.
    static constexpr std::array<int, 4> kLookRows = {0, 2, 4, 6};
    static constexpr int kHoldingColumnShift = 8;  // idle and walking columns while holding a snack
    static constexpr int kObservingColumn = 4;
    static constexpr int kObservingDrawAbove = 50;  // of a draw from 0 to 100: column 4, else column 0
    static constexpr double kShortestFrameSeconds = 0.4;
    static constexpr double kLongestFrameSeconds = 0.55;
    static constexpr double kThoughtBubbleSeconds = 4.0;
    static constexpr engine::Vec2 kMoneyBubbleOffset{1.0, -28.0};
    static constexpr double kMoneyFadeSeconds = 3.0;
    static constexpr double kMoneyRiseSeconds = 4.0;
    static constexpr double kMoneyRise = 25.0;
    static constexpr double kMoneyPerFrame = 5.0;
    static constexpr int kLastMoneyFrame = 5;

    // Draws its colours, look, walk-phase clock and frame wait; `index` is its place in the group.
    Peep(int index, engine::Vec2 position_offset);
    Peep(const Peep&) = delete;
    Peep& operator=(const Peep&) = delete;

    // 0 IDLE, 1 MOVING, 2 OBSERVING, 3 RESTING; other numbers change nothing. The snack columns are
    // taken when the pose is entered.
    void change_state(int state);
    void change_state(PEEP_STATES state) { change_state(static_cast<int>(state)); }
    // A bench's facing (0..3): up or down the screen, mirrored or not.
    void set_look_direction(int bench_direction);
    void add_thought_bubble(int frame);
    void add_money_bubble(double amount);
    // Shown again, or hidden (inside a building) also while on screen.
    void show_peep() {
        hidden_ = false;
        sprite_visible_ = true;
    }
    void hide_peep() {
        hidden_ = true;
        sprite_visible_ = false;
    }

    // The renderer tells it when it comes on screen and goes off it.
    void on_screen_entered();
    void on_screen_exited();
    // One fixed step: the facing, only while on screen.
    void physics_process();

    const int index;
    const engine::Vec2 position_offset;
    engine::Vec2 position;                 // in the world
    engine::Vec2 move_direction;           // the group's walk
    std::optional<double> look_direction;  // radians, towards the animal watched
    bool holding_item = false;

    PEEP_STATES peep_state() const { return peep_state_; }
    int frame_i() const { return frame_i_; }
    int frame() const { return frame_; }
    int base_y() const { return base_y_; }
    int sprite_x() const { return sprite_x_; }
    int sprite_y() const { return sprite_y_; }
    bool flip_h() const { return flip_h_; }
    bool is_on_screen() const { return on_screen_; }
    bool is_sprite_visible() const { return sprite_visible_; }
    double frame_wait() const { return frame_timer_.wait_time(); }
    // The frame shown: the pose's column plus the shared walk phase, and the look's row plus the facing.
    int sheet_column() const;
    int sheet_row() const { return base_y_ + sprite_y_; }
    engine::Color body_color, skin_color, hair_color;

    std::optional<int> thought_bubble() const;  // the frame shown, none while hidden
    std::optional<MoneyBubble> money_bubble() const;

  private:
    void face_walk();
    void face_animal();

    PEEP_STATES peep_state_ = PEEP_STATES::MOVING;
    int frame_i_ = 0;
    int frame_ = 0;
    int base_y_ = 0;
    int sprite_x_ = 0;
    int sprite_y_ = 0;
    bool flip_h_ = false;
    bool on_screen_ = false;
    bool sprite_visible_ = false;
    bool hidden_ = false;
    engine::Timer frame_timer_;

    int thought_frame_ = 0;
    engine::Timer thought_timer_;
    int money_frame_ = 0;
    double money_started_at_ = 0.0;
    engine::Timer money_timer_;
};

}  // namespace zoo
