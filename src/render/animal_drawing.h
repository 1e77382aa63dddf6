#pragma once

#include <span>
#include <vector>

#include "engine/canvas.h"
#include "render/feed_sprites.h"
#include "render/visible_cells.h"
#include "render/world_sprite.h"

namespace zoo {

class EnclosureManager;

// What lives in the enclosures adds to a frame: the feed spots and droppings whose pictures meet the
// screen, each in the draw order of its cell.
class AnimalDrawing {
  public:
    explicit AnimalDrawing(engine::Canvas& canvas) : feed_(canvas) {}

    void gather(const EnclosureManager& manager, const WorldRect& rect, int level);

    std::span<const WorldSprite> sprites() const { return sprites_; }

  private:
    FeedSprites feed_;
    std::vector<WorldSprite> sprites_;
};

}  // namespace zoo
