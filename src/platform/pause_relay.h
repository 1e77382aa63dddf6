#pragma once

#include <SDL.h>

#include <optional>

namespace platform {

enum class AppFocus { PAUSED, RESUMED };

// Turns the window's and the system's events into the game's pause and resume: losing the focus, being
// minimised or sent to the background pauses; gaining the focus, being restored or coming back to the
// foreground resumes. Each change is reported once, however many events tell of it.
class PauseRelay {
  public:
    std::optional<AppFocus> on_event(const SDL_Event& event);

  private:
    bool paused_ = false;
};

}  // namespace platform
