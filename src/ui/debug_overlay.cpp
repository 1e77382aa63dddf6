/*
 * Turns two bus signals into short messages, which are set even while debug mode is off, since
 * only is_visible() depends on the mode.
 */
#include "ui/debug_overlay.h"

#include "core/signal_bus.h"
#include "services/game_manager.h"

namespace zoo {

DebugOverlay::DebugOverlay()
    : game_saved_(signal_bus().game_saved.connect([this] { message_.show("Game saved"); })),
      focus_entered_(signal_bus().focus_entered.connect([this] { message_.show("Focus entered"); })) {}

bool DebugOverlay::is_visible() { return game_manager().is_debug_mode; }

}  // namespace zoo
