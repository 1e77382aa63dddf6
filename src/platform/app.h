#pragma once

#include "engine/game_clock.h"
#include "platform/window.h"

namespace platform {

// The game's front end: the window, the game clock and the frame loop.
class App {
  public:
    App();

    // Runs frames until the player closes the window.
    void run();
    // Draws one frame into the window's back buffer; it shows on the next present.
    void draw_frame();

    Window& window() { return window_; }

  private:
    Window window_;
    engine::GameClock clock_;
};

}  // namespace platform
