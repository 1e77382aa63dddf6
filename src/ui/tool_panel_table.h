#pragma once

#include <optional>
#include <string_view>

#include "core/id_refs.h"

namespace zoo {

// What a tool does to a part of the tool panel when it is selected.
enum class PanelChange { UNCHANGED, SHOWN, HIDDEN };

// How the in-game screen's tool panel shows one tool.
struct ToolPanelEntry {
    IdRefs::TOOLS tool;
    std::string_view label_key;  // the tool label's translation key; empty leaves the label as it is
    PanelChange contextual_bulldozer;
    std::optional<IdRefs::TOOLS> contextual_bulldozer_tool;  // none leaves it as it is
    PanelChange building_buttons;
    bool shows_whole_screen;  // the tool is chosen in a screen whose opening hid this one
};

// The tool's entry; null for the tools the panel does not label (NONE, ANIMAL and the unused kinds).
const ToolPanelEntry* find_tool_panel_entry(IdRefs::TOOLS tool);

// The six tools that remove things: they are not remembered and they redden the tool border.
bool is_bulldozing_tool(IdRefs::TOOLS tool);

}  // namespace zoo
