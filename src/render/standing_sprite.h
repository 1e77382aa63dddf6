#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/canvas.h"
#include "engine/color.h"
#include "engine/image.h"
#include "engine/image_painter.h"
#include "engine/vec2.h"
#include "render/detail_level.h"
#include "render/looks/standing_frame.h"
#include "render/texture_cache.h"
#include "render/visible_cells.h"

namespace zoo {

// The rectangle of the world a picture of `frame` covers when its thing stands at `at`.
inline WorldRect standing_rect(const StandingFrame& frame, engine::Vec2 at) {
    return {at + frame.min, at + frame.max};
}

// The finest level at most `level` at which a picture of `frame` keeps within `max_pixels`, so that a
// large thing seen close up is enlarged a little rather than baked huge.
inline int fitting_level(const StandingFrame& frame, int level, double max_pixels = 1.5e6) {
    const engine::Vec2 size = frame.size();
    while (level > 0 && size.x * size.y * detail_scale(level) * detail_scale(level) > max_pixels) --level;
    return level;
}

// A cache key for the picture of a content record, told apart by `variant` (below 32) and the detail level.
inline std::uint64_t record_key(const void* record, int variant, int level) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(record)) << 8 |
           static_cast<std::uint64_t>(variant) << 3 | static_cast<std::uint64_t>(level);
}

// The sprite of a thing standing at `at` whose picture, of `frame`, `draw(painter)` paints in world pixels
// from where it stands. The picture is baked once per key at the detail level and kept in `textures`;
// `outline` rings it in one pixel of that colour.
template <typename Draw>
engine::Sprite standing_sprite(TextureCache& textures, std::uint64_t key, const StandingFrame& frame,
                               engine::Vec2 at, int level, std::optional<engine::Color> outline,
                               Draw&& draw) {
    const double scale = detail_scale(level);
    const CachedTexture& baked = textures.get(key, [&] {
        const engine::Vec2 size = frame.size() * scale;
        engine::Image image(static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y)));
        engine::ImagePainter painter(image);
        painter.set_transform(engine::Affine::scaling(scale) * engine::Affine::translation(frame.min * -1.0));
        draw(painter);
        if (outline) engine::add_outline(image, *outline);
        return image;
    });
    return {
        .texture = baked.texture,
        .source = {0, 0, baked.width, baked.height},
        .position = at + frame.min,
        .size = engine::Vec2{static_cast<double>(baked.width), static_cast<double>(baked.height)} / scale};
}

// The sprite grown by `scale` about the point `at` it stands on (a pop-in).
inline engine::Sprite scaled_about(engine::Sprite sprite, engine::Vec2 at, engine::Vec2 scale) {
    const engine::Vec2 offset = sprite.position - at;
    sprite.position = at + engine::Vec2{offset.x * scale.x, offset.y * scale.y};
    sprite.size = {sprite.size.x * scale.x, sprite.size.y * scale.y};
    return sprite;
}

}  // namespace zoo
