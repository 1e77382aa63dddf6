#pragma once

#include <string>

#include "engine/signal.h"
#include "ui/timed_text.h"

namespace zoo {

// The layer over the game that shows, while debug mode is on, the frame rate (`DebugFPS`, which the view
// reads every frame) and a short message (`DebugMessage`): "Game saved" on `game_saved` and "Focus
// entered" on `focus_entered`, each until `DebugMessageTimer` runs out.
class DebugOverlay {
  public:
    static constexpr double kMessageSeconds = 3.0;

    DebugOverlay();

    static bool is_visible();
    const std::string& message() const { return message_.text(); }

  private:
    TimedText message_{kMessageSeconds};
    engine::Connection game_saved_;
    engine::Connection focus_entered_;
};

}  // namespace zoo
