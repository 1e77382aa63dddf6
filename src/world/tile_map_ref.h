#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/id_refs.h"
#include "engine/cell_rect.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/timer.h"
#include "engine/vec2.h"
#include "services/game_manager.h"
#include "world/tile_layer.h"

namespace engine {
class NavGrid;
}

namespace zoo {

class Enclosure;
class EnclosureManager;
class PeepNavigation;

// A ground layer with its four edge-overlay layers, indexed by side in the order of IdRefs::DIRECTIONS.
struct TerrainLayers {
    TileLayer main;
    std::array<TileLayer, 4> edges;

    TileLayer& edge(IdRefs::DIRECTIONS side) { return edges[static_cast<std::size_t>(side)]; }
    const TileLayer& edge(IdRefs::DIRECTIONS side) const { return edges[static_cast<std::size_t>(side)]; }
};

// The tile layers of the game scene. They start empty; the world managers lay their starting tiles
// when the game scene is created.
struct WorldLayers {
    TerrainLayers terrain;     // the ground: row = terrain type, column = variant
    TerrainLayers decoration;  // paint drawn over the ground
    TileLayer path;            // paths (rows 1 to 4) and building floors (row 0); column = shape
    TileLayer water_coverage;  // a mark on every cell that a lake covered
    TileLayer enclosure;       // kept and saved as it is
    TileLayer grid;            // the grid drawing of the grid toggle; not saved
};

// The cell grid: conversions between cells and positions, the occupancy of the 90 x 90 playable square,
// the trees standing on each cell, the highlight overlays and the world's tile layers.
class TileMapRef {
  public:
    // What stands on a cell. Not stored anywhere: a loaded game rebuilds the grid from its objects.
    enum class TILES : int {
        FREE,
        PATH,
        BUILDING,
        DECORATION,
        SHELTER,
        WATER,
        OUT_OF_BOUNDS,
        FEED,
        ENCLOSURE_ENTRANCE
    };
    enum class LAYERS : int { HIGHLIGHT, TUTORIAL_HIGHLIGHT };

    // The playable square: cells -45 to 44 on both axes.
    static constexpr int kHalfSide = GameManager::playable_area_size / 2;
    static constexpr engine::CellRect kSquare{{-kHalfSide, -kHalfSide}, {kHalfSide, kHalfSide}};
    static constexpr double kCellWidth = 64.0;
    static constexpr double kCellHeight = 32.0;
    // The tile source of the highlight tiles; every other layer draws from source 0.
    static constexpr int kHighlightSource = 1;
    static constexpr double kDebugHighlightSeconds = 10.0;

    TileMapRef();
    TileMapRef(const TileMapRef&) = delete;
    TileMapRef& operator=(const TileMapRef&) = delete;

    // Back to a fresh grid: every cell free and outside enclosures, the reserved cells out of bounds, no
    // trees, empty layers, no highlight, no navigation area. Also runs when the game scene is left.
    void reset();

    // The centre of the cell's diamond, and the cell whose diamond holds the position.
    static engine::Vec2 cell_to_position(engine::Cell cell);
    static engine::Cell position_to_cell(engine::Vec2 position);
    static bool is_in_grid(engine::Cell cell) { return kSquare.contains(cell); }
    // True when the cell under the position lies in the playable square.
    static bool is_valid_position(engine::Vec2 position) { return is_in_grid(position_to_cell(position)); }
    // A cell as saves and log lines write it: "(x, y)".
    static std::string cell_text(engine::Cell cell);
    // The ten cells on the southern edge that nothing but the gate's paths may take.
    static bool is_reserved_tile(engine::Cell cell);

    // Writers. Cells outside the square are ignored.
    void add_occupied_tiles(std::span<const engine::Cell> cells, TILES kind);  // raises new_occupied_tile
    void change_occupied_tiles(std::span<const engine::Cell> cells, TILES kind);
    // Frees the cells; a reserved cell goes back to OUT_OF_BOUNDS.
    void remove_occupied_tiles(std::span<const engine::Cell> cells);
    void add_enclosure_tiles(std::span<const engine::Cell> cells);
    void remove_enclosure_tiles(std::span<const engine::Cell> cells);
    void add_tree(engine::Cell cell, engine::Handle<engine::Object> tree);
    void erase_tree(engine::Cell cell, const engine::Object* tree);

