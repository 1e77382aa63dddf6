/*
 * Decides once per routed event whether the map gets it, then emits it on input and, if so, on
 * unhandled_input. Presses consult the capture flags and record the map's ownership in
 * map_fingers_ or map_keys_; later drags, echoes and releases look at those sets instead. Wheel,
 * pinch and pan events have no press to follow, so the pointer flag alone decides.
 */
#include "engine/input_router.h"

#include <type_traits>
#include <utility>

namespace engine {

InputRouter::InputRouter(ActionBindings bindings) : bindings_(std::move(bindings)) {}

void InputRouter::route(const InputEvent& event, UiCapture capture) {
    // Goes first so that a listener reading pointer() during the emit sees this event's position.
    track_pointer(event);
    const bool to_map = std::visit([&](const auto& e) { return map_receives(e, capture); }, event);
    deliver(event, to_map);
    if (const auto* key = std::get_if<KeyInput>(&event)) {
        for (std::string_view action : bindings_.actions_for(key->key)) {
            deliver(ActionInput{std::string(action), key->state}, to_map);
        }
    }
}

void InputRouter::track_pointer(const InputEvent& event) {
    std::visit(
        [this](const auto& e) {
            using Event = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<Event, TouchPress> || std::is_same_v<Event, TouchDrag> ||
                          std::is_same_v<Event, TouchRelease>) {
                if (e.finger == 0) pointer_ = e.position;
            }
        },
        event);
}

bool InputRouter::map_receives(const TouchPress& press, UiCapture capture) {
    if (capture.pointer) {
        // A second press with no release between them may find the finger still owned by the map,
        // so the old entry goes.
        map_fingers_.erase(press.finger);
        return false;
    }
    map_fingers_.insert(press.finger);
    return true;
}

bool InputRouter::map_receives(const TouchDrag& drag, UiCapture) const {
    return map_fingers_.contains(drag.finger);
}

bool InputRouter::map_receives(const TouchRelease& release, UiCapture) {
    // erase returns 1 for a finger the map owned and 0 otherwise, so one call both answers and
    // ends the ownership.
    return map_fingers_.erase(release.finger) > 0;
}

bool InputRouter::map_receives(const WheelScroll&, UiCapture capture) const { return !capture.pointer; }

bool InputRouter::map_receives(const PinchGesture&, UiCapture capture) const { return !capture.pointer; }

bool InputRouter::map_receives(const PanGesture&, UiCapture capture) const { return !capture.pointer; }

bool InputRouter::map_receives(const KeyInput& key, UiCapture capture) {
    switch (key.state) {
        case KeyState::PRESSED:
            if (capture.keyboard) {
                map_keys_.erase(key.key);
                return false;
            }
            map_keys_.insert(key.key);
            return true;
        case KeyState::ECHO:
            return map_keys_.contains(key.key);
        case KeyState::RELEASED:
            return map_keys_.erase(key.key) > 0;
    }
    return false;
}

// Reached by an ActionInput passed to route itself; actions raised by a key reuse that key's
// answer.
bool InputRouter::map_receives(const ActionInput&, UiCapture capture) const { return !capture.keyboard; }

void InputRouter::deliver(const InputEvent& event, bool to_map) {
    input.emit(event);
    if (to_map) unhandled_input.emit(event);
}

}  // namespace engine
