#pragma once

#include "animals/animal_kind_sheet.h"

namespace platform {

// Draws the species sheet with ImGui and hands the player's presses to it: a header with the species'
// name, go-back and close buttons, the two tab buttons and the shown tab's rows.
class SpeciesSheetView {
  public:
    // One frame, inside an ImGui frame whose display is the whole window.
    void draw(zoo::SpeciesSheet& sheet, float scale);
};

}  // namespace platform
