#pragma once

#include <SDL.h>

#include "platform/ui/record_icons.h"
#include "ui/shops/building_screen.h"

namespace platform {

// Draws the plain building screen: title and close, the building's picture, its maintenance line when it
// has one, and the demolish button.
class BuildingScreenView {
  public:
    explicit BuildingScreenView(SDL_Renderer* renderer) : icons_(renderer) {}

    void draw(zoo::BuildingScreen& screen, float scale);

  private:
    RecordIcons icons_;
};

}  // namespace platform
