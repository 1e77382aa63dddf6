#include "engine/input_bindings.h"

namespace engine {

void ActionBindings::bind(Key key, std::string_view action) { bindings_.emplace_back(key, action); }

std::vector<std::string_view> ActionBindings::actions_for(Key key) const {
    std::vector<std::string_view> actions;
    for (const auto& [bound_key, action] : bindings_) {
        if (bound_key == key) actions.push_back(action);
    }
    return actions;
}

ActionBindings default_action_bindings() {
    ActionBindings bindings;
    bindings.bind(Key::ESCAPE, action::ESCAPE);
    bindings.bind(Key::F5, action::SAVE_GAME);
    bindings.bind(Key::F7, action::DEBUG_UPDATE_POPUP);
    bindings.bind(Key::F8, action::CONFETTI_VFX);
    bindings.bind(Key::F9, action::DEBUG_MENU);
    bindings.bind(Key::F10, action::DEBUG_SHOW_OCCUPIED_CELLS);
    bindings.bind(Key::NUM_1, action::DEBUG_TOGGLE_UI);
    bindings.bind(Key::NUM_2, action::DEBUG_TOGGLE_GRID);
    bindings.bind(Key::SHIFT, action::DEBUG_FREE_CAMERA);
    bindings.bind(Key::APOSTROPHE, action::DEBUG_FAST_FORWARD);
    bindings.bind(Key::P, action::DEBUG_TEST_NOTIFICATION);
    return bindings;
}

}  // namespace engine
