/*
 * Bus signals switch the tint straight to full night or off, while `turn_to_night` plays a gradual
 * fade on the game clock.
 */
#include "services/night_tint.h"

#include <cmath>
#include <cstdint>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"

namespace zoo {

namespace {

std::uint8_t blend(std::uint8_t from, std::uint8_t to, double t) {
    // The subtraction runs in int, so a darker target gives a negative step instead of wrapping.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

}  // namespace

NightTint::NightTint()
    : dusk_(game_clock()),
      start_night_(signal_bus().start_night.connect([this] { show_night(); })),
      start_day_(signal_bus().start_day.connect([this] { hide(); })) {
    dusk_.animate(
        [this](double t) {
            const engine::Color day = engine::kWhite;
            tint_ = {blend(day.r, kNightColor.r, t), blend(day.g, kNightColor.g, t),
                     blend(day.b, kNightColor.b, t), 255};
        },
        0.0, 1.0, kDuskSeconds);
}

void NightTint::turn_to_night() {
    shown_ = true;
    tint_ = engine::kWhite;
    dusk_.play();
}

void NightTint::show_night() {
    // A dusk still playing would overwrite the tint set below.
    dusk_.kill();
    shown_ = true;
    tint_ = kNightColor;
}

void NightTint::hide() {
    dusk_.kill();
    shown_ = false;
}

}  // namespace zoo
