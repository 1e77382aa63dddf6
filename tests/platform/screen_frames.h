#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "core/engine_services.h"
#include "platform/ui_frames.h"
#include "services/display_manager.h"

namespace platform::testing {

// A screen's view drawn on the software renderer over a plain backdrop, at a layout's size and scale.
class ScreenFrames {
  public:
    ScreenFrames(const Layout& layout, std::function<void(float)> view)
        : frames_(layout.width, layout.height, set_layout(zoo::display_manager(), layout)),
          view_(std::move(view)) {}

    SDL_Renderer* renderer() { return frames_.target().renderer(); }
    engine::Image frame() { return frames_.frame(backdrop(), draw(), UiFrames::kPointerAway, false); }
    // A tap at the middle of the named part.
    void tap(const zoo::WidgetRects& rects, std::string_view part) {
        const auto rect = rects.find(part);
        ASSERT_TRUE(rect) << part;
        frames_.tap(backdrop(), draw(),
                    {static_cast<float>(rect->position.x + rect->size.x / 2),
                     static_cast<float>(rect->position.y + rect->size.y / 2)});
    }

  private:
    UiFrames::Draw backdrop() {
        return [this] { frames_.target().canvas().clear(engine::Color::hex(0x5f8f3e)); };
    }
    UiFrames::Draw draw() {
        return [this] { view_(frames_.scale()); };
    }

    UiFrames frames_;
    std::function<void(float)> view_;
};

}  // namespace platform::testing
