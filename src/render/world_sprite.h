#pragma once

#include "engine/canvas.h"
#include "engine/vec2.h"

namespace zoo {

// The picture of something standing in the world, and where it stands: the cell under that point
// decides its draw order.
struct WorldSprite {
    engine::Vec2 position;
    engine::Sprite sprite;
};

}  // namespace zoo
