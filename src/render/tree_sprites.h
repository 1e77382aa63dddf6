#pragma once

#include "engine/canvas.h"
#include "engine/vec2.h"
#include "render/texture_cache.h"
#include "render/world_sprite.h"

namespace zoo {

class tree_resource;

// The trees' pictures: each record's frame of the tree sheet (its column, and the row a tree drew),
// drawn once per detail level so that trees stay sharp at every zoom, and kept within the textures'
// budget.
class TreeSprites {
  public:
    explicit TreeSprites(engine::Canvas& canvas) : textures_(canvas) {}

    // Sprites made from now on belong to a new frame; those of earlier frames may lose their pictures.
    void begin_frame() { textures_.begin_frame(); }

    // A tree of the record, drawn on sheet row `row`, standing at `position`.
    WorldSprite sprite(const tree_resource& tree, int row, engine::Vec2 position, int level);

  private:
    TextureCache textures_;
};

}  // namespace zoo
