#pragma once

#include <optional>
#include <vector>

#include "engine/canvas.h"
#include "render/looks.h"
#include "render/texture_cache.h"
#include "render/visible_cells.h"

namespace zoo {

class TileLayer;

// Draws the path layer: each path cell in its path's look and shape, building floors in a plain paving,
// and the road that leads from the gate out of the zoo.
class PathRenderer {
  public:
    // Reads the paths' looks from the content catalogue; textures are made on `canvas`.
    explicit PathRenderer(engine::Canvas& canvas);

    void draw(const TileLayer& paths, const WorldRect& rect, int level);

  private:
    void draw_road(const WorldRect& rect, int level);
    void draw_cell(engine::Cell cell, int row, int shape, int level);
    const PathLook* look_of(int row) const;

    engine::Canvas& canvas_;
    std::vector<std::optional<PathLook>> looks_;  // by row of the path layer
    TextureCache textures_;
};

}  // namespace zoo
