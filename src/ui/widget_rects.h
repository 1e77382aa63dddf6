#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/vec2.h"

namespace zoo {

// A widget's place on the screen, in window pixels.
struct WidgetRect {
    engine::Vec2 position;  // top-left corner
    engine::Vec2 size;

    bool operator==(const WidgetRect&) const = default;
};

// Where the widgets that other parts point at (the tutorial's highlights) were last drawn, by name.
// The view clears it at the start of each frame and registers what it draws, so a hidden widget has
// no rectangle.
class WidgetRects {
  public:
    void clear() { rects_.clear(); }
    void set(std::string_view name, WidgetRect rect) { rects_.insert_or_assign(std::string(name), rect); }
    std::optional<WidgetRect> find(std::string_view name) const;

  private:
    std::map<std::string, WidgetRect, std::less<>> rects_;
};

}  // namespace zoo
