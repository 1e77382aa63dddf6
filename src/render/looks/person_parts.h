#pragma once

#include "engine/color.h"
#include "engine/image_painter.h"
#include "engine/vec2.h"
#include "render/looks/layered_picture.h"
#include "render/looks/shapes.h"

namespace zoo {

// What the pictures of people (guests and staff) share: their limbs and the colours of their faces.

inline constexpr engine::Color kPersonEye = engine::Color::hex(0x231a16);
inline constexpr engine::Color kPersonMouth = engine::Color::hex(0x9a4a40);
inline constexpr engine::Color kPersonShadow{30, 36, 20, 90};

// An arm or a leg: from the shoulder or hip through the elbow or knee to the hand or foot.
struct Limb {
    engine::Vec2 root;
    engine::Vec2 joint;
    engine::Vec2 end;
};

// A limb from `root` to `end` whose joint lies `bend` off the middle between them.
inline Limb bent(engine::Vec2 root, engine::Vec2 end, engine::Vec2 bend) {
    return {root, lerp(root, end, 0.5) + bend, end};
}

inline void stroke_limb(LayeredPainter& painter, int layer, const Limb& limb, double width,
                        const engine::Paint& paint) {
    const engine::Vec2 points[] = {limb.root, limb.joint, limb.end};
    painter.stroke_polyline(layer, points, width, paint);
}

}  // namespace zoo
