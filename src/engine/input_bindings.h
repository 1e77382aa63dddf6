#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input_events.h"

namespace engine {

// Names of the input actions the game reads.
namespace action {
inline constexpr std::string_view kEscape = "Escape";
inline constexpr std::string_view kSaveGame = "save_game";
inline constexpr std::string_view kConfettiVfx = "confetti_vfx";
inline constexpr std::string_view kDebugUpdatePopup = "DebugUpdatePopup";
// Developer keys.
inline constexpr std::string_view kDebugMenu = "debug_menu";
inline constexpr std::string_view kDebugShowOccupiedCells = "debug_show_occupied_cells";
inline constexpr std::string_view kDebugToggleUi = "debug_toggle_ui";
inline constexpr std::string_view kDebugToggleGrid = "debug_toggle_grid";
inline constexpr std::string_view kDebugFreeCamera = "debug_free_camera";
inline constexpr std::string_view kDebugFastForward = "debug_fast_forward";
inline constexpr std::string_view kDebugTestNotification = "debug_test_notification";
}  // namespace action

// Which actions each key raises. A key may raise several actions, and an action may have several keys.
class ActionBindings {
  public:
    void bind(Key key, std::string_view action);
    // In the order they were bound.
    std::vector<std::string_view> actions_for(Key key) const;

  private:
    std::vector<std::pair<Key, std::string>> bindings_;
};

// The game's key layout.
ActionBindings default_action_bindings();

}  // namespace engine
