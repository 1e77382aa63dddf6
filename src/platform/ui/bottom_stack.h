#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <cstddef>
#include <vector>

namespace platform::hud {

enum class Align { LEFT, CENTRE, RIGHT, FULL };

// Stacks panels up from the bottom of the screen in bands. A panel joins the lowest band in which it
// overlaps no panel already there, so panels that are shown together never cover each other; a band
// is as high as its highest panel, whose bottoms line up.
class BottomStack {
  public:
    BottomStack(float screen_width, float bottom, float margin, float gap);

    // A panel of `size`; its rectangle is known once all panels are added.
    std::size_t add(Align align, ImVec2 size);
    const ImRect& rect(std::size_t panel);
    // The top of the highest band; `bottom` while there is none.
    float top();

  private:
    struct Panel {
        float left;
        float right;
        float height;
        std::size_t band;
        ImRect rect;
    };

    void place();

    float screen_width_;
    float bottom_;
    float margin_;
    float gap_;
    std::vector<Panel> panels_;
    std::size_t bands_ = 0;
    bool placed_ = false;
    float top_ = 0.0f;
};

}  // namespace platform::hud
