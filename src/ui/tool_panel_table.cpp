/*
 * Holds one row for each tool that changes the tool panel, and answers two questions about tools.
 * The lookup searches by tool, so the order of the rows carries no meaning. The bulldozing test is
 * a switch of its own and does not read the table, so a new removing tool has to be entered in
 * both.
 */
#include "ui/tool_panel_table.h"

#include <algorithm>
#include <array>

namespace zoo {

namespace {

using T = IdRefs::TOOLS;
using enum PanelChange;

// The columns follow ToolPanelEntry. Selecting PATH, for example, sets the path label, shows the
// contextual bulldozer with BULLDOZER_PATH as its tool and hides the building buttons. The count
// must match the rows: one row too many does not compile, while a missing one would leave a zeroed
// entry that matches the tool of value 0.
constexpr std::array<ToolPanelEntry, 21> kToolPanel = {{
    {T::BULLDOZER_PATH, "UI_TOOLLABEL_BULLDOZING_PATH", UNCHANGED, std::nullopt, HIDDEN, false},
    {T::BULLDOZER_WATER, "UI_TOOLLABEL_BULLDOZING_WATER", UNCHANGED, std::nullopt, HIDDEN, false},
    {T::BULLDOZER_FIXTURE, "UI_TOOLLABEL_BULLDOZING_FIXTURE", UNCHANGED, std::nullopt, HIDDEN, false},
    {T::BULLDOZER_SCENERY, "UI_TOOLLABEL_BULLDOZING_SCENERY", UNCHANGED, std::nullopt, HIDDEN, false},
    {T::BULLDOZER_ENCLOSURE, "UI_TOOLLABEL_BULLDOZING_ENCLOSURE", UNCHANGED, std::nullopt, HIDDEN, false},
    {T::REMOVE_TERRAIN_PAINT, "", UNCHANGED, std::nullopt, HIDDEN, false},
    {T::PATH, "UI_TOOLLABEL_PATH", SHOWN, T::BULLDOZER_PATH, HIDDEN, false},
    {T::WATER, "UI_TOOLLABEL_BULLDOZING_WATER", SHOWN, T::BULLDOZER_WATER, HIDDEN, false},
    {T::DECORATION, "UI_TOOLLABEL_BULLDOZING_FIXTURE", SHOWN, T::BULLDOZER_FIXTURE, SHOWN, false},
    {T::FIXTURE, "UI_TOOLLABEL_BULLDOZING_FIXTURE", SHOWN, T::BULLDOZER_FIXTURE, UNCHANGED, false},
    {T::TREE, "UI_TOOLLABEL_SCENERY", SHOWN, T::BULLDOZER_SCENERY, HIDDEN, false},
    {T::VEGETATION, "UI_TOOLLABEL_SCENERY", SHOWN, T::BULLDOZER_SCENERY, HIDDEN, false},
    {T::ROCK, "UI_TOOLLABEL_SCENERY", SHOWN, T::BULLDOZER_SCENERY, HIDDEN, false},
    {T::ENCLOSURE, "UI_TOOLLABEL_ENCLOSURE", SHOWN, T::BULLDOZER_ENCLOSURE, HIDDEN, false},
    {T::TERRAIN, "UI_TOOLLABEL_TERRAIN", HIDDEN, std::nullopt, HIDDEN, false},
    {T::TERRAIN_PAINT, "UI_TOOLLABEL_TERRAIN", UNCHANGED, T::REMOVE_TERRAIN_PAINT, HIDDEN, false},
    {T::BUILDING, "UI_TOOLLABEL_BUILDING", HIDDEN, std::nullopt, SHOWN, false},
    {T::SHELTER, "UI_TOOLLABEL_BUILDING", HIDDEN, std::nullopt, SHOWN, false},
    {T::ENTRANCE, "UI_TOOLLABEL_ENTRANCE", HIDDEN, std::nullopt, HIDDEN, false},
    {T::SELECT_STATION, "UI_TOOLLABEL_CHANGE_STATION", HIDDEN, std::nullopt, HIDDEN, true},
    {T::TOGGLE_FEED, "UI_TOOLLABEL_TOGGLE_FEED", HIDDEN, std::nullopt, HIDDEN, true},
}};

}  // namespace

const ToolPanelEntry* find_tool_panel_entry(IdRefs::TOOLS tool) {
    const auto found = std::ranges::find(kToolPanel, tool, &ToolPanelEntry::tool);
    // The pointer leads into the constant table, so it stays valid for the whole run.
    return found == kToolPanel.end() ? nullptr : &*found;
}

bool is_bulldozing_tool(IdRefs::TOOLS tool) {
    switch (tool) {
        case T::BULLDOZER_PATH:
        case T::BULLDOZER_WATER:
        case T::BULLDOZER_FIXTURE:
        case T::BULLDOZER_SCENERY:
        case T::BULLDOZER_ENCLOSURE:
        case T::REMOVE_TERRAIN_PAINT:
            return true;
        // A tool added to the enum lands here until it is listed above.
        default:
            return false;
    }
}

}  // namespace zoo
