#pragma once

#include <string>

#include "engine/color.h"
#include "engine/signal.h"
#include "engine/tween.h"

namespace zoo {

// One line at the top of the screen, for the bus's `top_screen_message` (the outcome of a save): it
// shows for 3 s and fades out over 1 s. A new message starts its own full time and ends the earlier's.
class TopMessage {
  public:
    static constexpr engine::Color kTint = engine::Color::hex(0x222034);
    static constexpr double kShowSeconds = 3.0;
    static constexpr double kFadeSeconds = 1.0;

    TopMessage();
    TopMessage(const TopMessage&) = delete;
    TopMessage& operator=(const TopMessage&) = delete;

    void show(const std::string& message);

    bool is_visible() const { return visible_; }
    const std::string& text() const { return text_; }
    engine::Color tint() const { return tint_; }

  private:
    bool visible_ = false;
    std::string text_;
    engine::Color tint_ = kTint;
    engine::Tween life_;
    engine::Connection top_screen_message_;
};

}  // namespace zoo
