#include "render/fence_sprites.h"

#include <algorithm>

#include "render/detail_level.h"
#include "render/looks/fence_sheet.h"
#include "render/tile_key.h"

namespace zoo {

namespace {

using engine::Vec2;

// From the piece's position to the top-left corner of its part of the frame, in world pixels.
Vec2 corner_offset(const FencePiece& piece) {
    const engine::PixelRect part = fence_piece_area(static_cast<int>(piece.side));
    return Vec2{static_cast<double>(part.x), static_cast<double>(part.y)} - Vec2{kFenceBaseX, kFenceBaseY};
}

bool same_look(const FenceLook& a, const FenceLook& b) {
    return a.style == b.style && a.color == b.color && a.post_color == b.post_color;
}

}  // namespace

WorldRect FenceSprites::area(const FencePiece& piece, Vec2 position) {
    const engine::PixelRect part = fence_piece_area(static_cast<int>(piece.side));
    const Vec2 corner = position + corner_offset(piece);
    return {corner, corner + Vec2{static_cast<double>(part.w), static_cast<double>(part.h)}};
}

WorldSprite FenceSprites::sprite(const FenceLook& look, const FencePiece& piece, EnclosureFence::FRAME frame,
                                 Vec2 position, int level) {
    const int column = static_cast<int>(piece.side);
    const int row = static_cast<int>(frame);
    const CachedTexture& picture = textures_.get(tile_key(look_number(look), row, column, level), [&] {
        return draw_fence_piece(look, column, row, detail_scale(level));
    });
    const double scale = detail_scale(level);
    return {position,
            {.texture = picture.texture,
             .source = {0, 0, picture.width, picture.height},
             .position = position + corner_offset(piece),
             .size = Vec2{static_cast<double>(picture.width), static_cast<double>(picture.height)} / scale},
            piece.draw_order()};
}

int FenceSprites::look_number(const FenceLook& look) {
    const auto known =
        std::ranges::find_if(looks_, [&](const FenceLook& other) { return same_look(look, other); });
    if (known != looks_.end()) return static_cast<int>(known - looks_.begin());
    looks_.push_back(look);
    return static_cast<int>(looks_.size()) - 1;
}

}  // namespace zoo
