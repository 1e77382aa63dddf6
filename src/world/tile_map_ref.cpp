/*
 * Holds one occupancy record and one tree list for each cell of the playable square, in two flat
 * arrays that share the same index. Writers and queries reach a record through grid_tile, whose
 * null for a cell outside the square makes writers skip it and lets each query choose its own
 * fallback answer. Enclosure questions are passed on to the registered manager, if there is one.
 * Highlights live in layers of their own, apart from the world layers, and the debug highlight is
 * taken down by a timer.
 */
#include "world/tile_map_ref.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/engine_services.h"
#include "core/grid_directions.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/paths/peep_navigation.h"

namespace zoo {

namespace {

using engine::Cell;
using HIGHLIGHT_TYPES = IdRefs::HIGHLIGHT_TYPES;

}  // namespace

// The timer's callback holds this object's address, so the object must stay where it was built.
TileMapRef::TileMapRef()
    : debug_highlight_timer_(game_clock(), kDebugHighlightSeconds,
                             [this] { clear_highlight(LAYERS::HIGHLIGHT); }) {
    build_grid();
    // A TileLayer starts out visible, so the highlight layers are hidden here until
    // apply_highlight shows one.
    for (TileLayer& layer : highlight_layers_) layer.visible = false;
}

// The enclosure manager stays registered across a reset; it is withdrawn through
// forget_enclosure_manager.
void TileMapRef::reset() {
    build_grid();
    navigation_rid_ = {};
    // The layers are overwritten in place, so references obtained from layers() stay valid but now
    // see empty layers at version 0.
    layers_ = WorldLayers{};
    debug_highlight_timer_.stop();
    clear_highlight(LAYERS::HIGHLIGHT);
    clear_highlight(LAYERS::TUTORIAL_HIGHLIGHT);
}

void TileMapRef::build_grid() {
    game_tiles_.assign(kSquare.area(), GridTile{});
    zoo_trees_.assign(kSquare.area(), {});
    // These bounds must match is_reserved_tile, or freeing a cell would give it a different kind
    // than a fresh grid does. All ten cells lie inside the square, which is why grid_tile's result
    // is used without a null check.
    for (int x = -2; x <= 2; ++x) {
        for (int y = 43; y <= 44; ++y) grid_tile({x, y})->type = TILES::OUT_OF_BOUNDS;
    }
}

// Moving one cell along x goes half a cell right and down, one along y half a cell left and down.
// Cell (3, 1) gives x = 2 * 32 = 64 and y = 4 * 16 = 64.
engine::Vec2 TileMapRef::cell_to_position(Cell cell) {
    return {(cell.x - cell.y) * kCellWidth / 2.0, (cell.x + cell.y) * kCellHeight / 2.0};
}

Cell TileMapRef::position_to_cell(engine::Vec2 position) {
    // In cell units the diamond of cell (x, y) is the unit square centred on it.
    const double across = position.x / (kCellWidth / 2.0);
    // Position (64, 64) gives across 2 and down 4, so x = floor(3.5) = 3 and y = floor(1.5) = 1,
    // the inverse of cell_to_position.
    const double down = position.y / (kCellHeight / 2.0);
    // floor is needed for negative values, where a bare cast rounds towards zero: position (0,
    // -20) gives -0.125 on both axes, which belongs to cell -1, not 0.
    return {static_cast<int>(std::floor((down + across) / 2.0 + 0.5)),
            static_cast<int>(std::floor((down - across) / 2.0 + 0.5))};
}

std::string TileMapRef::cell_text(Cell cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
}

bool TileMapRef::is_reserved_tile(Cell cell) {
    return cell.x >= -2 && cell.x <= 2 && cell.y >= 43 && cell.y <= 44;
}

TileMapRef::GridTile* TileMapRef::grid_tile(Cell cell) {
    return is_in_grid(cell) ? &game_tiles_[kSquare.index_of(cell)] : nullptr;
}

const TileMapRef::GridTile* TileMapRef::grid_tile(Cell cell) const {
    return is_in_grid(cell) ? &game_tiles_[kSquare.index_of(cell)] : nullptr;
}

void TileMapRef::add_occupied_tiles(std::span<const Cell> cells, TILES kind) {
    for (const Cell cell : cells) {
        GridTile* tile = grid_tile(cell);
        if (!tile) continue;
        tile->type = kind;
        // Emitted after the kind is stored, so a listener that asks the grid already sees the new
        // one. It is raised even if the cell had that kind before.
        new_occupied_tile.emit(cell);
    }
}

// Unlike add_occupied_tiles this raises no signal, so listeners are not told of the change.
void TileMapRef::change_occupied_tiles(std::span<const Cell> cells, TILES kind) {
    for (const Cell cell : cells) {
        if (GridTile* tile = grid_tile(cell)) tile->type = kind;
    }
}

// Only the kind is reset; the enclosure flag is separate and keeps its value.
void TileMapRef::remove_occupied_tiles(std::span<const Cell> cells) {
    for (const Cell cell : cells) {
        if (GridTile* tile = grid_tile(cell))
            tile->type = is_reserved_tile(cell) ? TILES::OUT_OF_BOUNDS : TILES::FREE;
    }
}

void TileMapRef::add_enclosure_tiles(std::span<const Cell> cells) {
    for (const Cell cell : cells) {
        if (GridTile* tile = grid_tile(cell)) tile->is_enclosure = true;
    }
}

void TileMapRef::remove_enclosure_tiles(std::span<const Cell> cells) {
    for (const Cell cell : cells) {
        if (GridTile* tile = grid_tile(cell)) tile->is_enclosure = false;
    }
}

// Does not look for duplicates: a tree added twice is listed twice, and erase_tree removes one
// entry per call.
void TileMapRef::add_tree(Cell cell, engine::Handle<engine::Object> tree) {
    if (is_in_grid(cell)) zoo_trees_[kSquare.index_of(cell)].push_back(std::move(tree));
}

void TileMapRef::erase_tree(Cell cell, const engine::Object* tree) {
    if (!is_in_grid(cell)) return;
    auto& trees = zoo_trees_[kSquare.index_of(cell)];
    const auto found =
        std::ranges::find_if(trees, [tree](const auto& handle) { return handle.get() == tree; });
    if (found != trees.end()) trees.erase(found);
}

std::optional<TileMapRef::TILES> TileMapRef::get_tile_type(Cell cell) const {
    const GridTile* tile = grid_tile(cell);
    if (!tile) return std::nullopt;
    return tile->type;
}

bool TileMapRef::is_occupied_tile(Cell cell) const {
    const GridTile* tile = grid_tile(cell);
    return !tile || tile->type != TILES::FREE;
}

// Water, feed and entrance cells count as occupied in is_occupied_tile, yet an enclosure may cover
// them.
bool TileMapRef::is_invalid_enclosure_tile(Cell cell) const {
    const GridTile* tile = grid_tile(cell);
    if (!tile) return true;
    switch (tile->type) {
        case TILES::PATH:
        case TILES::BUILDING:
        case TILES::DECORATION:
        case TILES::OUT_OF_BOUNDS:
        case TILES::SHELTER:
            return true;
        case TILES::FREE:
        case TILES::WATER:
        case TILES::FEED:
        case TILES::ENCLOSURE_ENTRANCE:
            return false;
    }
    // Reached only by a value that is no member of TILES, which is refused like a cell outside the
    // square.
    return true;
}

bool TileMapRef::is_enclosure_tile(Cell cell) const {
    const GridTile* tile = grid_tile(cell);
    return tile && tile->is_enclosure;
}

engine::NavGrid* TileMapRef::get_navigation_rid() const {
    PeepNavigation* navigation = navigation_rid_.get();
    return navigation ? &navigation->navigation() : nullptr;
}

std::span<const engine::Handle<engine::Object>> TileMapRef::get_trees(Cell cell) const {
    if (!is_in_grid(cell)) return {};
    // The span views the cell's own vector, so adding or erasing a tree there, or a reset, can
    // invalidate it.
    return zoo_trees_[kSquare.index_of(cell)];
}

std::vector<Cell> TileMapRef::get_occupied_cells() const {
    std::vector<Cell> cells;
    for (std::size_t index = 0; index < game_tiles_.size(); ++index) {
        if (game_tiles_[index].type != TILES::FREE) cells.push_back(kSquare.cell_at(index));
    }
    return cells;
}

std::vector<Cell> TileMapRef::get_area_border_cells(std::span<const Cell> cells) {
    // The set makes each neighbour test a hash lookup instead of a scan of the list. Two adjacent
    // cells each lack three neighbours, so the result has six entries.
    const std::unordered_set<Cell, engine::CellHash> area(cells.begin(), cells.end());
    std::vector<Cell> border;
    for (const Cell cell : cells) {
        for (const IdRefs::DIRECTIONS side : kGridSides) {
            if (!area.contains(neighbour_of(cell, side))) border.push_back(cell);
        }
    }
    return border;
}

// Reads the occupancy grid, not the water_coverage layer, so the two must be kept in step by
// whoever writes them.
bool TileMapRef::get_water_availability(std::span<const Cell> cells) const {
    return std::ranges::any_of(cells, [this](Cell cell) { return is_water_tile(cell); });
}

Enclosure* TileMapRef::get_enclosure_by_cell(Cell cell) const {
    return enclosure_manager_ ? enclosure_manager_->get_enclosure_by_cell(cell) : nullptr;
}

std::vector<Enclosure*> TileMapRef::get_existing_enclosures(std::span<const Cell> cells) const {
    return enclosure_manager_ ? enclosure_manager_->get_existing_enclosures(cells)
                              : std::vector<Enclosure*>{};
}

void TileMapRef::update_enclosures(std::span<const Cell> cells) const {
    for (Enclosure* enclosure : get_existing_enclosures(cells)) enclosure->recount_at_end_of_step();
}

std::map<int, double> TileMapRef::get_terrain_coverage(std::span<const Cell> cells) const {
    std::map<int, double> coverage;
    if (cells.empty()) return coverage;
    // A cell without ground is counted under row -1. With three cells in row 2 and one in row 0,
    // the result is 75 percent for row 2 and 25 for row 0.
    for (const Cell cell : cells) coverage[layers_.terrain.main.get_cell_row(cell)] += 1.0;
    for (auto& [row, share] : coverage) share = share / static_cast<double>(cells.size()) * 100.0;
    return coverage;
}

TileLayer* TileMapRef::highlight_layer_for(LAYERS layer) {
    // A negative value turns into a huge unsigned index, so the single upper bound check rejects
    // it too.
    const auto index = static_cast<std::size_t>(layer);
    return index < highlight_layers_.size() ? &highlight_layers_[index] : nullptr;
}

const TileLayer& TileMapRef::highlight_layer(LAYERS layer) const {
    // Throws std::out_of_range for a value outside LAYERS, where highlight_layer_for returns null.
    return highlight_layers_.at(static_cast<std::size_t>(layer));
}

std::optional<Cell> TileMapRef::highlight_atlas(HIGHLIGHT_TYPES type) {
    switch (type) {
        case HIGHLIGHT_TYPES::YELLOW:
            return Cell{0, 0};
        case HIGHLIGHT_TYPES::RED:
            return Cell{1, 0};
        case HIGHLIGHT_TYPES::BLUE:
            return Cell{2, 0};
        case HIGHLIGHT_TYPES::BUILDING_E:
            return Cell{4, 0};
        case HIGHLIGHT_TYPES::BUILDING_S:
            return Cell{5, 0};
        case HIGHLIGHT_TYPES::BUILDING_W:
            return Cell{6, 0};
        case HIGHLIGHT_TYPES::BUILDING_N:
            return Cell{7, 0};
        case HIGHLIGHT_TYPES::OUTLINE:
            return Cell{0, 1};
        case HIGHLIGHT_TYPES::GREEN:
            return Cell{1, 1};
        case HIGHLIGHT_TYPES::RED_BORDERLESS:
        case HIGHLIGHT_TYPES::BULLDOZING:
            return std::nullopt;
    }
    return std::nullopt;
}

void TileMapRef::apply_highlight(std::span<const Cell> cells, HIGHLIGHT_TYPES type, LAYERS layer) {
    TileLayer* target = highlight_layer_for(layer);
    if (!target) return;
    // Cleared before the type is looked up, so the old highlight goes even when the new type has
    // no tile.
    target->clear();
    target->visible = true;
    const std::optional<Cell> atlas = highlight_atlas(type);
    if (!atlas) return;
    for (const Cell cell : cells) target->set_cell(cell, {kHighlightSource, *atlas});
}

void TileMapRef::clear_highlight(LAYERS layer) {
    TileLayer* target = highlight_layer_for(layer);
    if (!target) return;
    target->visible = false;
    target->clear();
}

void TileMapRef::debug_highlight_occupied() {
    engine::log_line("DEBUG HIGHLIGHT");
    // The cells are gathered once; changes to the grid while the highlight shows do not alter it.
    apply_highlight(get_occupied_cells(), HIGHLIGHT_TYPES::RED, LAYERS::HIGHLIGHT);
    debug_highlight_timer_.start();
}

}  // namespace zoo
