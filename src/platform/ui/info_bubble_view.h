#pragma once

#include "engine/canvas.h"

namespace zoo {
class InfoBubble;
}

namespace platform {

// The bubble over its object, placed and sized through the world's view; its more-info button acts on
// the bubble.
void draw_info_bubble(zoo::InfoBubble& bubble, const engine::View& view);

}  // namespace platform
