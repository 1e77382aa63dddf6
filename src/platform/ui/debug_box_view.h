#pragma once

#include "ui/debug_box.h"

namespace platform {

// Draws the debug box with ImGui over the dimmed game and hands the player's presses to it: a centred
// panel with the title and the close button, the five tab buttons and the shown tab: scrolling lists of
// buttons (in two columns where the tab is wide enough), the frame rate and the debug button, the
// shader sliders. Portrait takes the screen's width, landscape a column in its middle; every size is a
// reference size times the UI scale.
class DebugBoxView {
  public:
    // One frame, inside an ImGui frame whose display is the whole window.
    void draw(zoo::DebugBox& box, float scale);

  private:
    bool dragging_list_ = false;
};

}  // namespace platform
