#include "render/fence_sprites.h"

#include <algorithm>

#include "render/detail_level.h"
#include "render/looks/fence_sheet.h"
#include "render/tile_key.h"

namespace zoo {

namespace {

using engine::Vec2;

bool same_look(const FenceLook& a, const FenceLook& b) {
    return a.style == b.style && a.color == b.color && a.post_color == b.post_color;
}

// From the piece's position to the top-left corner of the part, in world pixels.
Vec2 corner_offset(const engine::PixelRect& part) {
    return Vec2{static_cast<double>(part.x), static_cast<double>(part.y)} - Vec2{kFenceBaseX, kFenceBaseY};
}

}  // namespace

WorldRect FenceSprites::area(const FenceLook& look, const FencePiece& piece, EnclosureFence::FRAME frame,
                             Vec2 position) {
    const engine::PixelRect& covered = part(look, static_cast<int>(piece.side), static_cast<int>(frame));
    const Vec2 corner = position + corner_offset(covered);
    return {corner, corner + Vec2{static_cast<double>(covered.w), static_cast<double>(covered.h)}};
}

WorldSprite FenceSprites::sprite(const FenceLook& look, const FencePiece& piece, EnclosureFence::FRAME frame,
                                 Vec2 position, int level) {
    const int column = static_cast<int>(piece.side);
    const int row = static_cast<int>(frame);
    const engine::PixelRect& covered = part(look, column, row);
    const double scale = detail_scale(level);
    const CachedTexture& picture = textures_.get(tile_key(look_number(look), row, column, level), [&] {
        return draw_fence_piece(look, column, row, scale, covered);
    });
    return {position,
            {.texture = picture.texture,
             .source = {0, 0, picture.width, picture.height},
             .position = position + corner_offset(covered),
             .size = Vec2{static_cast<double>(picture.width), static_cast<double>(picture.height)} / scale},
            piece.draw_order()};
}

const engine::PixelRect& FenceSprites::part(const FenceLook& look, int column, int row) {
    const std::uint64_t key = tile_key(look_number(look), row, column, 0);
    if (const auto known = parts_.find(key); known != parts_.end()) return known->second;
    return parts_.emplace(key, fence_piece_bounds(look, column, row)).first->second;
}

int FenceSprites::look_number(const FenceLook& look) {
    const auto known =
        std::ranges::find_if(looks_, [&](const FenceLook& other) { return same_look(look, other); });
    if (known != looks_.end()) return static_cast<int>(known - looks_.begin());
    looks_.push_back(look);
    return static_cast<int>(looks_.size()) - 1;
}

}  // namespace zoo
