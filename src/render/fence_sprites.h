#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/content/looks.h"
#include "engine/canvas.h"
#include "engine/vec2.h"
#include "render/texture_cache.h"
#include "render/visible_cells.h"
#include "render/world_sprite.h"
#include "world/enclosures/enclosure_fence.h"
#include "world/enclosures/fence_layout.h"

namespace zoo {

// The fence pieces' pictures: each fence look's frame for a side and a row (plain, gate, open gate),
// cut to what the piece covers and drawn once per detail level, so that fences stay sharp at every zoom
// and cost the screen no more than they show; kept within the textures' budget.
class FenceSprites {
  public:
    explicit FenceSprites(engine::Canvas& canvas) : textures_(canvas) {}

    // Sprites made from now on belong to a new frame; those of earlier frames may lose their pictures.
    void begin_frame() { textures_.begin_frame(); }

    // The rectangle of the world that the piece's picture covers at `position`.
    WorldRect area(const FenceLook& look, const FencePiece& piece, EnclosureFence::FRAME frame,
                   engine::Vec2 position);

    // A piece of a fence of the look showing `frame`, at `position`, drawn in the piece's draw order.
    WorldSprite sprite(const FenceLook& look, const FencePiece& piece, EnclosureFence::FRAME frame,
                       engine::Vec2 position, int level);

  private:
    // The part of the frame that the piece covers, and the key of its pictures at level 0.
    const engine::PixelRect& part(const FenceLook& look, int column, int row);
    int look_number(const FenceLook& look);

    TextureCache textures_;
    std::vector<FenceLook> looks_;  // numbered by their place, for the keys
    std::unordered_map<std::uint64_t, engine::PixelRect> parts_;
};

}  // namespace zoo
