#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/vec2.h"

namespace zoo {

// One cell's tile: which tile source it comes from and where it sits in that source's atlas.
struct Tile {
    int source = 0;
    engine::Cell atlas;

    bool operator==(const Tile&) const = default;
};

// One layer of the world's tiles: at most one tile per cell, on any cell (not only the playable square).
class TileLayer {
  public:
    static constexpr engine::Cell kNoAtlas{-1, -1};

    void set_cell(engine::Cell cell, Tile tile);
    void erase_cell(engine::Cell cell);
    void clear();

    std::optional<Tile> get_cell(engine::Cell cell) const;
    bool has_cell(engine::Cell cell) const { return tiles_.contains(cell); }
    // The atlas column and row of the cell's tile, kNoAtlas when it holds none.
    engine::Cell get_cell_atlas_coords(engine::Cell cell) const;
    // The atlas row of the cell's tile, -1 when it holds none.
    int get_cell_row(engine::Cell cell) const { return get_cell_atlas_coords(cell).y; }
    // Every cell that holds a tile, sorted by x, then y.
    std::vector<engine::Cell> get_used_cells() const;
    // Calls `visit(cell, tile)` for every cell that holds a tile, in no particular order.
    template <typename Visit>
    void for_each_tile(Visit&& visit) const {
        for (const auto& [cell, tile] : tiles_) visit(cell, tile);
    }
    std::size_t size() const { return tiles_.size(); }
    bool empty() const { return tiles_.empty(); }
    // Names the tiles the layer holds: every change takes a number that no layer has had before, and a
    // copy keeps its original's. Equal versions mean equal tiles; 0 is a layer that was never written.
    std::uint64_t version() const { return version_; }

    // Whether the layer is drawn; the highlight layers hide while they show nothing.
    bool visible = true;

  private:
    void changed();

    std::unordered_map<engine::Cell, Tile, engine::CellHash> tiles_;
    std::uint64_t version_ = 0;
};

}  // namespace zoo
