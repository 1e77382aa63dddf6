#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/cell_rect.h"
#include "engine/nav_costs.h"
#include "engine/vec2.h"

namespace engine {

class NavGrid;

// Distances from every cell to the nearest of a set of target cells, for one version of a grid.
// Each reached cell knows its next step downhill, so following a field costs one lookup a cell.
class DistanceField {
  public:
    // Unwalkable targets are left out.
    DistanceField(const NavGrid& grid, std::vector<Cell> targets);

    // Builds again for the grid as it is now, in the buffers it has.
    void rebuild(const NavGrid& grid);

    std::uint64_t version() const { return version_; }
    const std::vector<Cell>& targets() const { return targets_; }
    bool reaches(Cell cell) const {
        return bounds_.contains(cell) && cost_[index_of(cell)] != kUnreachedCost;
    }
    // In cells: 1 per straight step, the square root of 2 per diagonal one.
    std::optional<double> distance(Cell cell) const;
    // The neighbour to move to; none on a target and where the targets cannot be reached.
    std::optional<Cell> next_step(Cell cell) const;
    // From the cell to its nearest target, both included.
    std::optional<std::vector<Cell>> path_from(Cell cell) const;

  private:
    static constexpr std::uint8_t kNoStep = 0xff;

    std::size_t index_of(Cell cell) const { return padded_.index_of(cell); }

    CellRect bounds_;
    CellRect padded_;  // the grid's indices
    std::vector<Cell> targets_;
    std::uint64_t version_ = 0;
    std::vector<NavCost> cost_;             // kUnreachedCost where unreached
    std::vector<std::uint16_t> diagonals_;  // diagonal steps on the way downhill
    std::vector<std::uint8_t> step_;        // the step downhill, kNoStep on targets and unreached cells
};

}  // namespace engine
