#pragma once

#include <SDL.h>
#include <imgui.h>

#include "core/id_refs.h"
#include "platform/ui/record_icons.h"

namespace zoo {
class InGameScreen;
}

namespace platform {

// Draws the in-game screen with ImGui and hands the player's presses to it. Every size is a
// reference size times the UI scale; portrait and landscape have their own layouts.
class InGameScreenView {
  public:
    InGameScreenView(zoo::InGameScreen& screen, SDL_Renderer* renderer);

    // Where the notification panel and the top message go: under the screen's top bars, clear of them.
    struct OverlayPlaces {
        ImVec2 notification_panel;  // top-left corner
        float top_message;          // top
    };

    // One frame, inside an ImGui frame whose display is the whole window.
    OverlayPlaces draw(float scale, zoo::IdRefs::SCREEN_ORIENTATIONS orientation);

  private:
    zoo::InGameScreen& screen_;
    RecordIcons species_icons_;
    bool pointer_in_cancel_area_ = false;
};

}  // namespace platform
