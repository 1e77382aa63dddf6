/*
 * Replays one tween for every message: wait, fade the alpha, hide. The constructor builds the
 * steps once, and showing a message only resets the state they change.
 */
#include "ui/top_message.h"

#include <cmath>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"

namespace zoo {

TopMessage::TopMessage()
    : life_(game_clock()),
      top_screen_message_(
          signal_bus().top_screen_message.connect([this](const std::string& m) { show(m); })) {
    life_.set_pauses_with_game(false);
    life_.wait(kShowSeconds)
        .animate(
            [this](double alpha) {
                // Alpha runs from 0 to 255 here: 0.5 gives 127.5, rounded to 128.
                tint_ = kTint.with_alpha(static_cast<std::uint8_t>(std::lround(alpha * 255)));
            },
            1.0, 0.0, kFadeSeconds)
        .call([this] { visible_ = false; });
}

// Playing the steps again cancels the earlier message's wait and fade.
void TopMessage::show(const std::string& message) {
    text_ = message;
    // An earlier fade may have left the tint partly transparent.
    tint_ = kTint;
    visible_ = true;
    life_.play();
}

}  // namespace zoo
