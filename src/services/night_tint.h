#pragma once

#include "engine/color.h"
#include "engine/signal.h"
#include "engine/tween.h"

namespace zoo {

// The tint that multiplies the colour of the whole world at night. Hidden by day; shown on the bus's
// `start_night` and hidden on `start_day`.
class NightTint {
  public:
    static constexpr engine::Color kNightColor = engine::Color::hex(0x616ef6);
    static constexpr double kDuskSeconds = 30.0;

    NightTint();
    NightTint(const NightTint&) = delete;
    NightTint& operator=(const NightTint&) = delete;

    // Shows the tint at white and darkens it to the night colour over 30 s.
    void turn_to_night();

    bool is_shown() const { return shown_; }
    engine::Color tint() const { return tint_; }
    // What the world is multiplied by: the tint while shown, white otherwise.
    engine::Color world_tint() const { return shown_ ? tint_ : engine::kWhite; }

  private:
    void show_night();
    void hide();

    bool shown_ = false;
    engine::Color tint_ = kNightColor;
    engine::Tween dusk_;
    engine::Connection start_night_;
    engine::Connection start_day_;
};

}  // namespace zoo
