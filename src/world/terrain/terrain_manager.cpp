/*
 * Paints terrain rows into the tile map's layers and keeps the edge overlays in line with them. A
 * tile's row says which terrain it shows and its column which variant, or which side for an edge.
 * Painting always comes before edge drawing, because draw_edges compares the rows it finds in the
 * main layer. The player's path, build_terrain, also charges money, plays a sound and updates
 * enclosures; generate_random_map uses the same painting and edge steps without these.
 */
#include "world/terrain/terrain_manager.h"

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "core/content/records/expedition_resource.h"
#include "core/content/records/terrain_resource.h"
#include "core/engine_services.h"
#include "core/grid_directions.h"
#include "core/signal_bus.h"
#include "engine/log.h"
#include "engine/random.h"
#include "services/finance_manager.h"
#include "services/helpers.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using engine::Cell;
using IdRefs::DIRECTIONS;

int edge_column(DIRECTIONS side) {
    switch (side) {
        case DIRECTIONS::E:
            return TerrainManager::kEastEdgeColumn;
        case DIRECTIONS::S:
            return TerrainManager::kSouthEdgeColumn;
        case DIRECTIONS::W:
            return TerrainManager::kWestEdgeColumn;
        case DIRECTIONS::N:
            return TerrainManager::kNorthEdgeColumn;
    }
    // Reached only by a value outside the four sides; it gives the function a result on every
    // path.
    return TerrainManager::kEastEdgeColumn;
}

std::vector<Cell> ground_cells() {
    std::vector<Cell> cells;
    cells.reserve(TileMapRef::kSquare.area());
    for (std::size_t index = 0; index < TileMapRef::kSquare.area(); ++index) {
        cells.push_back(TileMapRef::kSquare.cell_at(index));
    }
    return cells;
}

}  // namespace

TerrainManager::TerrainManager() {
    const int grass_row = static_cast<int>(IdRefs::TERRAIN_TYPES::GRASS);
    // Uses column 0 throughout and draws no random numbers, so the starting ground is the same
    // each time.
    for (const Cell cell : ground_cells()) layers_for(false).main.set_cell(cell, {0, {0, grass_row}});
}

TerrainLayers& TerrainManager::layers_for(bool is_decoration) {
    WorldLayers& layers = tile_map_ref().layers();
    return is_decoration ? layers.decoration : layers.terrain;
}

int TerrainManager::draw_variant() {
    // The range includes both ends, so there are 11 equally likely values and 0 to 6 end here with
    // variant 0. Otherwise a second, separate draw decides: 3 gives variant 1 and 8 gives variant
    // 2.
    if (rng().randi_range(0, 10) < 7) return 0;
    return rng().randi_range(0, 10) >= 7 ? 2 : 1;
}

void TerrainManager::paint_ground(Cell cell, int row) {
    layers_for(false).main.set_cell(cell, {0, {draw_variant(), row}});
}

void TerrainManager::build_terrain(std::span<const Cell> cells, const terrain_resource& terrain) {
    const int row = terrain.atlas.y;
    TerrainLayers& target = layers_for(terrain.is_decoration);
    for (const Cell cell : cells) {
        // Drawn before the ground check, so cells off the grid use up random numbers too. Moving
        // it below the check would change the sequence that later draws see.
        const int variant = draw_variant();
        // Read before the cell is painted; afterwards the old row is lost and no change would ever
        // be charged.
        const int previous_row = layers_for(false).main.get_cell_row(cell);
        if (!is_ground(cell)) continue;
        target.main.set_cell(cell, {0, {variant, row}});
        // Paint stops here, so the log line and the charge below concern ground terrain alone.
        if (terrain.is_decoration) continue;
        engine::log_line("terrain " + TileMapRef::cell_text(cell) + ": atlas " +
                         TileMapRef::cell_text({variant, row}));
        // Only the row is compared, so a cell that gets a new variant of the same terrain is free.
        // Four cells of which one already has the terrain cost 15.0.
        if (row != previous_row) {
            finance_manager().remove_money(kChangedCellCost, IdRefs::PAYMENT_REMOVE_TYPES::CONSTRUCTION);
            signal_bus().money_tooltip.emit(kChangedCellCost, false, TileMapRef::cell_to_position(cell));
        }
    }
    audio_manager().terrain_place();
    // Runs once the whole batch is painted. Done cell by cell, it would draw edges towards
    // neighbours that are about to get the same terrain.
    apply_wang(cells, terrain);
    if (!terrain.is_decoration) tile_map_ref().update_enclosures(cells);
}

