/*
 * Holds key bindings as a flat list of pairs that a lookup scans from front to back, and builds
 * the default layout through a series of bind calls.
 */
#include "engine/input_bindings.h"

namespace engine {

void ActionBindings::bind(Key key, std::string_view action) { bindings_.emplace_back(key, action); }

// The views point into the strings held by bindings_, so they are good only until the next bind or
// the end of this object. A pair bound twice comes back twice.
std::vector<std::string_view> ActionBindings::actions_for(Key key) const {
    std::vector<std::string_view> actions;
    for (const auto& [bound_key, action] : bindings_) {
        if (bound_key == key) actions.push_back(action);
    }
    return actions;
}

ActionBindings default_action_bindings() {
    ActionBindings bindings;
    bindings.bind(Key::ESCAPE, action::kEscape);
    bindings.bind(Key::F5, action::kSaveGame);
    bindings.bind(Key::F7, action::kDebugUpdatePopup);
    bindings.bind(Key::F8, action::kConfettiVfx);
    bindings.bind(Key::F9, action::kDebugMenu);
    bindings.bind(Key::F10, action::kDebugShowOccupiedCells);
    bindings.bind(Key::NUM_1, action::kDebugToggleUi);
    bindings.bind(Key::NUM_2, action::kDebugToggleGrid);
    bindings.bind(Key::SHIFT, action::kDebugFreeCamera);
    bindings.bind(Key::APOSTROPHE, action::kDebugFastForward);
    bindings.bind(Key::P, action::kDebugTestNotification);
    return bindings;
}

}  // namespace engine
