/*
 * Turns the points of a drawn lake into the shapes the rest of the water code works with. The
 * corners are cut by chamfer(), the result is closed by closed(), and that closed list feeds both
 * shoreline() and the self-crossing test. Coverage takes another path: covered_cells() tests cell
 * centres with is_inside(). The functions keep no state, and those that return lists build new
 * ones.
 */
#include "world/water/lake_outline.h"

#include <algorithm>
#include <cmath>

#include "world/tile_map_ref.h"

namespace zoo::lake_outline {

namespace {

using engine::Cell;
using engine::Vec2;

constexpr double kOnEdgeTolerance = 1e-9;

// Never overshoots: when the target is nearer than the distance, the target itself is returned.
// That also covers two equal points, where the division below would be by zero.
Vec2 move_toward(Vec2 from, Vec2 to, double distance) {
    const double length = from.distance_to(to);
    if (length <= distance) return to;
    return from + (to - from) * (distance / length);
}

double sign(double value) { return value < 0.0 ? -1.0 : 1.0; }

double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// The cross product equals the edge length times the point's distance from the line, so scaling
// the tolerance by the length keeps the allowed distance the same for edges of 1 px and longer.
// The bounds test then cuts the infinite line down to the segment.
bool is_on_segment(Vec2 point, Vec2 start, Vec2 end) {
    const Vec2 edge = end - start;
    const Vec2 offset = point - start;
    const double scale = std::max(1.0, edge.length());
    if (std::abs(cross(edge, offset)) > kOnEdgeTolerance * scale) return false;
    return std::min(start.x, end.x) - kOnEdgeTolerance <= point.x &&
           point.x <= std::max(start.x, end.x) + kOnEdgeTolerance &&
           std::min(start.y, end.y) - kOnEdgeTolerance <= point.y &&
           point.y <= std::max(start.y, end.y) + kOnEdgeTolerance;
}

// Solves a + t * s1 = b + s * s2; the edges meet when both shares lie in 0..1, ends included. For
// (0,0)-(4,4) and (0,4)-(4,0), d is -32 and s and t are both 0.5, so they cross. Parallel edges
// give d = 0 and count as not crossing, even when they overlap.
bool edges_cross(Vec2 a, Vec2 a_end, Vec2 b, Vec2 b_end) {
    const Vec2 s1 = a_end - a;
    const Vec2 s2 = b_end - b;
    const double d = -s2.x * s1.y + s1.x * s2.y;
    if (d == 0.0) return false;
    const double s = (-s1.y * (a.x - b.x) + s1.x * (a.y - b.y)) / d;
    const double t = (s2.x * (a.y - b.y) - s2.y * (a.x - b.x)) / d;
    return s >= 0.0 && s <= 1.0 && t >= 0.0 && t <= 1.0;
}

}  // namespace

std::vector<Vec2> chamfer(std::span<const Vec2> points) {
    const std::size_t n = points.size();
    std::vector<Vec2> result;
    if (n < 3) return result;
    result.reserve(2 * (n - 1));
    const auto cut = [&](std::size_t corner, std::size_t before, std::size_t after) {
        result.push_back(move_toward(points[corner], points[before], kChamferDistance));
        result.push_back(move_toward(points[corner], points[after], kChamferDistance));
    };
    // The last corner goes first and the loop stops before n - 2. With five points the corners cut
    // are 4, 0, 1 and 2, which gives eight points.
    cut(n - 1, n - 2, 0);
    cut(0, n - 1, 1);
    for (std::size_t k = 1; k + 2 < n; ++k) cut(k, k - 1, k + 1);
    return result;
}

std::vector<Vec2> closed(std::span<const Vec2> points) {
    std::vector<Vec2> result(points.begin(), points.end());
    if (!result.empty()) result.push_back(result.front());
    return result;
}

std::vector<Vec2> shoreline(std::span<const Vec2> closed_outline) {
    std::vector<Vec2> shore;
    if (closed_outline.empty()) return shore;
    Vec2 current = closed_outline.front();
    shore.push_back(current);
    // Each leg starts where the last one stopped, not on the corner itself. From (0,0) toward
    // (10,0) the steps reach x = 2, 4 and 6, where the remaining 4 px end the leg. The axis with
    // the larger gap moves, and a tie moves vertically.
    for (const Vec2 target : closed_outline.subspan(1)) {
        while (current.distance_to(target) > kShoreReach) {
            const Vec2 gap = target - current;
            if (std::abs(gap.x) > std::abs(gap.y)) {
                current.x += kShoreStepX * sign(gap.x);
            } else {
                current.y += kShoreStepY * sign(gap.y);
            }
            shore.push_back(current);
        }
    }
    shore.push_back(closed_outline.front());
    return shore;
}

bool crosses_itself(std::span<const Vec2> points) {
    if (points.size() < 2) return false;
    const std::size_t k = points.size() - 1;
    for (std::size_t i = 0; i < k; ++i) {
        // Edge i runs from point i to the next, wrapping at k. Starting j at i + 2 skips the
        // following neighbour; this skips the one before, which matters for i = 0, whose neighbour
        // is edge k - 1. Neighbours share a corner and would always be reported as crossing.
        const std::size_t edge_before = (i + k - 1) % k;
        for (std::size_t j = i + 2; j < k; ++j) {
            if (j == edge_before) continue;
            if (edges_cross(points[i], points[(i + 1) % k], points[j], points[(j + 1) % k])) return true;
        }
    }
    return false;
}

bool is_inside(Vec2 point, std::span<const Vec2> polygon) {
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        if (is_on_segment(point, a, b)) return true;
        // The first comparison is true only if the edge spans the point's height, so b.y - a.y is
        // never zero in the division. Counting a corner at exactly that height as below keeps a
        // ray through it from being counted twice.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::vector<Cell> covered_cells(std::span<const Vec2> points) {
    std::vector<Cell> cells;
    if (points.empty()) return cells;
    const Cell first = TileMapRef::position_to_cell(points.front());
    Cell low = first;
    Cell high = first;
    for (const Vec2 point : points) {
        const Cell cell = TileMapRef::position_to_cell(point);
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    const engine::CellRect square = TileMapRef::kSquare;
    // The square's end is exclusive, hence the - 1. If the outline lies wholly off the square, low
    // passes high and the loops do not run.
    low = {std::max(low.x, square.min.x), std::max(low.y, square.min.y)};
    high = {std::min(high.x, square.end.x - 1), std::min(high.y, square.end.y - 1)};
    for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) {
            if (is_inside(TileMapRef::cell_to_position({x, y}), points)) cells.push_back({x, y});
        }
    }
    // A narrow lake can pass between cell centres, so the cells under its drawn points are added
    // as well. The search keeps a cell from being listed twice.
    for (const Vec2 point : points) {
        const Cell cell = TileMapRef::position_to_cell(point);
        if (TileMapRef::is_in_grid(cell) && std::ranges::find(cells, cell) == cells.end())
            cells.push_back(cell);
    }
    return cells;
}

Vec2 centroid(std::span<const Vec2> points) {
    Vec2 sum;
    for (const Vec2 point : points) sum += point;
    return points.empty() ? sum : sum / static_cast<double>(points.size());
}

}  // namespace zoo::lake_outline
