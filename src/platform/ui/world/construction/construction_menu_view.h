#pragma once

#include <SDL.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "platform/ui/record_icons.h"
#include "world/construction/construction_menu.h"

namespace platform {

// Draws the construction menu with ImGui over the dimmed game and hands the player's presses to it:
// a centred panel at least the menu's minimum size with the title and close button, the category
// buttons (and the enclosure menu's gate and feed buttons), a scrolling grid of cards and the info
// panel with Confirm. Every size is a reference size times the UI scale; the menu's orientation picks
// the layout: the info panel beside the cards in landscape, under them in portrait.
class ConstructionMenuView {
  public:
    explicit ConstructionMenuView(SDL_Renderer* renderer) : icons_(renderer) {}

    // One frame of a shown menu, inside an ImGui frame whose display is the whole window.
    void draw(zoo::ConstructionMenu& menu, float scale);

  private:
    void draw_element_list(zoo::ConstructionMenu& menu, const ImRect& rect, float scale);

    RecordIcons icons_;
    // The list that the card grid shows, to scroll back to its top when it changes.
    const zoo::build_menu_element* listed_first_card_ = nullptr;
    bool dragging_list_ = false;
};

}  // namespace platform
