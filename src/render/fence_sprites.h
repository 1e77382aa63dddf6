#pragma once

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
// drawn once per detail level so that fences stay sharp at every zoom, and kept within the textures'
// budget.
class FenceSprites {
  public:
    explicit FenceSprites(engine::Canvas& canvas) : textures_(canvas) {}

    // Sprites made from now on belong to a new frame; those of earlier frames may lose their pictures.
    void begin_frame() { textures_.begin_frame(); }

    // The rectangle of the world that a piece at `position` may cover, whatever its frame.
    static WorldRect area(const FencePiece& piece, engine::Vec2 position);

    // A piece of a fence of the look showing `frame`, at `position`, drawn in the piece's draw order.
    WorldSprite sprite(const FenceLook& look, const FencePiece& piece, EnclosureFence::FRAME frame,
                       engine::Vec2 position, int level);

  private:
    int look_number(const FenceLook& look);

    TextureCache textures_;
    std::vector<FenceLook> looks_;  // numbered by their place, for the textures' keys
};

}  // namespace zoo
