/*
 * Lays and removes path tiles one cell at a time, so that a drag appears gradually while money,
 * sound and smoke follow each cell. A request becomes a `PacedWork` in `works_`; `advance` runs it
 * until a cell asks for a wait, and the timer resumes it through `resume_after_wait`. Several
 * works can be under way at once, all writing to the shared path layer and the map's occupied
 * tiles. A tile's look depends on its neighbours, so shapes are recomputed after tiles change, and
 * the last step of a work refreshes the surrounding paths and tells the bus.
 */
#include "world/paths/path_manager.h"

#include <algorithm>
#include <unordered_set>

#include "audio/audio_manager.h"
#include "core/engine_services.h"
#include "core/grid_directions.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "services/effects.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "world/paths/path_shapes.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using engine::Cell;
using TILES = TileMapRef::TILES;

// Cells in the order first met, each once.
class UniqueCells {
  public:
    void add(Cell cell) {
        // `insert` reports false for a cell already seen, so the set filters and the vector keeps
        // the order.
        if (seen_.insert(cell).second) cells_.push_back(cell);
    }
    const std::vector<Cell>& cells() const { return cells_; }

  private:
    std::unordered_set<Cell, engine::CellHash> seen_;
    std::vector<Cell> cells_;
};

// Adds the cell's neighbours that hold a tile of the path layer.
void note_path_neighbours(const TileLayer& layer, Cell cell, UniqueCells& noted) {
    for (const IdRefs::DIRECTIONS side : kGridSides) {
        const Cell neighbour = neighbour_of(cell, side);
        if (layer.has_cell(neighbour)) noted.add(neighbour);
    }
}

bool game_running() { return game_manager().game_running; }

// The waits shrink as the list grows, so that a long drag lays about one cell per frame.
double paced_wait(double base_seconds, std::size_t cell_count) {
    // 20 cells halve the wait and 100 cells cut it to a sixth; an empty list leaves the base.
    return base_seconds / (1.0 + 0.05 * static_cast<double>(cell_count));
}

}  // namespace

// One build or removal, one cell at a time, waiting on the game clock after each paid or removed cell.
struct PathManager::PacedWork {
    // The timer captures `this`, so a work must not change its address; it lives behind a
    // `unique_ptr`.
    PacedWork(PathManager& manager, bool is_removal, std::vector<Cell> given_cells, int path_row)
        : removing(is_removal),
          cells(std::move(given_cells)),
          row(path_row),
          wait(game_clock(), paced_wait(removing ? kRemoveWaitSeconds : kLayWaitSeconds, cells.size()),
               [&manager, this] { manager.resume_after_wait(*this); }) {}

    bool removing;
    std::vector<Cell> cells;
    int row;                 // laying only
    std::size_t next = 0;    // the cell being worked on
    std::vector<Cell> laid;  // laying only
    UniqueCells neighbours;  // laying only: path neighbours met on the way
    // Declared last, because its length is computed from `removing` and `cells`, which must be
    // initialised by then.
    engine::Timer wait;
};

// Built on the first call and kept for the whole run, so the returned span stays valid. Rows 39 to
// 44 are five cells wide where the middle cell is reserved and three wide elsewhere.
std::span<const Cell> PathManager::gate_path_cells() {
    static const std::vector<Cell> cells = [] {
        std::vector<Cell> gate;
        for (int y = 39; y <= 44; ++y) {
            const int half_width = TileMapRef::is_reserved_tile({0, y}) ? 2 : 1;
            for (int x = -half_width; x <= half_width; ++x) gate.push_back({x, y});
        }
        return gate;
    }();
    return cells;
}

PathManager::PathManager()
    : exiting_game_scene_(signal_bus().exiting_game_scene.connect([this] { works_.clear(); })) {
    // All tiles are set before any shape is computed; in a single loop the early cells would miss
    // neighbours that were still to come.
    for (const Cell cell : gate_path_cells())
        path_layer().set_cell(cell, {0, {kNewCellColumn, kGatePathRow}});
    for (const Cell cell : gate_path_cells()) build_intersections(cell);
    tile_map_ref().change_occupied_tiles(path_layer().get_used_cells(), TILES::PATH);
}

