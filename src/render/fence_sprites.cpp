/*
 * Turns fence pieces into sprites cut from one cached picture per look, side, frame and detail
 * level. `cover` tells which part of the frame a piece fills, as bounds and as strips: `area` uses
 * the bounds to test visibility, and `add_sprites` draws just that part. Both caches take their
 * keys from `look_number`, so equal looks share their pictures.
 */
#include "render/fence_sprites.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "render/detail_level.h"
#include "render/tile_key.h"

namespace zoo {

namespace {

using engine::Vec2;

// Where pieces show smaller than this level draws them, a sprite more costs more than the clear pixels
// it spares: the piece is drawn whole.
constexpr int kFirstLevelInStrips = 3;

// Looks that agree in these three fields get one number, hence one set of pictures and covers; a
// further field that changed the drawing would have to be compared here too.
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
    const engine::PixelRect& bounds =
        cover(look, static_cast<int>(piece.side), static_cast<int>(frame)).bounds;
    const Vec2 corner = position + corner_offset(bounds);
    return {corner, corner + Vec2{static_cast<double>(bounds.w), static_cast<double>(bounds.h)}};
}

void FenceSprites::add_sprites(const FenceLook& look, const FencePiece& piece, EnclosureFence::FRAME frame,
                               Vec2 position, int level, std::vector<WorldSprite>& sprites) {
    const int column = static_cast<int>(piece.side);
    const int row = static_cast<int>(frame);
    const FencePieceCover& covered = cover(look, column, row);
    const double scale = detail_scale(level);
    const CachedTexture& picture = textures_.get(tile_key(look_number(look), row, column, level), [&] {
        return draw_fence_piece(look, column, row, scale, covered.bounds);
    });
    const Vec2 corner = position + corner_offset(covered.bounds);
    // A strip's edges in the picture's pixels: its sides shared with its neighbours', its top and bottom
    // rounded outward.
    const auto to_picture = [&](int frame_pixels, int picture_size, double (*round)(double)) {
        // Clamped because rounding outward may step past the picture's edge, and the source
        // rectangle has to stay inside it.
        return std::clamp(static_cast<int>(round(frame_pixels * scale)), 0, picture_size);
    };
    // Whole pieces up to level 2, strips from level 3 on; the bounds then pass through the same
    // loop as a single strip.
    const std::span<const engine::PixelRect> strips =
        level >= kFirstLevelInStrips ? std::span<const engine::PixelRect>(covered.strips)
                                     : std::span<const engine::PixelRect>(&covered.bounds, 1);
    for (const engine::PixelRect& strip : strips) {
        const int left = to_picture(strip.x - covered.bounds.x, picture.width, std::round);
        const int right = to_picture(strip.x + strip.w - covered.bounds.x, picture.width, std::round);
        const int top = to_picture(strip.y - covered.bounds.y, picture.height, std::floor);
        const int bottom = to_picture(strip.y + strip.h - covered.bounds.y, picture.height, std::ceil);
        // A strip too thin to cover a pixel after rounding gives no sprite.
        if (right <= left || bottom <= top) continue;
        sprites.emplace_back(
            position,
            engine::Sprite{
                .texture = picture.texture,
                .source = {left, top, right - left, bottom - top},
                .position = corner + Vec2{static_cast<double>(left), static_cast<double>(top)} / scale,
                .size = Vec2{static_cast<double>(right - left), static_cast<double>(bottom - top)} / scale},
            piece.draw_order());
    }
}

const FencePieceCover& FenceSprites::cover(const FenceLook& look, int column, int row) {
    // The level is always 0 here, as the cover is measured in frame pixels and is the same at each
    // detail level.
    const std::uint64_t key = tile_key(look_number(look), row, column, 0);
    if (const auto known = covers_.find(key); known != covers_.end()) return known->second;
    return covers_.emplace(key, fence_piece_cover(look, column, row)).first->second;
}

// The number is a position in `looks_`, so entries may only be added at the end while either cache
// holds keys made from it.
int FenceSprites::look_number(const FenceLook& look) {
    const auto known =
        std::ranges::find_if(looks_, [&](const FenceLook& other) { return same_look(look, other); });
    if (known != looks_.end()) return static_cast<int>(known - looks_.begin());
    looks_.push_back(look);
    return static_cast<int>(looks_.size()) - 1;
}

}  // namespace zoo
