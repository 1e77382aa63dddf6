#pragma once

#include <string_view>

#include "engine/color.h"
#include "engine/game_clock.h"
#include "engine/tween.h"

namespace zoo {

// The drop area that cancels a drag: its text and tint follow the pointer entering and leaving it.
class CancelArea {
  public:
    static constexpr double kTintSeconds = 0.05;
    static constexpr double kPortraitMinHeight = 200.0;
    static constexpr double kLandscapeMinHeight = 140.0;

    explicit CancelArea(engine::GameClock& clock);

    void set_pointer_inside(bool inside);

    std::string_view label_key() const { return label_key_; }  // `CancelLabel`
    engine::Color tint() const { return tint_; }

    double min_height() const { return min_height_; }
    void set_min_height(double height) { min_height_ = height; }

  private:
    std::string_view label_key_ = "UI_CONST_DRAG_TO_CANCEL";
    engine::Color tint_;
    double min_height_ = kPortraitMinHeight;
    engine::Tween tint_tween_;
};

}  // namespace zoo
