/*
 * Switches the game clock between normal and fast speed. The held_ flag makes release harmless
 * without a hold, so focus loss and destruction can both call it freely.
 */
#include "services/fast_forward_hold.h"

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"

namespace zoo {

FastForwardHold::FastForwardHold() : focus_lost_(signal_bus().focus_lost.connect([this] { release(); })) {}

FastForwardHold::~FastForwardHold() { release(); }

void FastForwardHold::hold() {
    held_ = true;
    game_clock().set_time_scale(kScale);
}

void FastForwardHold::release() {
    if (!held_) return;
    held_ = false;
    game_clock().set_time_scale(1.0);
}

}  // namespace zoo
