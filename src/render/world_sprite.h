#pragma once

#include "engine/canvas.h"
#include "engine/vec2.h"

namespace zoo {

// The picture of something standing in the world, where it stands, and its draw order: objects of a
// lower order are drawn first, and of equal orders the one standing higher up the screen.
struct WorldSprite {
    // In the draw order of the cell under `position`.
    WorldSprite(engine::Vec2 standing_at, engine::Sprite picture);
    // In an order of its own, such as a fence piece's just before or after its cell's.
    WorldSprite(engine::Vec2 standing_at, engine::Sprite picture, int order)
        : position(standing_at), sprite(picture), draw_order(order) {}

    engine::Vec2 position;
    engine::Sprite sprite;
    int draw_order;
};

}  // namespace zoo