// Defined here because deleting the works needs the full `PacedWork` type.
PathManager::~PathManager() = default;

TileLayer& PathManager::path_layer() { return tile_map_ref().layers().path; }
const TileLayer& PathManager::path_layer() const { return tile_map_ref().layers().path; }

void PathManager::build_path(std::vector<Cell> cells, int row) {
    start(std::make_unique<PacedWork>(*this, false, std::move(cells), row));
}

void PathManager::remove_path(std::vector<Cell> cells) {
    start(std::make_unique<PacedWork>(*this, true, std::move(cells), 0));
}

void PathManager::clear_path_layer() {
    for (const Cell cell : path_layer().get_used_cells()) {
        // Tiles on the layer that the map does not list as paths keep their occupancy.
        if (tile_map_ref().is_path_tile(cell)) tile_map_ref().remove_occupied_tiles({&cell, 1});
    }
    path_layer().clear();
}

// Any tile on the path layer counts, building floors included; an empty list gives false.
bool PathManager::get_path_overlap(std::span<const Cell> cells) const {
    return std::ranges::any_of(cells, [this](Cell cell) { return path_layer().has_cell(cell); });
}

int PathManager::get_path_tile_count() const { return static_cast<int>(path_layer().size()); }

void PathManager::build_intersections(Cell cell) {
    TileLayer& layer = path_layer();
    std::optional<Tile> tile = layer.get_cell(cell);
    if (!tile) return;
    const auto holds_tile = [&](IdRefs::DIRECTIONS side) { return layer.has_cell(neighbour_of(cell, side)); };
    const PathNeighbours neighbours{holds_tile(IdRefs::DIRECTIONS::E), holds_tile(IdRefs::DIRECTIONS::S),
                                    holds_tile(IdRefs::DIRECTIONS::W), holds_tile(IdRefs::DIRECTIONS::N)};
    // Only the column changes, so the tile keeps the row of its path type. Without a matching
    // shape it stays as it is, yet `path_changed` is still raised below.
    if (const std::optional<int> column = path_shape_column(neighbours)) {
        tile->atlas.x = *column;
        layer.set_cell(cell, *tile);
    }
    signal_bus().path_changed.emit(cell);
}

void PathManager::start(std::unique_ptr<PacedWork> work) {
    // The reference is taken before the move and stays valid, since only the pointer moves.
    // `advance` may finish and destroy the work, so it is not used afterwards.
    PacedWork& started = *work;
    works_.push_back(std::move(work));
    advance(started);
}

void PathManager::advance(PacedWork& work) {
    while (work.next < work.cells.size()) {
        const Cell cell = work.cells[work.next];
        const CellOutcome outcome = work.removing ? remove_cell(cell) : lay_cell(work, cell);
        if (outcome == CellOutcome::DONE_THEN_WAIT) {
            // `next` still points at this cell; `resume_after_wait` shapes it and steps on.
            work.wait.start();  // resume_after_wait carries on
            return;
        }
        // A cell laid without a wait gets its shape here. Skipped cells are left alone, and
        // removals refresh their surroundings at the end.
        if (outcome == CellOutcome::DONE && !work.removing) build_intersections(cell);
        ++work.next;
    }
    const auto found =
        std::ranges::find_if(works_, [&work](const auto& entry) { return entry.get() == &work; });
    // Taken out of the list before the finishing signals, whose listeners may start new works and
    // so change `works_`. The local pointer keeps `work` alive until the end of this method.
    const std::unique_ptr<PacedWork> finished = std::move(*found);
    works_.erase(found);
    if (finished->removing) {
        finish_removal(*finished);
    } else {
        finish_laying(*finished);
    }
}

void PathManager::resume_after_wait(PacedWork& work) {
    // The cell that was just waited for gets its shape now, when the wait is over.
    if (!work.removing) build_intersections(work.cells[work.next]);
    ++work.next;
    advance(work);
}

