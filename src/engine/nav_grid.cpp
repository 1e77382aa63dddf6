#include "engine/nav_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace engine {

namespace {

constexpr double kUnreached = std::numeric_limits<double>::infinity();
constexpr double kDiagonalExtra = 1.4142135623730951 - 2.0;

// An entry of the open list: ordered by estimate, then by what is left, nearest the goal first.
struct OpenCell {
    double estimate;
    double remaining;
    double cost;
    std::size_t index;

    bool operator>(const OpenCell& o) const {
        return estimate != o.estimate ? estimate > o.estimate : remaining > o.remaining;
    }
};

using OpenList = std::priority_queue<OpenCell, std::vector<OpenCell>, std::greater<>>;

// The shortest possible route length between two cells, for A*'s estimate.
double least_length(Cell a, Cell b, NavMoves moves) {
    const int dx = std::abs(a.x - b.x);
    const int dy = std::abs(a.y - b.y);
    if (moves == NavMoves::FOUR) return dx + dy;
    return dx + dy + kDiagonalExtra * std::min(dx, dy);
}

}  // namespace

DistanceField::DistanceField(const NavGrid& grid, std::span<const Cell> targets)
    : bounds_(grid.bounds()),
      version_(grid.version()),
      distance_(bounds_.area(), kUnreached),
      next_(bounds_.area(), kNoStep) {
    OpenList open;
    for (const Cell target : targets) {
        if (!grid.is_walkable(target)) continue;
        const std::size_t index = bounds_.index_of(target);
        distance_[index] = 0.0;
        open.push({0.0, 0.0, 0.0, index});
    }
    while (!open.empty()) {
        const OpenCell top = open.top();
        open.pop();
        if (top.cost > distance_[top.index]) continue;  // reached again by a shorter way since
        grid.for_each_step(top.index, [&](std::size_t neighbour, double length) {
            const double cost = top.cost + length;
            if (cost >= distance_[neighbour]) return;
            distance_[neighbour] = cost;
            next_[neighbour] = static_cast<std::int32_t>(top.index);
            open.push({cost, 0.0, cost, neighbour});
        });
    }
}

bool DistanceField::reaches(Cell cell) const {
    return bounds_.contains(cell) && distance_[bounds_.index_of(cell)] != kUnreached;
}

std::optional<double> DistanceField::distance(Cell cell) const {
    if (!reaches(cell)) return std::nullopt;
    return distance_[bounds_.index_of(cell)];
}

std::optional<Cell> DistanceField::next_step(Cell cell) const {
    if (!bounds_.contains(cell)) return std::nullopt;
    const std::int32_t next = next_[bounds_.index_of(cell)];
    if (next == kNoStep) return std::nullopt;
    return bounds_.cell_at(static_cast<std::size_t>(next));
}

std::optional<std::vector<Cell>> DistanceField::path_from(Cell cell) const {
    if (!reaches(cell)) return std::nullopt;
    std::vector<Cell> path{cell};
    while (const auto next = next_step(path.back())) path.push_back(*next);
    return path;
}

NavGrid::NavGrid(CellRect bounds, NavMoves moves)
    : bounds_(bounds), moves_(moves), walkable_(bounds.area(), 0) {}

bool NavGrid::can_step(Cell from, Cell to) const {
    if (!is_walkable(to)) return false;
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    if (dx + dy <= 1) return true;
    return moves_ == NavMoves::EIGHT && dx == 1 && dy == 1 && is_walkable({to.x, from.y}) &&
           is_walkable({from.x, to.y});
}

void NavGrid::set_walkable(Cell cell, bool walkable) {
    set_walkable(std::span<const Cell>(&cell, 1), walkable);
}

void NavGrid::set_walkable(std::span<const Cell> cells, bool walkable) {
    bool changed = false;
    for (const Cell cell : cells) {
        if (!bounds_.contains(cell)) continue;
        std::uint8_t& value = walkable_[bounds_.index_of(cell)];
        changed = changed || value != walkable;
        value = walkable;
    }
    if (changed) ++version_;
}

void NavGrid::rebuild(const std::function<bool(Cell)>& walkable) {
    std::vector<std::uint8_t> mask(walkable_.size());
    for (std::size_t i = 0; i < mask.size(); ++i) mask[i] = walkable(bounds_.cell_at(i));
    if (mask == walkable_) return;
    walkable_ = std::move(mask);
    ++version_;
}

std::optional<std::vector<Cell>> NavGrid::find_path(Cell from, Cell to) const {
    if (!is_walkable(from) || !is_walkable(to)) return std::nullopt;
    const std::size_t start = bounds_.index_of(from);
    const std::size_t goal = bounds_.index_of(to);
    std::vector<double> cost(walkable_.size(), kUnreached);
    std::vector<std::size_t> came_from(walkable_.size());
    OpenList open;
    cost[start] = 0.0;
    const double start_remaining = least_length(from, to, moves_);
    open.push({start_remaining, start_remaining, 0.0, start});
    while (!open.empty()) {
        const OpenCell top = open.top();
        open.pop();
        if (top.index == goal) break;
        if (top.cost > cost[top.index]) continue;  // reached again by a shorter way since
        for_each_step(top.index, [&](std::size_t neighbour, double length) {
            const double reached = top.cost + length;
            if (reached >= cost[neighbour]) return;
            cost[neighbour] = reached;
            came_from[neighbour] = top.index;
            const double remaining = least_length(bounds_.cell_at(neighbour), to, moves_);
            open.push({reached + remaining, remaining, reached, neighbour});
        });
    }
    if (cost[goal] == kUnreached) return std::nullopt;
    std::vector<Cell> path;
    for (std::size_t index = goal; index != start; index = came_from[index])
        path.push_back(bounds_.cell_at(index));
    path.push_back(from);
    std::ranges::reverse(path);
    return path;
}

std::shared_ptr<const DistanceField> NavGrid::distance_field(std::vector<Cell> targets) {
    if (fields_version_ != version_) {  // every kept field is out of date
        fields_.clear();
        fields_version_ = version_;
    }
    std::ranges::sort(targets);
    targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    auto [it, added] = fields_.try_emplace(std::move(targets));
    if (added) it->second = std::make_shared<const DistanceField>(*this, it->first);
    return it->second;
}

std::optional<Cell> NavGrid::closest_walkable(Cell cell, int max_steps) const {
    // No walkable cell lies beyond the rectangle's farthest corner.
    const int farthest = std::max(std::abs(cell.x - bounds_.min.x), std::abs(cell.x - (bounds_.end.x - 1))) +
                         std::max(std::abs(cell.y - bounds_.min.y), std::abs(cell.y - (bounds_.end.y - 1)));
    if (is_walkable(cell)) return cell;
    for (int steps = 1; steps <= std::min(max_steps, farthest); ++steps) {
        // The ring of cells `steps` away, a quarter at a time from the east, south, west and north cells.
        for (int k = 0; k < steps; ++k) {
            const Cell ring[] = {{steps - k, k}, {-k, steps - k}, {k - steps, -k}, {k, k - steps}};
            for (const Cell offset : ring) {
                if (is_walkable(cell + offset)) return cell + offset;
            }
        }
    }
    return std::nullopt;
}

}  // namespace engine
