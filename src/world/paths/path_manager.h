#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/signal.h"
#include "engine/timer.h"
#include "engine/vec2.h"
#include "world/tile_layer.h"

namespace zoo {

// Lays and removes the paths on which visitors walk, and the floors of buildings, in the path layer of
// TileMapRef: the row is the kind of floor (0 a building floor, 1 to 4 the path types), the column the
// cell's shape from its four neighbours. While the game runs, each paid cell is followed by a short wait
// on the game clock, so a build or removal spreads over frames and several may run side by side; while
// it does not (a save being restored), nothing is charged, nothing waits and no build event is raised.
// A game-scene object; the work in progress ends with it or when the game scene is left.
class PathManager {
  public:
    static constexpr int kBuildingFloorRow = 0;
    static constexpr int kNewCellColumn = 1;
    static constexpr double kCellCost = 10.0;
    static constexpr double kCellRefund = 3.0;
    static constexpr double kLayWaitSeconds = 0.05;
    static constexpr double kRemoveWaitSeconds = 0.025;
    // The paths laid from the start: the gate's plaza on the reserved cells and the walk into the zoo.
    static constexpr int kGatePathRow = 3;
    static std::span<const engine::Cell> gate_path_cells();

    // Lays the gate's paths and marks every cell of the path layer as a path cell of the grid.
    PathManager();
    PathManager(const PathManager&) = delete;
    PathManager& operator=(const PathManager&) = delete;
    ~PathManager();

    // Lays the row on the free cells and on the path cells of another row; other cells are skipped.
    // Charges a flat 10.0 per laid path cell, whatever the balance.
    void build_path(std::vector<engine::Cell> cells, int row);
    // Removes the path cells among the cells, refunding 3.0 for each.
    void remove_path(std::vector<engine::Cell> cells);
    void build_building_path(std::vector<engine::Cell> cells) {
        build_path(std::move(cells), kBuildingFloorRow);
    }
    void on_load_paths(std::vector<engine::Cell> cells, int row) { build_path(std::move(cells), row); }
    // Empties the path layer and frees its path cells in the grid, so that a saved game's paths replace
    // the starting ones instead of joining them.
    void clear_path_layer();

    // True if any of the cells holds a tile of the path layer.
    bool get_path_overlap(std::span<const engine::Cell> cells) const;
    // Cells holding a tile of the path layer, building floors included.
    int get_path_tile_count() const;
    // Recomputes the shape of a cell of the path layer and raises path_changed.
    void build_intersections(engine::Cell cell);
    // Builds and removals still in progress.
    std::size_t work_in_progress() const { return works_.size(); }

    TileLayer& path_layer();
    const TileLayer& path_layer() const;

  private:
    struct PacedWork;
    enum class CellOutcome { SKIPPED, DONE, DONE_THEN_WAIT };

    void start(std::unique_ptr<PacedWork> work);
    void advance(PacedWork& work);
    void resume_after_wait(PacedWork& work);
    CellOutcome lay_cell(PacedWork& work, engine::Cell cell);
    CellOutcome remove_cell(engine::Cell cell);
    void finish_laying(const PacedWork& work);
    void finish_removal(const PacedWork& work);
    bool takes_new_path(engine::Cell cell, int row) const;

    std::list<std::unique_ptr<PacedWork>> works_;
    engine::Connection exiting_game_scene_;
};

}  // namespace zoo
