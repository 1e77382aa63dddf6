/*
 * Runs Dijkstra's search outwards from all targets at once, so every cell it reaches holds its
 * cost to the nearest one and the step leading there. Queries then only read these arrays. Bounds
 * and indices are copied from the grid, so a field still answers for its own version after the
 * grid has changed.
 */
#include "engine/nav_field.h"

#include <utility>

#include "engine/nav_grid.h"
#include "engine/nav_search_scratch.h"

namespace engine {

namespace {

// The step back along a step: east and west, south-east and north-west, and so on.
constexpr std::uint8_t reverse(std::uint8_t step) { return step < 4 ? (step + 2) % 4 : 4 + (step + 2) % 4; }

}  // namespace

DistanceField::DistanceField(const NavGrid& grid, std::vector<Cell> targets) : targets_(std::move(targets)) {
    rebuild(grid);
}

void DistanceField::rebuild(const NavGrid& grid) {
    bounds_ = grid.bounds();
    padded_ = grid.padded_;
    version_ = grid.version();
    // Only the costs are reset; the other arrays may hold values from an earlier build, so queries
    // must ask reaches() first.
    cost_.assign(grid.padded_area(), kUnreachedCost);
    diagonals_.resize(grid.padded_area());  // read only where reached
    step_.resize(grid.padded_area());
    auto& open = grid.scratch().field;
    open.clear();
    for (const Cell target : targets_) {
        if (!grid.is_walkable(target)) continue;
        const std::uint32_t index = grid.index_of(target);
        cost_[index] = 0;
        diagonals_[index] = 0;
        step_[index] = kNoStep;
        open.push(0, {index, 0});
    }
    while (!open.empty()) {
        const NavFieldItem top = open.pop();
        // Beside one target and diagonal to another, a cell may be queued at 1393 and then at 985;
        // the 1393 entry is dropped here.
        if (top.cost != cost_[top.index]) continue;  // reached again by a shorter way since
        grid.for_each_step(top.index, [&](std::uint8_t step, std::uint32_t next, NavCost length) {
            const NavCost reached = top.cost + length;
            if (reached >= cost_[next]) return;
            cost_[next] = reached;
            diagonals_[next] = static_cast<std::uint16_t>(diagonals_[top.index] + (length == kDiagonalCost));
            // The search moves away from the target, so the way downhill is the opposite step.
            step_[next] = reverse(step);
            open.push(reached, {next, reached});
        });
    }
}

std::optional<double> DistanceField::distance(Cell cell) const {
    if (!reaches(cell)) return std::nullopt;
    const std::size_t index = index_of(cell);
    return route_length(cost_[index], diagonals_[index]);
}

std::optional<Cell> DistanceField::next_step(Cell cell) const {
    if (!reaches(cell)) return std::nullopt;
    const std::uint8_t step = step_[index_of(cell)];
    if (step == kNoStep) return std::nullopt;
    return cell + NavGrid::kSteps[step];
}

// Ends because each step leads to a cell of lower cost, down to a target at 0.
std::optional<std::vector<Cell>> DistanceField::path_from(Cell cell) const {
    if (!reaches(cell)) return std::nullopt;
    std::vector<Cell> path{cell};
    while (const auto next = next_step(path.back())) path.push_back(*next);
    return path;
}

}  // namespace engine
