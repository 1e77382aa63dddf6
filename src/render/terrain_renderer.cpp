/*
 * Composes the ground picture from cached tile images, looking up each cell's row and variant in
 * the tile layers. Looks are read once, at construction, into two tables indexed by atlas row, one
 * for ground and one for paint, because the same row number means different things in each. Every
 * pass then goes from cell to row, look, cached tile and finally a place in the picture. Cells
 * beyond the zoo's square borrow their ground from a wrapped cell inside it, while edges and paint
 * stop at the square.
 */
#include "render/terrain_renderer.h"

#include "core/content_manager.h"
#include "core/grid_directions.h"
#include "render/detail_level.h"
#include "render/tile_art.h"
#include "render/tile_key.h"

namespace zoo {

namespace {

using engine::Cell;

// First part of the tile keys. Ground and paint rows overlap in number, and dimmed tiles have
// other pixels than plain ones, so each needs its own kind.
enum TileKind : int { GROUND, OUTSIDE_GROUND, PAINT, GROUND_EDGE, PAINT_EDGE };

// The land around the zoo repeats the zoo's ground from its far side, so it looks like more of the region.
Cell wrapped_into_square(Cell cell) {
    const engine::CellRect& square = TileMapRef::kSquare;
    // The second remainder is needed because % keeps the sign of a negative number: with low 0 and
    // size 10, -3 gives -3, then 7, while 12 gives 2.
    const auto wrap = [](int at, int low, int size) { return low + ((at - low) % size + size) % size; };
    return {wrap(cell.x, square.min.x, square.width()), wrap(cell.y, square.min.y, square.height())};
}

// Grows the table to fit the row. Rows no terrain uses stay empty, a negative row is ignored, and
// a later terrain with the same row replaces the earlier one.
void store_look(std::vector<std::optional<TerrainLook>>& looks, int row, const TerrainLook& look) {
    if (row < 0) return;
    if (looks.size() <= static_cast<std::size_t>(row)) looks.resize(static_cast<std::size_t>(row) + 1);
    looks[static_cast<std::size_t>(row)] = look;
}

// The picture with its colours multiplied by `tint`, as a tinted sprite would show it.
engine::Image tinted(engine::Image image, engine::Color tint) {
    const std::uint8_t factors[] = {tint.r, tint.g, tint.b, tint.a};
    std::span<std::uint8_t> bytes = image.bytes();
    // Bytes run in groups of four, so i % 4 picks the channel's factor. Adding 127 rounds to the
    // nearest: 200 by 150 gives 30127 / 255 = 118. A factor of 255 leaves the byte unchanged,
    // which is how kOutsideTint preserves alpha.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>((bytes[i] * factors[i % 4] + 127) / 255);
    return image;
}

}  // namespace

TerrainRenderer::TerrainRenderer() {
    for (const terrain_resource& terrain : content_manager().terrains) {
        store_look(terrain.is_decoration ? paint_looks_ : ground_looks_, terrain.atlas.y, terrain.look);
    }
}

std::vector<Cell> TerrainRenderer::cells_showing(Cell cell) {
    std::vector<Cell> cells;
    const engine::CellRect& square = TileMapRef::kSquare;
    for (const int across : {-1, 0, 1}) {
        for (const int down : {-1, 0, 1}) {
            const Cell copy = cell + Cell{across * square.width(), down * square.height()};
            // The second test drops everything when `cell` itself lies outside the square, so the
            // result is then empty. For a square at least 16 cells a side, an inner cell yields
            // just itself, one within 8 cells of a side two, and one near a corner four.
            if (kGroundBounds.contains(copy) && wrapped_into_square(copy) == cell) cells.push_back(copy);
        }
    }
    return cells;
}

// The order matters, since later tiles go over earlier ones: paint must cover the ground's edges,
// and its own edges come last.
void TerrainRenderer::draw(const WorldLayers& layers, GroundPicture& picture) {
    draw_ground(layers.terrain, picture);
    draw_edges(layers.terrain, false, picture);
    draw_paint(layers.decoration, picture);
    draw_edges(layers.decoration, true, picture);
}

// Cells outside the zoo are dimmed.
void TerrainRenderer::draw_ground(const TerrainLayers& ground, GroundPicture& picture) {
    const int level = picture.level();
    for_each_visible_cell(picture.reach(), kGroundBounds, [&](Cell cell) {
        const std::optional<GroundTile> tile = ground_tile(ground, cell);
        if (!tile) return;
        const auto draw = [&] { return make_ground_tile(*tile->look, tile->variant, detail_scale(level)); };
        // The tint is baked into the tile here, so the dimmed tile is kept under a separate kind
        // from the plain one.
        const engine::Image& image =
            tile->outside ? tiles_.get(tile_key(OUTSIDE_GROUND, tile->row, tile->variant, level),
                                       [&] { return tinted(draw(), kOutsideTint); })
                          : tiles_.get(tile_key(GROUND, tile->row, tile->variant, level), draw);
        picture.place(image, cell);
    });
}

std::optional<engine::Color> TerrainRenderer::ground_color(const TerrainLayers& ground, Cell cell) const {
    const std::optional<GroundTile> tile = ground_tile(ground, cell);
    if (!tile) return std::nullopt;
    // Applies the same tint as the dimmed tiles, so a quick picture agrees with the full one.
    return tile->outside ? tile->look->color * kOutsideTint : tile->look->color;
}

// Shared by the full drawing and the quick colours, so both agree on which cells show ground. The
// look points into ground_looks_, which is filled in the constructor alone, so it stays valid
// while the renderer lives.
std::optional<TerrainRenderer::GroundTile> TerrainRenderer::ground_tile(const TerrainLayers& ground,
                                                                        Cell cell) const {
    if (!kGroundBounds.contains(cell)) return std::nullopt;
    const Cell source = wrapped_into_square(cell);
    const std::optional<Tile> tile = ground.main.get_cell(source);
    const TerrainLook* look = tile ? look_of(tile->atlas.y, false) : nullptr;
    if (!look) return std::nullopt;
    // The atlas row names the terrain and the atlas column its variant. Wrapping changes just the
    // cells beyond the square, so a differing source marks a copy.
    return GroundTile{look, tile->atlas.y, tile->atlas.x, source != cell};
}

void TerrainRenderer::draw_paint(const TerrainLayers& paint, GroundPicture& picture) {
    if (paint.main.empty()) return;
    const int level = picture.level();
    // Bounded by the square itself, so paint is not repeated on the land around the zoo.
    for_each_visible_cell(picture.reach(), TileMapRef::kSquare, [&](Cell cell) {
        const std::optional<Tile> tile = paint.main.get_cell(cell);
        const TerrainLook* look = tile ? look_of(tile->atlas.y, true) : nullptr;
        if (!look) return;
        const int variant = tile->atlas.x;
        picture.place(tiles_.get(tile_key(PAINT, tile->atlas.y, variant, level),
                                 [&] { return make_paint_tile(*look, variant, detail_scale(level)); }),
                      cell);
    });
}

// Each side's layer holds, per cell, the row of the terrain that fades in over that side. Edges that a
// painted rectangle left beyond the zoo's ground are not drawn over the dimmed land.
void TerrainRenderer::draw_edges(const TerrainLayers& set, bool is_paint, GroundPicture& picture) {
    const int level = picture.level();
    for (const IdRefs::DIRECTIONS side : kGridSides) {
        const TileLayer& edges = set.edge(side);
        if (edges.empty()) continue;
        for_each_visible_cell(picture.reach(), TileMapRef::kSquare, [&](Cell cell) {
            // The row belongs to the terrain fading in, not to the cell's own. A row without a
            // look, negative ones included, draws nothing.
            const int row = edges.get_cell_row(cell);
            const TerrainLook* look = look_of(row, is_paint);
            if (!look) return;
            const int kind = is_paint ? PAINT_EDGE : GROUND_EDGE;
            picture.place(
                tiles_.get(tile_key(kind, row, static_cast<int>(side), level),
                           [&] { return make_edge_tile(*look, side, is_paint, detail_scale(level)); }),
                cell);
        });
    }
}

// Null for a negative row, one past the table or one no terrain filled, so callers can pass a
// layer's row unchecked.
const TerrainLook* TerrainRenderer::look_of(int row, bool is_paint) const {
    const auto& looks = is_paint ? paint_looks_ : ground_looks_;
    if (row < 0 || static_cast<std::size_t>(row) >= looks.size()) return nullptr;
    const std::optional<TerrainLook>& look = looks[static_cast<std::size_t>(row)];
    return look ? &*look : nullptr;
}

}  // namespace zoo
