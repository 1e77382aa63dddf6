#include "render/lake_sprites.h"

#include <bit>
#include <cstdint>
#include <span>

#include "render/looks/lake_picture.h"
#include "render/standing_sprite.h"
#include "world/water/lake.h"

namespace zoo {

namespace {

// Names a shoreline's picture at a level: lakes of the same shore share it, and a new lake never takes
// the picture of one gone before it.
std::uint64_t shoreline_key(std::span<const engine::Vec2> shoreline, int level) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](double value) {
        hash ^= std::bit_cast<std::uint64_t>(value);
        hash *= 1099511628211ull;
    };
    for (const engine::Vec2 p : shoreline) {
        add(p.x);
        add(p.y);
    }
    return hash << 3 | static_cast<std::uint64_t>(level);
}

}  // namespace

std::optional<WorldSprite> LakeSprites::sprite(const Lake& lake, const LakeLook& look, const WorldRect& rect,
                                               int level) {
    const std::span<const engine::Vec2> shoreline = lake.shoreline_points();
    const StandingFrame frame = lake_frame(shoreline);
    if (shoreline.empty() || !standing_rect(frame, {}).meets(rect)) return std::nullopt;
    const int baked_level = fitting_level(frame, level);
    const engine::Sprite picture = standing_sprite(
        textures_, shoreline_key(shoreline, baked_level), frame, {}, baked_level, std::nullopt,
        [&](engine::ImagePainter& painter) { draw_lake(painter, look, shoreline); });
    return WorldSprite(lake.centroid(), picture, kGroundOrder);
}

}  // namespace zoo
