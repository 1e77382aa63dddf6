#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "ui/popup_screen.h"

namespace platform {

// The views of the popup manager's screens, by the screen's class: as the popup templates make a
// screen for each kind of request, each screen's view registers here how it draws that screen.
class PopupViews {
  public:
    template <typename Screen>
    using Draw = std::function<void(Screen& screen, float scale)>;

    template <typename Screen>
    void add(Draw<Screen> draw) {
        views_[typeid(Screen)] = [draw = std::move(draw)](zoo::PopupScreen& screen, float scale) {
            draw(static_cast<Screen&>(screen), scale);
        };
    }

    // Draws the open screen through its view; a screen without a view shows nothing.
    void draw(zoo::PopupScreen* screen, float scale) const;

  private:
    std::unordered_map<std::type_index, Draw<zoo::PopupScreen>> views_;
};

}  // namespace platform
