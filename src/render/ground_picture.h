#pragma once

#include <span>

#include "engine/color.h"
#include "engine/image.h"
#include "engine/vec2.h"
#include "render/visible_cells.h"

namespace zoo {

// A picture of a rectangle of the world at a detail level, onto which tiles' pictures are laid one over
// another, as the canvas would blend them. One picture serves for many in turn, so its pixels are not
// allocated again each time.
class GroundPicture {
  public:
    // Starts a new picture. `rect` must be a whole number of the level's image pixels wide and high.
    // Clear pixels hold `clear` with no alpha, so that a filtered edge of the ground fades toward that
    // colour.
    void begin(const WorldRect& rect, int level, engine::Color clear);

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
    // Fills a polygon given in world pixels over what the picture holds.
    void fill_polygon(std::span<const engine::Vec2> world_points, engine::Color color);

  private:
    WorldRect rect_;
    WorldRect reach_;
    int level_ = 0;
    double scale_ = 1.0;
    engine::Image image_;
    bool empty_ = true;
};

}  // namespace zoo
