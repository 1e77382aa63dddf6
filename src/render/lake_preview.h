#pragma once

#include "engine/canvas.h"
#include "world/water/water_manager.h"

namespace zoo {

// The outline being drawn with the water tool, open, in its colour (blue while it would make a lake, red
// otherwise), a few screen pixels wide at every zoom.
void draw_lake_preview(engine::Canvas& canvas, const WaterManager::Placeholder& preview);

}  // namespace zoo
