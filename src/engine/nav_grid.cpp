/*
 * Keeps a rectangle's walkable mask together with one byte per cell of the steps allowed from it,
 * and answers route and nearest-cell queries over them. Changes write the mask first, then
 * recompute the step bytes that depend on it, and bump the version once. A* then follows those
 * bytes with no test of bounds or corners, in buffers kept in the grid, while distance fields come
 * from the grid's cache.
 */
#include "engine/nav_grid.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/nav_search_scratch.h"

namespace engine {

namespace {

constexpr int kMaxSide = 32767;  // positions from the goal fit in 16 bits
// A* keeps this cost for a cell once it is final: no route reaches it for less. Only the start has it
// before.
constexpr NavCost kClosed = 0;

CellRect padded(CellRect bounds) {
    if (bounds.area() == 0) return {bounds.min, bounds.min};
    return {bounds.min - Cell{1, 1}, bounds.end + Cell{1, 1}};
}

}  // namespace

NavGrid::NavGrid(CellRect bounds, NavMoves moves)
    : bounds_(bounds),
      padded_(padded(bounds)),
      moves_(moves),
      walkable_(padded_.area(), 0),
      steps_(padded_.area(), 0),
      scratch_(std::make_unique<NavSearchScratch>()) {
    if (bounds.area() > kMaxNavCells || bounds.width() > kMaxSide || bounds.height() > kMaxSide)
        throw std::length_error("navigation grid too large");
    // The padded width is the stride between rows: with a width of 5, south is 5 and north-east is
    // -5 + 1 = -4.
    for (std::size_t i = 0; i < kSteps.size(); ++i) offsets_[i] = kSteps[i].y * padded_.width() + kSteps[i].x;
}

// Defaulted here, where NavSearchScratch is a complete type, as destroying the unique_ptr to it
// requires.
NavGrid::NavGrid(NavGrid&&) noexcept = default;
NavGrid& NavGrid::operator=(NavGrid&&) noexcept = default;
NavGrid::~NavGrid() = default;

void NavGrid::reshape(CellRect bounds) {
    // The assignment below replaces the whole grid, version included, so the count is carried
    // over; starting again from 0 could match a version someone already holds.
    const std::uint64_t version = version_;
    *this = NavGrid(bounds, moves_);
    version_ = version + 1;
}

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
        std::uint8_t& value = walkable_[index_of(cell)];
        if (value == walkable) continue;
        value = walkable;
        // The mask must already hold the new value, as the neighbours' step bits are read back
        // from it.
        update_steps_around(cell);
        changed = true;
    }
    if (changed) ++version_;
}

void NavGrid::take_mask() {
    if (next_walkable_ == walkable_) return;
    walkable_.swap(next_walkable_);
    // Steps are recomputed only once the whole mask is in place, since a cell's byte also depends
    // on the rows above and below.
    for (int y = bounds_.min.y; y < bounds_.end.y; ++y) {
        const std::uint32_t row = index_of({bounds_.min.x, y});
        for (std::uint32_t i = row; i < row + static_cast<std::uint32_t>(bounds_.width()); ++i)
            steps_[i] = steps_at(i);
    }
    ++version_;
}

std::uint8_t NavGrid::steps_at(std::uint32_t index) const {
    // Valid only inside the rectangle, where the border keeps all eight neighbour reads in the
    // buffer. Mask bytes are 0 or 1, so they combine as bits: with only east, south and south-east
    // walkable, EIGHT gives 1 + 2 + 16 = 19.
    const std::uint8_t* w = walkable_.data() + index;
    const std::int32_t row = padded_.width();
    const unsigned east = w[1];
    const unsigned south = w[row];
    const unsigned west = w[-1];
    const unsigned north = w[-row];
    unsigned steps = east | south << 1 | west << 2 | north << 3;
    if (moves_ == NavMoves::EIGHT) {
        steps |= (east & south & w[row + 1]) << 4 | (south & west & w[row - 1]) << 5 |
                 (west & north & w[-row - 1]) << 6 | (north & east & w[-row + 1]) << 7;
    }
    return static_cast<std::uint8_t>(steps);
}

