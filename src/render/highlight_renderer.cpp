#include "render/highlight_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "render/looks/palette.h"
#include "world/tile_layer.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using engine::Cell;
using engine::Color;
using engine::Vec2;

constexpr std::uint8_t kFillAlpha = 105;
constexpr double kOutlineWidth = 1.2;
constexpr Color kGridLine{20, 28, 16, 50};
// A software rasteriser pays for the whole box around a triangle, which for a long slanted line is most
// of the screen: grid lines are drawn in pieces of this many steps of two pixels across and one down.
constexpr int kGridPieceSteps = 16;

struct HighlightStyle {
    std::optional<Color> fill;
    Color outline;
    std::optional<Vec2> arrow;  // toward the middle of the side that a footprint faces
};

// The highlight tiles by atlas cell: row 0 holds yellow, red, blue and the four facings (columns 4 to 7),
// row 1 the outline and green.
std::optional<HighlightStyle> style_of(Cell atlas) {
    constexpr Color kYellow = Color::hex(0xffd447);
    constexpr Color kRed = Color::hex(0xe8483a);
    constexpr Color kBlue = Color::hex(0x3f8fe6);
    constexpr Color kGreen = Color::hex(0x4fc45a);
    constexpr std::array<Vec2, 4> kFacing{Vec2{16.0, 8.0}, Vec2{-16.0, 8.0}, Vec2{-16.0, -8.0},
                                          Vec2{16.0, -8.0}};
    if (atlas == Cell{0, 0}) return HighlightStyle{kYellow, lighten(kYellow, 0.4), std::nullopt};
    if (atlas == Cell{1, 0}) return HighlightStyle{kRed, lighten(kRed, 0.35), std::nullopt};
    if (atlas == Cell{2, 0}) return HighlightStyle{kBlue, lighten(kBlue, 0.4), std::nullopt};
    if (atlas.y == 0 && atlas.x >= 4 && atlas.x <= 7)
        return HighlightStyle{kGreen, lighten(kGreen, 0.4), kFacing[static_cast<std::size_t>(atlas.x - 4)]};
    if (atlas == Cell{0, 1})
        return HighlightStyle{std::nullopt, engine::kWhite.with_alpha(210), std::nullopt};
    if (atlas == Cell{1, 1}) return HighlightStyle{kGreen, lighten(kGreen, 0.4), std::nullopt};
    return std::nullopt;
}

std::array<Vec2, 4> diamond(Vec2 centre, double shrink) {
    const double w = 32.0 * shrink;
    const double h = 16.0 * shrink;
    return {centre + Vec2{0.0, -h}, centre + Vec2{w, 0.0}, centre + Vec2{0.0, h}, centre + Vec2{-w, 0.0}};
}

void draw_arrow(engine::Canvas& canvas, Vec2 centre, Vec2 toward, Color color) {
    const Vec2 across{-toward.y * 0.5, toward.x * 0.5};
    const std::array<Vec2, 3> head{centre + toward * 0.8, centre + toward * 0.2 + across * 0.6,
                                   centre + toward * 0.2 - across * 0.6};
    canvas.fill_polygon(head, color);
}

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

// A whole pixel's corner plus an eighth. Rasterisers snap corners to a grid of their own; points a whole
// number of pixels apart from such a point all snap alike, so pieces that start there and step by whole
// pixels share their edges exactly.
Vec2 on_pixel(Vec2 screen) { return {std::floor(screen.x) + 0.125, std::floor(screen.y) + 0.125}; }

// The part of the line inside `rect`, one screen pixel wide, in pieces between two straight edges.
void draw_grid_line(engine::Canvas& canvas, Vec2 from, Vec2 to, const WorldRect& rect) {
    const std::optional<Span> span = span_inside(from, to, rect);
    if (!span) return;
    const engine::View& view = canvas.view();
    const Vec2 start = view.to_screen(from);
    const Vec2 end = view.to_screen(to);
    // Grid lines go two pixels across for one down or up the screen.
    const Vec2 step = Vec2{end.x > start.x ? 2.0 : -2.0, end.y > start.y ? 1.0 : -1.0} * kGridPieceSteps;
    const Vec2 half_width = Vec2{-step.y, step.x} * (0.5 / step.length());
    const double steps = std::abs(end.x - start.x) / std::abs(step.x);
    const int pieces = std::max(1, static_cast<int>(std::ceil(steps)));
    const std::array<Vec2, 2> first{on_pixel(start + half_width), on_pixel(start - half_width)};
    const std::array<Vec2, 2> last{on_pixel(end + half_width), on_pixel(end - half_width)};
    const auto corner = [&](int piece, std::size_t edge) {
        return view.to_world(piece == pieces ? last[edge] : first[edge] + step * static_cast<double>(piece));
    };
    const int high = std::min(pieces, static_cast<int>(std::ceil(span->to * steps)));
    for (int piece = static_cast<int>(std::floor(span->from * steps)); piece < high; ++piece) {
        const std::array<Vec2, 4> quad{corner(piece, 0), corner(piece + 1, 0), corner(piece + 1, 1),
                                       corner(piece, 1)};
        canvas.fill_polygon(quad, kGridLine);
    }
}

}  // namespace

void draw_highlight_layer(engine::Canvas& canvas, const TileLayer& layer, const WorldRect& rect) {
    if (!layer.visible || layer.empty()) return;
    for_each_visible_cell(rect, TileMapRef::kSquare, [&](Cell cell) {
        const std::optional<Tile> tile = layer.get_cell(cell);
        const std::optional<HighlightStyle> style = tile ? style_of(tile->atlas) : std::nullopt;
        if (!style) return;
        const Vec2 centre = TileMapRef::cell_to_position(cell);
        if (style->fill) canvas.fill_polygon(diamond(centre, 1.0), style->fill->with_alpha(kFillAlpha));
        canvas.draw_polyline(diamond(centre, 0.94), kOutlineWidth, style->outline, true);
        if (style->arrow) draw_arrow(canvas, centre, *style->arrow, style->outline);
    });
}

void draw_grid_lines(engine::Canvas& canvas, const WorldRect& rect) {
    const engine::CellRect& square = TileMapRef::kSquare;
    const double width = 1.0 / canvas.view().zoom;
    const WorldRect reach{rect.min - Vec2{width, width}, rect.max + Vec2{width, width}};
    const double low = square.min.x - 0.5;
    const double high = square.end.x - 0.5;
    for (int line = square.min.x; line <= square.end.x; ++line) {
        const double at = line - 0.5;
        draw_grid_line(canvas, grid_point(at, low), grid_point(at, high), reach);
        draw_grid_line(canvas, grid_point(low, at), grid_point(high, at), reach);
    }
}

}  // namespace zoo