// A cell without a tile type fails both tests. Building floors are refused on the reserved plaza.
bool PathManager::takes_new_path(Cell cell, int row) const {
    const std::optional<TILES> type = tile_map_ref().get_tile_type(cell);
    if (type == TILES::FREE) return true;
    // The gate's plaza stays out of bounds for everything else, yet its paths can be laid again.
    return row != kBuildingFloorRow && type == TILES::OUT_OF_BOUNDS && TileMapRef::is_reserved_tile(cell) &&
           !path_layer().has_cell(cell);
}

PathManager::CellOutcome PathManager::lay_cell(PacedWork& work, Cell cell) {
    if (work.next == 0 && game_running()) audio_manager().play_path_attack();
    const int current_row = path_layer().get_cell_row(cell);
    // A building's floor is never replaced by a path or by another floor.
    if (current_row == kBuildingFloorRow) return CellOutcome::SKIPPED;
    if (takes_new_path(cell, work.row)) {
        if (work.row != kBuildingFloorRow) tile_map_ref().add_occupied_tiles({&cell, 1}, TILES::PATH);
    } else if (current_row == work.row || !tile_map_ref().is_path_tile(cell)) {
        return CellOutcome::SKIPPED;
    }
    // Noted now but refreshed in `finish_laying`, once the whole list is down.
    note_path_neighbours(path_layer(), cell, work.neighbours);
    path_layer().set_cell(cell, {0, {kNewCellColumn, work.row}});
    work.laid.push_back(cell);
    // Floors, and paths laid while the game is not running, cost nothing and do not wait, so such
    // a list is finished within one call.
    if (work.row == kBuildingFloorRow || !game_running()) return CellOutcome::DONE;
    audio_manager().play_path_release();
    finance_manager().remove_money(kCellCost, IdRefs::PAYMENT_REMOVE_TYPES::CONSTRUCTION);
    signal_bus().money_tooltip.emit(kCellCost, false, TileMapRef::cell_to_position(cell));
    effects().smoke2(TileMapRef::cell_to_position(cell));
    return CellOutcome::DONE_THEN_WAIT;
}

PathManager::CellOutcome PathManager::remove_cell(Cell cell) {
    if (!tile_map_ref().is_path_tile(cell)) return CellOutcome::SKIPPED;
    // Raised while the tile and its occupancy are still there, so listeners can look at the path
    // that is going.
    signal_bus().path_erased.emit(cell);
    finance_manager().add_money(kCellRefund, IdRefs::PAYMENT_ADD_TYPES::CONSTRUCTION_REFUND);
    tile_map_ref().remove_occupied_tiles({&cell, 1});
    path_layer().erase_cell(cell);
    effects().smoke(TileMapRef::cell_to_position(cell));
    return CellOutcome::DONE_THEN_WAIT;
}

void PathManager::finish_laying(const PacedWork& work) {
    for (const Cell neighbour : work.neighbours.cells()) build_intersections(neighbour);
    tile_map_ref().add_occupied_tiles(work.laid, TILES::PATH);
    // Paths laid while the game is not running, such as before play starts, raise none of the
    // signals below.
    if (!game_running()) return;
    signal_bus().peep_navigation_changed.emit();
    // Carries the whole requested list, including the cells that were skipped.
    signal_bus().path_layer_updated.emit(work.cells);
    signal_bus().path_built.emit();
}

void PathManager::finish_removal(const PacedWork& work) {
    UniqueCells neighbours;
    // Collected after the erasing, so removed cells no longer hold a tile and drop out; what is
    // left are the paths that lost a neighbour.
    for (const Cell cell : work.cells) note_path_neighbours(path_layer(), cell, neighbours);
    for (const Cell neighbour : neighbours.cells()) build_intersections(neighbour);
    signal_bus().path_layer_updated.emit(work.cells);
    signal_bus().peep_navigation_changed.emit();
}

}  // namespace zoo
