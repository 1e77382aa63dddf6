#pragma once

#include <map>
#include <span>

#include "engine/vec2.h"
#include "world/tile_map_ref.h"

namespace zoo {

class expedition_resource;
class terrain_resource;

// Paints the zoo's ground: one terrain per ground cell in one of three variants, an optional paint layer
// over it, and soft edges where two terrains meet. A game-scene object that keeps no state of its own:
// the layers of TileMapRef are the state.
class TerrainManager {
  public:
    static constexpr double kChangedCellCost = 5.0;
    static constexpr int kRandomMapPatches = 10;
    static constexpr int kPatchMinRadius = 5;
    static constexpr int kPatchMaxRadius = 15;
    // Edge-overlay columns by side.
    static constexpr int kNorthEdgeColumn = 3;
    static constexpr int kWestEdgeColumn = 4;
    static constexpr int kSouthEdgeColumn = 5;
    static constexpr int kEastEdgeColumn = 6;

    // Lays the starting ground, grass on every cell of the playable square: that square is the zoo's
    // ground. Create it before a saved game's layers are restored.
    TerrainManager();

    // Ground cells only. A ground terrain charges a flat 5.0 per cell whose terrain changes, whatever the
    // balance; paint is free. Redraws the edges around the cells.
    void build_terrain(std::span<const engine::Cell> cells, const terrain_resource& terrain);
    // Clears the paint and the paint's edges at and facing the cells. Free.
    void remove_decoration(std::span<const engine::Cell> cells);
    // Ground row -> percentage of the cells showing it (-1 for cells that are not ground).
    std::map<int, double> get_terrain_coverage(std::span<const engine::Cell> cells) const;
    // Redraws the edge overlays between the cells and their ground neighbours of another terrain.
    void apply_wang(std::span<const engine::Cell> cells, const terrain_resource& terrain);
    void remove_wang(std::span<const engine::Cell> cells, bool is_decoration);
    // A new zoo's ground: the region's main terrain everywhere with ten round patches of its secondary
    // terrain, both on the ground layer even when the region names a paint terrain. Charges nothing.
    void generate_random_map(const expedition_resource& region);

    static bool is_ground(engine::Cell cell) { return TileMapRef::is_in_grid(cell); }

  private:
    static TerrainLayers& layers_for(bool is_decoration);
    // A column 0 (7/11), 1 (28/121) or 2 (16/121).
    static int draw_variant();
    static void paint_ground(engine::Cell cell, int row);
    // Along every side between a cell and a ground neighbour of another row, each of the two shows the
    // other's terrain fading in. Clears the edges at and facing the cells first.
    static void draw_edges(std::span<const engine::Cell> cells, int row, TerrainLayers& set);
    static void erase_edges(std::span<const engine::Cell> cells, TerrainLayers& set);
};

}  // namespace zoo
