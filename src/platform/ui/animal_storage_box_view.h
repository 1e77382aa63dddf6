#pragma once

#include "animals/animal_storage_box.h"
#include "platform/ui/record_icons.h"

namespace platform {

// Draws the storage box over the dimmed game: the two tab buttons, then either the zoo's animals or the
// stored ones in folding species groups, each group with its species sheet and sort buttons, each row
// with its buttons.
class AnimalStorageBoxView {
  public:
    explicit AnimalStorageBoxView(SDL_Renderer* renderer) : icons_(renderer) {}

    void draw(zoo::AnimalStorageBox& box, float scale);

  private:
    RecordIcons icons_;
    bool dragging_list_ = false;
};

}  // namespace platform