void TerrainManager::remove_decoration(std::span<const Cell> cells) {
    for (const Cell cell : cells) layers_for(true).main.erase_cell(cell);
    remove_wang(cells, true);
}

std::map<int, double> TerrainManager::get_terrain_coverage(std::span<const Cell> cells) const {
    return tile_map_ref().get_terrain_coverage(cells);
}

void TerrainManager::apply_wang(std::span<const Cell> cells, const terrain_resource& terrain) {
    // The cells must already show the terrain's row, because the row is taken from the record and
    // not read back from the cells.
    draw_edges(cells, terrain.atlas.y, layers_for(terrain.is_decoration));
}

void TerrainManager::remove_wang(std::span<const Cell> cells, bool is_decoration) {
    erase_edges(cells, layers_for(is_decoration));
}

// Expects the cells to be painted with `row` already. Neighbours inside the batch then have the
// same row and get no edge between them, which leaves edges only along the outline.
void TerrainManager::draw_edges(std::span<const Cell> cells, int row, TerrainLayers& set) {
    erase_edges(cells, set);
    for (const Cell cell : cells) {
        for (const DIRECTIONS side : kGridSides) {
            const Cell neighbour = neighbour_of(cell, side);
            if (!is_ground(neighbour)) continue;
            const int neighbour_row = set.main.get_cell_row(neighbour);
            if (neighbour_row == row) continue;
            const DIRECTIONS facing = opposite_side(side);
            // For side E the cell gets the neighbour's row in column 6 of the east layer, and the
            // neighbour gets `row` in column 4 of its west layer.
            set.edge(side).set_cell(cell, {0, {edge_column(side), neighbour_row}});
            set.edge(facing).set_cell(neighbour, {0, {edge_column(facing), row}});
        }
    }
}

void TerrainManager::erase_edges(std::span<const Cell> cells, TerrainLayers& set) {
    for (const Cell cell : cells) {
        for (const DIRECTIONS side : kGridSides) {
            set.edge(side).erase_cell(cell);
            // The neighbour loses only the edge that faces the cell; its edges towards other cells
            // stay.
            set.edge(opposite_side(side)).erase_cell(neighbour_of(cell, side));
        }
    }
}

void TerrainManager::generate_random_map(const expedition_resource& region) {
    const std::vector<Cell> ground = ground_cells();
    // Without a main terrain the ground keeps what it already shows, and the patches go on top of
    // that.
    if (region.main_terrain) {
        for (const Cell cell : ground) paint_ground(cell, region.main_terrain->atlas.y);
    }
    if (!region.secondary_terrain) return;
    // The patches are ground even where the region names a paint terrain, so their edges are the ground's.
    const int patch_row = region.secondary_terrain->atlas.y;
    for (int patch = 0; patch < kRandomMapPatches; ++patch) {
        // The pick is dereferenced unchecked, which relies on the playable square having at least
        // one cell.
        const Cell centre = *rng().pick(ground);
        const std::vector<Cell> disc =
            Helpers::get_circle_coords(centre, rng().randi_range(kPatchMinRadius, kPatchMaxRadius));
        for (const Cell cell : disc) {
            // A disc centred near the border reaches past the grid, and those cells are left
            // unpainted.
            if (is_ground(cell)) paint_ground(cell, patch_row);
        }
        // Redrawn after each patch. Where a patch overlaps an earlier one, the old edges inside it
        // are erased, and as both have the same row no new edge appears between them.
        draw_edges(disc, patch_row, layers_for(false));
    }
}

}  // namespace zoo
