#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/easing.h"
#include "engine/game_clock.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace engine {

// A sequence of steps played over game time: animations of a value through a setter, waits and calls.
// Owned by its user and driven by a GameClock. Build the steps, then play():
//
//     fade_.animate([this](double a) { alpha_ = a; }, 0.0, 1.0, 0.3, Ease::QUAD, EaseMode::OUT)
//          .wait(2.0)
//          .animate([this](double a) { alpha_ = a; }, 1.0, 0.0, 0.3)
//          .play();
//
// Values are applied on clock steps, an animation's last value being exactly its `to`. Time left over
// by a step carries into the next, so a sequence takes exactly the sum of its lengths. Setters, calls
// and `finished` handlers may kill, replay or destroy the tween.
class Tween {
  public:
    explicit Tween(GameClock& clock);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween();

    Tween& animate(std::function<void(double)> setter, double from, double to, double seconds,
                   Ease ease = Ease::LINEAR, EaseMode mode = EaseMode::IN_OUT);
    Tween& animate(std::function<void(Vec2)> setter, Vec2 from, Vec2 to, double seconds,
                   Ease ease = Ease::LINEAR, EaseMode mode = EaseMode::IN_OUT);
    Tween& wait(double seconds);
    Tween& call(std::function<void()> callback);
    void clear();  // kills the tween and removes its steps

    void play();  // from the first step, also while running
    void kill();  // stops where it is, without `finished`
    bool is_running() const { return slot_ != kNoSlot; }

    bool pauses_with_game() const { return pauses_with_game_; }
    void set_pauses_with_game(bool pauses) { pauses_with_game_ = pauses; }

    Signal<> finished;  // after the last step; the tween is no longer running

  private:
    friend class GameClock;
    static constexpr std::size_t kNoSlot = std::numeric_limits<std::size_t>::max();

    struct Step {
        ClockUnits length;
        Ease ease;
        EaseMode mode;
        std::function<void(double)> show;  // animations: applies the value at an eased progress
        std::function<void()> call;        // calls
    };
    struct DestructionWatch;

    Tween& add(Step step);
    void advance(ClockUnits delta);
    void show_progress(const Step& step) const;
    void complete(const Step& step) const;

    GameClock& clock_;
    std::vector<Step> steps_;
    std::size_t current_ = 0;
    ClockUnits elapsed_ = 0;      // into the current step
    std::uint64_t run_ = 0;       // changes on play() and kill(), so that advance() sees them
    std::size_t slot_ = kNoSlot;  // place among the clock's running tweens
    bool pauses_with_game_ = true;
    DestructionWatch* watch_ = nullptr;
};

}  // namespace engine
