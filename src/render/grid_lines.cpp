#include "render/grid_lines.h"

#include <algorithm>
#include <array>
#include <optional>

#include "render/detail_level.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using engine::Vec2;

// A point of the grid in cell units: cell (x, y)'s centre is (x, y), its corners lie half a cell off.
Vec2 grid_point(double x, double y) { return {(x - y) * 32.0, (x + y) * 16.0}; }

struct Span {
    double from;
    double to;
};

// The shares of the way from `from` to `to` between which the segment lies inside `rect`.
std::optional<Span> span_inside(Vec2 from, Vec2 to, const WorldRect& rect) {
    Span span{0.0, 1.0};
    const auto keep_within = [&](double start, double step, double low, double high) {
        if (step == 0.0) return start >= low && start <= high;
        const double a = (low - start) / step;
        const double b = (high - start) / step;
        span = {std::max(span.from, std::min(a, b)), std::min(span.to, std::max(a, b))};
        return span.from < span.to;
    };
    if (!keep_within(from.x, to.x - from.x, rect.min.x, rect.max.x)) return std::nullopt;
    if (!keep_within(from.y, to.y - from.y, rect.min.y, rect.max.y)) return std::nullopt;
    return span;
}

// The part of the line that crosses the picture, `width` world pixels wide.
void lay_line(GroundPicture& picture, Vec2 from, Vec2 to, double width) {
    const WorldRect reach{picture.rect().min - Vec2{width, width}, picture.rect().max + Vec2{width, width}};
    const std::optional<Span> span = span_inside(from, to, reach);
    if (!span) return;
    const Vec2 along = to - from;
    const Vec2 start = from + along * span->from;
    const Vec2 end = from + along * span->to;
    const Vec2 half_width = Vec2{-along.y, along.x} * (0.5 * width / along.length());
    const std::array<Vec2, 4> quad{start + half_width, end + half_width, end - half_width,
                                   start - half_width};
    picture.fill_polygon(quad, kGridLine);
}

}  // namespace

void lay_grid_lines(GroundPicture& picture) {
    const engine::CellRect& square = TileMapRef::kSquare;
    const double width = 1.0 / detail_scale(picture.level());
    const double low = square.min.x - 0.5;
    const double high = square.end.x - 0.5;
    for (int line = square.min.x; line <= square.end.x; ++line) {
        const double at = line - 0.5;
        lay_line(picture, grid_point(at, low), grid_point(at, high), width);
        lay_line(picture, grid_point(low, at), grid_point(high, at), width);
    }
}

}  // namespace zoo
