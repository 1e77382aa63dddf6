#pragma once

#include "animals/animal_shop_box.h"
#include "platform/ui/record_icons.h"

namespace platform {

// Draws the animal shop over the dimmed game: the time until new animals come, and a grid of cards (one
// column in portrait, two in landscape), each with its animal's picture, species and sex and either its
// price button or the bought face.
class AnimalShopBoxView {
  public:
    explicit AnimalShopBoxView(SDL_Renderer* renderer) : icons_(renderer) {}

    void draw(zoo::AnimalShopBox& box, float scale);

  private:
    RecordIcons icons_;
    bool dragging_list_ = false;
};

}  // namespace platform
