#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace zoo {

// The start callbacks a quest may name in quest_start_callback. Quests run them through this table only.
inline constexpr std::array<std::string_view, 7> quest_start_callback_names = {
    "add_initial_animal",          "show_ui",
    "highlight_path_construction", "highlight_enclosure_construction",
    "highlight_animal_mode",       "highlight_expedition_mode",
    "remove_highlights",
};

constexpr bool is_quest_start_callback(std::string_view name) {
    return std::ranges::find(quest_start_callback_names, name) != quest_start_callback_names.end();
}

}  // namespace zoo
