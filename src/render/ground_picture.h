#pragma once

#include "engine/color.h"
#include "engine/image.h"
#include "engine/vec2.h"
#include "render/visible_cells.h"

namespace zoo {

// A picture of a rectangle of the world at a detail level, onto which tiles' pictures are laid one over
// another, as the canvas would blend them.
class GroundPicture {
  public:
    // `rect` must be a whole number of the level's image pixels wide and high. Clear pixels hold `clear`
    // with no alpha, so that a filtered edge of the ground fades toward that colour.
    GroundPicture(const WorldRect& rect, int level, engine::Color clear);

    const WorldRect& rect() const { return rect_; }
    int level() const { return level_; }
    // The rectangle that a cell's diamond's box (64 x 32 world pixels) must meet for the cell's tile to
    // show here: the picture's, grown by the margin of a tile.
    const WorldRect& reach() const { return reach_; }
    // True until a tile is laid.
    bool empty() const { return empty_; }
    const engine::Image& image() const { return image_; }

    // Lays a tile's picture, drawn at the level's scale, over the cell's diamond.
    void place(const engine::Image& tile, engine::Cell cell);

  private:
    WorldRect rect_;
    WorldRect reach_;
    int level_;
    double scale_;
    engine::Image image_;
    bool empty_ = true;
};

}  // namespace zoo