    // Queries on one cell.
    std::optional<TILES> get_tile_type(engine::Cell cell) const;  // none outside the square
    bool is_occupied_tile(engine::Cell cell) const;               // true outside the square
    bool is_invalid_enclosure_tile(engine::Cell cell) const;      // true outside the square
    bool is_enclosure_tile(engine::Cell cell) const;
    bool is_water_tile(engine::Cell cell) const { return get_tile_type(cell) == TILES::WATER; }
    bool is_path_tile(engine::Cell cell) const { return get_tile_type(cell) == TILES::PATH; }
    // The trees standing on the cell; entries whose tree is gone read null. Empty outside the square.
    std::span<const engine::Handle<engine::Object>> get_trees(engine::Cell cell) const;
    // Every cell of the square whose kind is not FREE.
    std::vector<engine::Cell> get_occupied_cells() const;

    // For each cell in list order, one copy of it per neighbour (east, south, west, north) that is not in
    // the list: a rectangle's corner cells come twice, a lone cell four times.
    static std::vector<engine::Cell> get_area_border_cells(std::span<const engine::Cell> cells);

    // Lookups in the layers.
    std::map<int, double> get_terrain_coverage(std::span<const engine::Cell> cells) const;
    // Whether a lake covers any of the cells.
    bool get_water_availability(std::span<const engine::Cell> cells) const;
    engine::Cell get_path_atlas(engine::Cell cell) const { return layers_.path.get_cell_atlas_coords(cell); }
    std::vector<engine::Cell> get_path_layer_cells() const { return layers_.path.get_used_cells(); }

    // The game scene's enclosures, answered through the grid; none outside the game scene. A manager that
    // goes takes only itself away.
    void set_enclosure_manager(const EnclosureManager* manager) { enclosure_manager_ = manager; }
    void forget_enclosure_manager(const EnclosureManager* manager) {
        if (enclosure_manager_ == manager) enclosure_manager_ = nullptr;
    }
    Enclosure* get_enclosure_by_cell(engine::Cell cell) const;
    std::vector<Enclosure*> get_existing_enclosures(std::span<const engine::Cell> cells) const;
    // Each enclosure holding any of the cells counts its habitat again at the end of the step.
    void update_enclosures(std::span<const engine::Cell> cells) const;

    // The visitors' navigation area, stored after each of its rebuilds; null before the first.
    void set_navigation_rid(engine::Handle<PeepNavigation> navigation) { navigation_rid_ = navigation; }
    // Null before the first rebuild and once its owner is gone.
    engine::NavGrid* get_navigation_rid() const;

    // The highlight tile of each type; none for the types drawn without a tile.
    static std::optional<engine::Cell> highlight_atlas(IdRefs::HIGHLIGHT_TYPES type);
    // Shows the highlight on the layer in place of the one it showed; a type without a tile leaves the
    // layer shown and empty. A value that is no member of LAYERS does nothing.
    void apply_highlight(std::span<const engine::Cell> cells, IdRefs::HIGHLIGHT_TYPES type, LAYERS layer);
    void clear_highlight(LAYERS layer);
    const TileLayer& highlight_layer(LAYERS layer) const;
    // The developer key's view: every occupied cell in red on the highlight layer for ten seconds.
    void debug_highlight_occupied();

    WorldLayers& layers() { return layers_; }
    const WorldLayers& layers() const { return layers_; }

    // Raised once per cell when a writer puts something on it; what stood there clears itself.
    engine::Signal<engine::Cell> new_occupied_tile;

  private:
    struct GridTile {
        TILES type = TILES::FREE;
        bool is_enclosure = false;
    };

    void build_grid();
    GridTile* grid_tile(engine::Cell cell);
    const GridTile* grid_tile(engine::Cell cell) const;
    TileLayer* highlight_layer_for(LAYERS layer);

    std::vector<GridTile> game_tiles_;                                    // by kSquare.index_of
    std::vector<std::vector<engine::Handle<engine::Object>>> zoo_trees_;  // by kSquare.index_of
    engine::Handle<PeepNavigation> navigation_rid_;
    const EnclosureManager* enclosure_manager_ = nullptr;
    WorldLayers layers_;
    std::array<TileLayer, 2> highlight_layers_;  // by LAYERS
    engine::Timer debug_highlight_timer_;
};

// The program's one TileMapRef, owned by the services owner.
TileMapRef& tile_map_ref();

}  // namespace zoo
