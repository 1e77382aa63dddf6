#pragma once

#include "animals/enclosure_screen.h"
#include "platform/ui/record_icons.h"

namespace platform {

// Draws an enclosure's screen over the dimmed game: its name and close button, the zookeeper line, the
// count and happiness bar, the request and sort buttons, and a scrolling list of animal rows with their
// go-to and store buttons.
class EnclosureScreenView {
  public:
    explicit EnclosureScreenView(SDL_Renderer* renderer) : icons_(renderer) {}

    void draw(zoo::EnclosureScreen& screen, float scale);

  private:
    RecordIcons icons_;
    bool dragging_list_ = false;
};

}  // namespace platform
