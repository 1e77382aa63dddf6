#pragma once

#include <SDL.h>

#include "platform/ui/record_icons.h"
#include "platform/ui/score_picture_textures.h"
#include "ui/peep_group_screen.h"

namespace platform {

// Draws the group screen with ImGui and hands the player's presses to it: a header with the group's
// name and the close button, the four tab buttons, the shown tab, the go-to button, and the debug panel
// in debug mode. The info rows take one column in portrait and two in landscape; the pictures of the
// other tabs scroll with a finger's drag.
class PeepGroupScreenView {
  public:
    explicit PeepGroupScreenView(SDL_Renderer* renderer) : icons_(renderer), pictures_(renderer) {}

    // One frame, inside an ImGui frame whose display is the whole window.
    void draw(zoo::PeepGroupScreen& screen, float scale);

  private:
    RecordIcons icons_;
    ScorePictureTextures pictures_;
    bool dragging_list_ = false;
};

}  // namespace platform
