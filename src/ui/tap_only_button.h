#pragma once

#include <optional>

#include "engine/input_events.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

// A button inside a scrolling container: pointer events pass on to the container, and the button
// reports only a touch that ends near where it began. It follows one finger at a time and reads touch
// events only.
class TapOnlyButton {
  public:
    static constexpr double TAP_THRESHOLD = 10.0;  // pixels

    void handle(const engine::InputEvent& event);

    engine::Signal<> button_tapped;

  private:
    void on_press(const engine::TouchPress& press);
    void on_drag(const engine::TouchDrag& drag);
    void on_release(const engine::TouchRelease& release);

    std::optional<int> finger_;
    engine::Vec2 start_;
    bool moved_far_ = false;
};

}  // namespace zoo