void NavGrid::update_steps_around(Cell cell) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Cell near = cell + Cell{dx, dy};
            if (bounds_.contains(near)) steps_[index_of(near)] = steps_at(index_of(near));
        }
    }
}

std::optional<std::vector<Cell>> NavGrid::find_path(Cell from, Cell to) const {
    if (!is_walkable(from) || !is_walkable(to)) return std::nullopt;
    ++searches_;
    NavSearchScratch& s = scratch();
    s.cost.assign(padded_area(), kUnreachedCost);
    // Old steps need no clearing: a step is read back only for cells this search reached, and so
    // wrote.
    s.step.resize(padded_area());
    s.route.clear();
    const bool diagonals = moves_ == NavMoves::EIGHT;
    const std::uint32_t start = index_of(from);
    const std::uint32_t goal = index_of(to);
    const Cell offset = from - to;
    const NavCost start_remaining = least_cost(offset.x, offset.y, diagonals);
    s.cost[start] = 0;
    s.route.push(start_remaining, {start, start_remaining, static_cast<std::int16_t>(offset.x),
                                   static_cast<std::int16_t>(offset.y)});
    bool found = false;
    while (!s.route.empty()) {
        const NavRouteItem top = s.route.pop();
        NavCost& top_cost = s.cost[top.index];
        // The start's own cost of 0 equals kClosed, hence its exemption; it is never pushed twice,
        // as no step reaches a cost below 0.
        if (top_cost == kClosed && top.index != start) continue;  // reached again by a shorter way since
        const NavCost cost = std::exchange(top_cost, kClosed);
        if (top.index == goal) {
            found = true;
            break;
        }
        for_each_step(top.index, [&](std::uint8_t step, std::uint32_t next, NavCost length) {
            const NavCost reached = cost + length;
            // Closed cells hold 0, so this one test also keeps them from being reopened.
            if (reached >= s.cost[next]) return;
            s.cost[next] = reached;
            s.step[next] = step;
            const int dx = top.dx + kSteps[step].x;
            const int dy = top.dy + kSteps[step].y;
            const NavCost remaining = least_cost(dx, dy, diagonals);
            s.route.push(reached + remaining,
                         {next, remaining, static_cast<std::int16_t>(dx), static_cast<std::int16_t>(dy)});
        });
    }
    if (!found) return std::nullopt;
    std::vector<Cell> path;
    Cell cell = to;
    // Cell and index step back together from the goal; when both ends are the same cell the loop
    // is skipped and the path is that one cell.
    for (std::uint32_t index = goal; index != start;) {
        path.push_back(cell);
        const std::uint8_t step = s.step[index];
        cell = cell - kSteps[step];
        index -= offsets_[step];
    }
    path.push_back(from);
    std::ranges::reverse(path);
    return path;
}

std::shared_ptr<const DistanceField> NavGrid::distance_field(std::vector<Cell> targets) {
    return fields_.field(*this, std::move(targets));
}

std::optional<Cell> NavGrid::closest_walkable(Cell cell, int max_steps) const {
    // No walkable cell lies beyond the rectangle's farthest corner.
    const int farthest = std::max(std::abs(cell.x - bounds_.min.x), std::abs(cell.x - (bounds_.end.x - 1))) +
                         std::max(std::abs(cell.y - bounds_.min.y), std::abs(cell.y - (bounds_.end.y - 1)));
    if (is_walkable(cell)) return cell;
    for (int steps = 1; steps <= std::min(max_steps, farthest); ++steps) {
        // The ring of cells `steps` away, a quarter at a time from the east, south, west and north cells.
        for (int k = 0; k < steps; ++k) {
            // For steps = 2, k = 0 gives (2, 0), (0, 2), (-2, 0), (0, -2) and k = 1 gives (1, 1),
            // (-1, 1), (-1, -1), (1, -1): each of the 8 cells once.
            const Cell ring[] = {{steps - k, k}, {-k, steps - k}, {k - steps, -k}, {k, k - steps}};
            for (const Cell offset : ring) {
                if (is_walkable(cell + offset)) return cell + offset;
            }
        }
    }
    return std::nullopt;
}

}  // namespace engine
