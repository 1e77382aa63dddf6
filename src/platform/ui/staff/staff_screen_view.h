#pragma once

#include <SDL.h>

#include "platform/ui/staff/staff_pictures.h"
#include "staff/staff_screen.h"

namespace platform {

// Draws the staff screen with ImGui and hands the player's presses to it: a header with the kind's
// title, the tab buttons and the shown tab: info (portrait, name, mood, pay with its buttons, energy,
// state), actions (return, fire), stats (experience and the skills' stars), thoughts, and debug.
class StaffScreenView {
  public:
    explicit StaffScreenView(SDL_Renderer* renderer) : pictures_(renderer) {}

    // One frame, inside an ImGui frame whose display is the whole window.
    void draw(zoo::StaffScreen& screen, float scale);

  private:
    StaffPictures pictures_;
};

}  // namespace platform
