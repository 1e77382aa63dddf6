#pragma once

#include <algorithm>
#include <array>

#include "core/id_refs.h"

namespace zoo::tool_groups {

using TOOLS = IdRefs::TOOLS;

// Tools under which every gesture drives the camera and a tap selects.
inline constexpr std::array free_cam_tools{TOOLS::NONE, TOOLS::ENTRANCE, TOOLS::SELECT_STATION};
inline constexpr std::array bulldozer_tools{TOOLS::BULLDOZER_ENCLOSURE, TOOLS::BULLDOZER_FIXTURE,
                                            TOOLS::BULLDOZER_PATH,      TOOLS::BULLDOZER_SCENERY,
                                            TOOLS::BULLDOZER_WATER,     TOOLS::REMOVE_TERRAIN_PAINT};
// Tools whose one-finger drag always belongs to the tool.
inline constexpr std::array highlight_tools{TOOLS::ENCLOSURE, TOOLS::PATH, TOOLS::TERRAIN,
                                            TOOLS::TERRAIN_PAINT, TOOLS::WATER};
// Tools that place one object on a footprint: tap, rotate, build.
inline constexpr std::array building_placement_tools{TOOLS::BUILDING,   TOOLS::SHELTER, TOOLS::EATERY,
                                                     TOOLS::RESTAURANT, TOOLS::SERVICE, TOOLS::ADMINISTRATION,
                                                     TOOLS::DECORATION};
// Area bulldozers remove the dragged rectangle; the others sweep.
inline constexpr std::array area_bulldozer_tools{TOOLS::BULLDOZER_PATH, TOOLS::BULLDOZER_ENCLOSURE,
                                                 TOOLS::REMOVE_TERRAIN_PAINT};

template <std::size_t N>
constexpr bool contains(const std::array<TOOLS, N>& group, TOOLS tool) {
    return std::ranges::find(group, tool) != group.end();
}

// Tools that scroll the camera while a touch is held near the screen's edge.
constexpr bool is_edge_scrolling(TOOLS tool) {
    return tool == TOOLS::PATH || tool == TOOLS::ENCLOSURE || tool == TOOLS::TERRAIN ||
           tool == TOOLS::WATER || contains(bulldozer_tools, tool);
}

}  // namespace zoo::tool_groups
