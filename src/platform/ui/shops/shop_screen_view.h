#pragma once

#include <SDL.h>

#include "platform/ui/record_icons.h"
#include "ui/shops/shop_screen.h"

namespace platform {

// Draws a shop screen: its title, close and demolish buttons, the statistics, products and debug tabs,
// and over them its product screen or its choice of products when one is open.
class ShopScreenView {
  public:
    explicit ShopScreenView(SDL_Renderer* renderer) : icons_(renderer) {}

    void draw(zoo::ShopScreen& screen, float scale);

  private:
    RecordIcons icons_;
    bool dragging_list_ = false;
    bool dragging_choice_ = false;
};

}  // namespace platform
