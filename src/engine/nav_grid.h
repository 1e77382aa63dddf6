#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/cell_rect.h"
#include "engine/nav_costs.h"
#include "engine/nav_field.h"
#include "engine/nav_field_cache.h"
#include "engine/vec2.h"

namespace engine {

// FOUR steps east, south, west and north; EIGHT adds the diagonals, each allowed only when both cells
// beside it are walkable (no cutting corners).
enum class NavMoves { FOUR, EIGHT };

struct NavSearchScratch;

// Which cells of a rectangle can be walked, with path queries over them. Cells outside the rectangle
// are never walkable. The version bumps once for every change call that changes at least one cell;
// cached distance fields and agents compare it to know when to rebuild and re-plan.
// A grid and its queries belong to one thread: the queries share buffers kept in the grid.
class NavGrid {
  public:
    // At most kMaxNavCells cells.
    explicit NavGrid(CellRect bounds, NavMoves moves = NavMoves::FOUR);
    NavGrid(const NavGrid&) = delete;
    NavGrid& operator=(const NavGrid&) = delete;
    NavGrid(NavGrid&&) noexcept;
    NavGrid& operator=(NavGrid&&) noexcept;
    ~NavGrid();

    const CellRect& bounds() const { return bounds_; }
    NavMoves moves() const { return moves_; }
    std::uint64_t version() const { return version_; }
    bool is_walkable(Cell cell) const {
        return bounds_.contains(cell) && walkable_[padded_.index_of(cell)] != 0;
    }
    // Whether one move (or none, when the cells are equal) takes a walker onto `to`; `from` itself may
    // have stopped being walkable under it.
    bool can_step(Cell from, Cell to) const;

    // Changes. Cells outside the rectangle are ignored.
    void set_walkable(Cell cell, bool walkable);
    void set_walkable(std::span<const Cell> cells, bool walkable);
    template <typename Walkable>
    void rebuild(Walkable&& walkable);  // the whole mask at once: walkable(Cell) says of each cell
    // Another rectangle, every cell unwalkable; the version moves on, so agents and fields see a change.
    void reshape(CellRect bounds);

    // A shortest route by A*, both ends included; none when either end is not walkable or no route joins
    // them. Of the open cells with the least estimate, the one nearest the goal is taken first.
    std::optional<std::vector<Cell>> find_path(Cell from, Cell to) const;

    // The field towards these targets (unwalkable ones are left out), from the grid's cache: built on
    // first use, rebuilt on the first use after the version changes, so every caller heading the same
    // way shares one field. The cache keeps the most recently used destinations (field_cache()).
    std::shared_ptr<const DistanceField> distance_field(std::vector<Cell> targets);
    DistanceFieldCache& field_cache() { return fields_; }
    const DistanceFieldCache& field_cache() const { return fields_; }

    // The walkable cell fewest straight steps away, searching at most `max_steps` away; the cell itself
    // when walkable. Ties go to the cell straight east, south, west or north, in that order, then to the
    // cells next round from those.
    std::optional<Cell> closest_walkable(Cell cell, int max_steps) const;

    std::uint64_t searches() const { return searches_; }  // find_path calls that searched

  private:
    friend class DistanceField;

    // The steps in the order they are tried: east, south, west, north, then south-east, south-west,
    // north-west, north-east.
    static constexpr std::array<Cell, 8> kSteps = {Cell{1, 0}, Cell{0, 1},  Cell{-1, 0},  Cell{0, -1},
                                                   Cell{1, 1}, Cell{-1, 1}, Cell{-1, -1}, Cell{1, -1}};
    static constexpr std::uint8_t kFirstDiagonal = 4;

    // Cells are kept in a rectangle one cell wider on every side, never walkable, so a step needs no test
    // of the bounds; an index below is an index into it.
    std::uint32_t index_of(Cell cell) const { return static_cast<std::uint32_t>(padded_.index_of(cell)); }
    std::size_t padded_area() const { return walkable_.size(); }
    NavSearchScratch& scratch() const { return *scratch_; }

    // Calls visit(step number, neighbour index, step cost) for every step allowed from this cell.
    template <typename Visit>
    void for_each_step(std::uint32_t index, Visit&& visit) const;

    CellRect bounds_;
    CellRect padded_;
    NavMoves moves_;
    std::array<std::int32_t, 8> offsets_;              // of kSteps, in indices
    std::uint8_t steps_at(std::uint32_t index) const;  // from the mask, for a cell inside the rectangle
    void update_steps_around(Cell cell);               // of the cell and its neighbours
    void take_mask();                                  // from next_walkable_, when it differs

    std::vector<std::uint8_t> walkable_;
    std::vector<std::uint8_t> next_walkable_;  // rebuild's mask, kept between calls
    std::vector<std::uint8_t> steps_;          // bit i set where step i is allowed
    std::uint64_t version_ = 0;
    std::unique_ptr<NavSearchScratch> scratch_;
    mutable std::uint64_t searches_ = 0;
    DistanceFieldCache fields_;
};

template <typename Walkable>
void NavGrid::rebuild(Walkable&& walkable) {
    next_walkable_.assign(walkable_.size(), 0);
    for (int y = bounds_.min.y; y < bounds_.end.y; ++y) {
        std::uint8_t* row = next_walkable_.data() + index_of({bounds_.min.x, y});
        for (int x = bounds_.min.x; x < bounds_.end.x; ++x) *row++ = walkable(Cell{x, y}) ? 1 : 0;
    }
    take_mask();
}

template <typename Visit>
void NavGrid::for_each_step(std::uint32_t index, Visit&& visit) const {
    for (unsigned steps = steps_[index]; steps != 0; steps &= steps - 1) {
        const auto step = static_cast<std::uint8_t>(std::countr_zero(steps));
        visit(step, index + offsets_[step], step < kFirstDiagonal ? kStraightCost : kDiagonalCost);
    }
}

}  // namespace engine
