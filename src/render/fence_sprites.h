#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/content/looks.h"
#include "engine/canvas.h"
#include "engine/vec2.h"
#include "render/looks/fence_sheet.h"
#include "render/texture_cache.h"
#include "render/visible_cells.h"
#include "render/world_sprite.h"
#include "world/enclosures/enclosure_fence.h"
#include "world/enclosures/fence_layout.h"

namespace zoo {

// The fence pieces' pictures: each fence look's frame for a side and a row (plain, gate, open gate),
// cut to what the piece covers and drawn once per detail level, so that fences stay sharp at every zoom;
// kept within the textures' budget. A piece is drawn in upright strips of its picture, each only as tall
// as the fence is there: the screen pays little for the clear corners around a slanting fence.
class FenceSprites {
  public:
    explicit FenceSprites(engine::Canvas& canvas) : textures_(canvas) {}

    // Sprites made from now on belong to a new frame; those of earlier frames may lose their pictures.
    void begin_frame() { textures_.begin_frame(); }

    // The rectangle of the world that the piece's picture covers at `position`.
    WorldRect area(const FenceLook& look, const FencePiece& piece, EnclosureFence::FRAME frame,
                   engine::Vec2 position);

    // Adds the sprites of a piece of a fence of the look showing `frame` at `position`, drawn in the piece's
    // draw order.
    void add_sprites(const FenceLook& look, const FencePiece& piece, EnclosureFence::FRAME frame,
                     engine::Vec2 position, int level, std::vector<WorldSprite>& sprites);

  private:
    const FencePieceCover& cover(const FenceLook& look, int column, int row);
    int look_number(const FenceLook& look);

    TextureCache textures_;
    std::vector<FenceLook> looks_;                               // numbered by their place, for the keys
    std::unordered_map<std::uint64_t, FencePieceCover> covers_;  // by the key of the pictures at level 0
};

}  // namespace zoo
