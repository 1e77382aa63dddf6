#pragma once

#include <optional>
#include <set>

#include "engine/input_bindings.h"
#include "engine/input_events.h"
#include "engine/signal.h"

namespace engine {

// What the interface claims at the moment of an event: the pointer (it is over one of its windows,
// or a drag that started on it is held) and the keyboard (one of its controls has focus).
struct UiCapture {
    bool pointer = false;
    bool keyboard = false;
};

// Hands every input event to those who want all input, and to the map only what the interface did
// not consume. A finger or key belongs to whoever received its press: its drags, echoes and release
// follow the press, so a drag that began on the interface never reaches the map, and a finger or
// key pressed on the map always gets its release there. A key bound to actions raises them right
// after the key event, with the same state and the same routing.
class InputRouter {
  public:
    explicit InputRouter(ActionBindings bindings = default_action_bindings());

    // Every event, before the interface has had its say.
    Signal<const InputEvent&> input;
    // Only what the interface did not consume.
    Signal<const InputEvent&> unhandled_input;

    void route(const InputEvent& event, UiCapture capture);

    // Where the first finger (or the mouse) was at its last press, drag or release, as the events said:
    // the pointer that hover checks read, whoever the events went to.
    std::optional<Vec2> pointer() const { return pointer_; }

  private:
    // Whether the map gets the event; presses and releases update who owns their finger or key.
    bool map_receives(const TouchPress& press, UiCapture capture);
    bool map_receives(const TouchDrag& drag, UiCapture capture) const;
    bool map_receives(const TouchRelease& release, UiCapture capture);
    bool map_receives(const WheelScroll& wheel, UiCapture capture) const;
    bool map_receives(const PinchGesture& pinch, UiCapture capture) const;
    bool map_receives(const PanGesture& pan, UiCapture capture) const;
    bool map_receives(const KeyInput& key, UiCapture capture);
    bool map_receives(const ActionInput& action, UiCapture capture) const;
    void deliver(const InputEvent& event, bool to_map);

    void track_pointer(const InputEvent& event);

    ActionBindings bindings_;
    std::optional<Vec2> pointer_;
    std::set<int> map_fingers_;
    std::set<Key> map_keys_;
};

}  // namespace engine
