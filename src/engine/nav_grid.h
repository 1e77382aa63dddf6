#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/cell_rect.h"
#include "engine/vec2.h"

namespace engine {

// FOUR steps east, south, west and north; EIGHT adds the diagonals, each allowed only when both cells
// beside it are walkable (no cutting corners).
enum class NavMoves { FOUR, EIGHT };

class NavGrid;

// Distances from every cell to the nearest of a set of target cells, for one version of a grid.
// Each reached cell knows its next step downhill, so following a field costs nothing per step.
class DistanceField {
  public:
    DistanceField(const NavGrid& grid, std::span<const Cell> targets);

    std::uint64_t version() const { return version_; }
    bool reaches(Cell cell) const;
    // In cells: 1 per straight step, the square root of 2 per diagonal one.
    std::optional<double> distance(Cell cell) const;
    // The neighbour to move to; none on a target and where the targets cannot be reached.
    std::optional<Cell> next_step(Cell cell) const;
    // From the cell to its nearest target, both included.
    std::optional<std::vector<Cell>> path_from(Cell cell) const;

  private:
    static constexpr std::int32_t kNoStep = -1;

    CellRect bounds_;
    std::uint64_t version_;
    std::vector<double> distance_;    // infinite where unreached
    std::vector<std::int32_t> next_;  // index of the next cell downhill, kNoStep on targets
};

// Which cells of a rectangle can be walked, with path queries over them. Cells outside the rectangle
// are never walkable. The version bumps once for every change call that changes at least one cell;
// cached distance fields and agents compare it to know when to rebuild and re-plan.
class NavGrid {
  public:
    explicit NavGrid(CellRect bounds, NavMoves moves = NavMoves::FOUR);

    const CellRect& bounds() const { return bounds_; }
    NavMoves moves() const { return moves_; }
    std::uint64_t version() const { return version_; }
    bool is_walkable(Cell cell) const {
        return bounds_.contains(cell) && walkable_[bounds_.index_of(cell)] != 0;
    }
    // Whether one move (or none, when the cells are equal) takes a walker onto `to`; `from` itself may
    // have stopped being walkable under it.
    bool can_step(Cell from, Cell to) const;

    // Changes. Cells outside the rectangle are ignored.
    void set_walkable(Cell cell, bool walkable);
    void set_walkable(std::span<const Cell> cells, bool walkable);
    void rebuild(const std::function<bool(Cell)>& walkable);  // the whole mask at once

    // A shortest route by A*, both ends included; none when either end is not walkable or no route joins
    // them.
    std::optional<std::vector<Cell>> find_path(Cell from, Cell to) const;

    // The field towards these targets (unwalkable ones are left out). Built on first use and kept until
    // the version changes, so every caller heading the same way shares one field.
    std::shared_ptr<const DistanceField> distance_field(std::vector<Cell> targets);

    // The walkable cell fewest straight steps away, searching at most `max_steps` away; the cell itself
    // when walkable. Ties go to the cell straight east, south, west or north, in that order, then to the
    // cells next round from those.
    std::optional<Cell> closest_walkable(Cell cell, int max_steps) const;

  private:
    friend class DistanceField;

    // Calls visit(neighbour index, step length) for every step allowed from the cell at this index.
    template <typename Visit>
    void for_each_step(std::size_t index, Visit&& visit) const;

    CellRect bounds_;
    NavMoves moves_;
    std::vector<std::uint8_t> walkable_;
    std::uint64_t version_ = 0;

    std::map<std::vector<Cell>, std::shared_ptr<const DistanceField>> fields_;
    std::uint64_t fields_version_ = 0;
};

template <typename Visit>
void NavGrid::for_each_step(std::size_t index, Visit&& visit) const {
    static constexpr Cell kStraight[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    static constexpr double kDiagonalLength = 1.4142135623730951;
    const Cell cell = bounds_.cell_at(index);
    bool open[4];
    for (int i = 0; i < 4; ++i) {
        const Cell next = cell + kStraight[i];
        open[i] = is_walkable(next);
        if (open[i]) visit(bounds_.index_of(next), 1.0);
    }
    if (moves_ == NavMoves::FOUR) return;
    for (int i = 0; i < 4; ++i) {  // south-east, south-west, north-west, north-east
        const int j = (i + 1) % 4;
        const Cell next = cell + kStraight[i] + kStraight[j];
        if (open[i] && open[j] && is_walkable(next)) visit(bounds_.index_of(next), kDiagonalLength);
    }
}

}  // namespace engine
