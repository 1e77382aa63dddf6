#pragma once

#include <optional>

#include "engine/canvas.h"
#include "render/texture_cache.h"
#include "render/visible_cells.h"
#include "render/world_sprite.h"

namespace zoo {

class AnimalFeed;
class Dropping;

// The pictures of feed spots (by feed type and fill) and of droppings (by heap), one per look and detail
// level, drawn on first use and kept within the textures' budget.
class FeedSprites {
  public:
    explicit FeedSprites(engine::Canvas& canvas) : textures_(canvas) {}

    // Sprites made from now on belong to a new frame; those of earlier frames may lose their pictures.
    void begin_frame() { textures_.begin_frame(); }

    // The spot at the centre of its cell, in the cell's draw order, when it meets `rect`.
    std::optional<WorldSprite> feed_spot(const AnimalFeed& feed, const WorldRect& rect, int level);
    // The heap where it lies, in the draw order of the cell under it, when it meets `rect`.
    std::optional<WorldSprite> dropping(const Dropping& dropping, const WorldRect& rect, int level);

  private:
    TextureCache textures_;
};

}  // namespace zoo
