#pragma once

#include <optional>
#include <vector>

#include "core/content/looks.h"
#include "engine/vec2.h"
#include "render/ground_picture.h"
#include "render/picture_cache.h"

namespace zoo {

class TileLayer;

// Draws the path layer: each path cell in its path's look and shape, building floors in a plain paving,
// and the road that leads from the gate out of the zoo.
class PathRenderer {
  public:
    // Reads the paths' looks from the content catalogue.
    PathRenderer();

    // Lays the paths of the picture's rectangle on it.
    void draw(const TileLayer& paths, GroundPicture& picture);

  private:
    void draw_road(GroundPicture& picture);
    void draw_cell(GroundPicture& picture, engine::Cell cell, int row, int shape);
    const PathLook* look_of(int row) const;

    std::vector<std::optional<PathLook>> looks_;  // by row of the path layer
    PictureCache tiles_;
};

}  // namespace zoo
