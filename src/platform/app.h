#pragma once

#include <memory>

#include "core/display_manager.h"
#include "engine/audio_device.h"
#include "platform/ui/in_game_screen_view.h"
#include "platform/window.h"
#include "ui/in_game_screen.h"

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
    // The display follows the window's size.
    void follow_display();

    Window window_;
    std::unique_ptr<engine::AudioDevice> audio_;
    zoo::DisplayManager display_;
    engine::Connection ui_scale_changed_;
    zoo::InGameScreen in_game_screen_{display_};
    // Species icons need the window's renderer, which the window does not hand out yet.
    InGameScreenView in_game_screen_view_{in_game_screen_, nullptr};
};

}  // namespace platform
