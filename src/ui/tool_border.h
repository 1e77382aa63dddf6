#pragma once

#include "engine/color.h"
#include "engine/signal.h"
#include "ui/screen_regions.h"

namespace zoo {

// The frame along the screen's edges (the `InfoBorder` region) that tells the mode: yellow while
// building, red while bulldozing, white with the free camera; hidden when the tool is dropped.
class ToolBorder {
  public:
    explicit ToolBorder(ScreenRegions& regions);

    engine::Color color() const { return color_; }

  private:
    void show_with(engine::Color color);

    ScreenRegions& regions_;
    engine::Color color_;
    engine::Connection toggle_free_camera_;
    engine::Connection tool_selected_;
    engine::Connection tool_deselected_;
};

}  // namespace zoo
