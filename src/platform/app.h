#pragma once

#include <memory>

#include "engine/audio_device.h"
#include "platform/window.h"

namespace platform {

// The game's front end: the window, the sound device and the frame loop over the global services,
// which must exist for as long as the App.
class App {
  public:
    App();

    // Runs frames until the player closes the window.
    void run();
    // One frame after the window's events: routes input, advances the game by this much real time and
    // draws into the back buffer, which shows on the next present.
    void frame(double real_seconds);

    Window& window() { return window_; }

  private:
    void draw();

    Window window_;
    std::unique_ptr<engine::AudioDevice> audio_;
};

}  // namespace platform
