#pragma once

#include "core/id_refs.h"
#include "core/tool_data.h"
#include "engine/vec2.h"
#include "world/tools/area_tool.h"

namespace zoo {

// The release of a tap with a single-tap tool: the gate of the enclosure where the touch began
// (ENTRANCE), the feed spots of the enclosure under the touch (TOGGLE_FEED), the payload's fixture at
// the sides of the path cell where the touch began (FIXTURE), the staff member's move to the station
// where the touch began (SELECT_STATION), or the payload's tree, plant or rock where the touch began
// (TREE, VEGETATION, ROCK; the scenery manager has the money and cell rules). `start` and
// `current` are the world positions where the touch began and where it is.
void act_on_tap(IdRefs::TOOLS tool, const ToolData& data, engine::Vec2 start, engine::Vec2 current,
                const ToolTargets& targets);

}  // namespace zoo
