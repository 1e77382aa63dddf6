/*
 * Paints a tile layer's highlights straight onto the canvas as polygons and lines, cell by cell
 * within the visible rectangle. The tile's atlas cell picks a style from a fixed table, and a cell
 * without a tile or a style is passed over. Fill, outline and arrow are drawn in that order, so
 * the arrow ends on top.
 */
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

// An empty fill or arrow is a part left undrawn, while the outline belongs to every style.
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
    // The middles of the diamond's sides, measured from its centre, for columns 4 to 7: lower
    // right, lower left, upper left, upper right. The corners (32, 0) and (0, 16) have their
    // middle at (16, 8), the first entry.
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

// The corners go round from the top by way of the right. A shrink of 1 gives the whole cell, 64
// wide and 32 high.
std::array<Vec2, 4> diamond(Vec2 centre, double shrink) {
    const double w = 32.0 * shrink;
    const double h = 16.0 * shrink;
    return {centre + Vec2{0.0, -h}, centre + Vec2{w, 0.0}, centre + Vec2{0.0, h}, centre + Vec2{-w, 0.0}};
}

void draw_arrow(engine::Canvas& canvas, Vec2 centre, Vec2 toward, Color color) {
    // The direction turned by a quarter and halved. For (16, 8) it is (-4, 8), which puts the tip
    // at (12.8, 6.4) from the centre and the base corners at (0.8, 6.4) and (5.6, -3.2).
    const Vec2 across{-toward.y * 0.5, toward.x * 0.5};
    const std::array<Vec2, 3> head{centre + toward * 0.8, centre + toward * 0.2 + across * 0.6,
                                   centre + toward * 0.2 - across * 0.6};
    canvas.fill_polygon(head, color);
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
        // At 0.94 the line runs about 0.86 inside the cell's side, more than half its width of
        // 1.2, so neighbouring outlines do not overlap along a shared side.
        canvas.draw_polyline(diamond(centre, 0.94), kOutlineWidth, style->outline, true);
        if (style->arrow) draw_arrow(canvas, centre, *style->arrow, style->outline);
    });
}

}  // namespace zoo
