#pragma once

#include "animals/animal_screen.h"

namespace platform {

// Draws the animal screen with ImGui and hands the player's presses and typing to it: a header with the
// sex icon, the name and the close button, a row of tab buttons and the shown tab below. The habitat
// bars and the info rows take one column in portrait and two in landscape.
class AnimalScreenView {
  public:
    // One frame, inside an ImGui frame whose display is the whole window.
    void draw(zoo::AnimalScreen& screen, float scale);
};

}  // namespace platform
