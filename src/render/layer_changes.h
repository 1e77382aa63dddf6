#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/vec2.h"
#include "world/tile_layer.h"

namespace zoo {

// What changed in a tile layer from one look at it to the next.
class LayerChanges {
  public:
    // The cells whose tile differs from the last look's (from an empty layer's at the first look), in
    // cell order. Cheap while the layer's version stays the same.
    std::vector<engine::Cell> take(const TileLayer& layer);

  private:
    std::uint64_t version_ = 0;
    std::vector<std::pair<engine::Cell, Tile>> tiles_;  // at the last look, in cell order
};

}  // namespace zoo
