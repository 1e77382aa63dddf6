#include "render/terrain_renderer.h"

#include "core/services.h"
#include "render/tile_art.h"
#include "render/tile_sprite.h"
#include "world/grid_directions.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using engine::Cell;

enum TileKind : int { GROUND, PAINT, GROUND_EDGE, PAINT_EDGE };

// The zoo's square and the land drawn around it.
constexpr engine::CellRect kGroundBounds{{TileMapRef::kSquare.min.x - TerrainRenderer::kOutsideCells,
                                          TileMapRef::kSquare.min.y - TerrainRenderer::kOutsideCells},
                                         {TileMapRef::kSquare.end.x + TerrainRenderer::kOutsideCells,
                                          TileMapRef::kSquare.end.y + TerrainRenderer::kOutsideCells}};

// The land around the zoo repeats the zoo's ground from its far side, so it looks like more of the region.
Cell wrapped_into_square(Cell cell) {
    const engine::CellRect& square = TileMapRef::kSquare;
    const auto wrap = [](int at, int low, int size) { return low + ((at - low) % size + size) % size; };
    return {wrap(cell.x, square.min.x, square.width()), wrap(cell.y, square.min.y, square.height())};
}

void store_look(std::vector<std::optional<TerrainLook>>& looks, int row, const TerrainLook& look) {
    if (row < 0) return;
    if (looks.size() <= static_cast<std::size_t>(row)) looks.resize(static_cast<std::size_t>(row) + 1);
    looks[static_cast<std::size_t>(row)] = look;
}

}  // namespace

TerrainRenderer::TerrainRenderer(engine::Canvas& canvas) : canvas_(canvas), textures_(canvas) {
    for (const terrain_resource& terrain : content_manager().terrains) {
        store_look(terrain.is_decoration ? paint_looks_ : ground_looks_, terrain.atlas.y, terrain.look);
    }
}

void TerrainRenderer::draw(const WorldLayers& layers, const WorldRect& rect, int level) {
    draw_ground(layers.terrain, rect, level);
    draw_edges(layers.terrain, false, rect, level);
    draw_paint(layers.decoration, rect, level);
    draw_edges(layers.decoration, true, rect, level);
}

// Cells outside the zoo are dimmed.
void TerrainRenderer::draw_ground(const TerrainLayers& ground, const WorldRect& rect, int level) {
    for_each_visible_cell(rect, kGroundBounds, [&](Cell cell) {
        const Cell source = wrapped_into_square(cell);
        const std::optional<Tile> tile = ground.main.get_cell(source);
        const TerrainLook* look = tile ? look_of(tile->atlas.y, false) : nullptr;
        if (!look) return;
        const int variant = tile->atlas.x;
        const CachedTexture& texture = textures_.get(tile_key(GROUND, tile->atlas.y, variant, level), [&] {
            return make_ground_tile(*look, variant, detail_scale(level));
        });
        const bool outside = source != cell;
        canvas_.draw_sprite(tile_sprite(texture, cell, level, outside ? kOutsideTint : engine::WHITE));
    });
}

void TerrainRenderer::draw_paint(const TerrainLayers& paint, const WorldRect& rect, int level) {
    if (paint.main.empty()) return;
    for_each_visible_cell(rect, TileMapRef::kSquare, [&](Cell cell) {
        const std::optional<Tile> tile = paint.main.get_cell(cell);
        const TerrainLook* look = tile ? look_of(tile->atlas.y, true) : nullptr;
        if (!look) return;
        const int variant = tile->atlas.x;
        const CachedTexture& texture = textures_.get(tile_key(PAINT, tile->atlas.y, variant, level), [&] {
            return make_paint_tile(*look, variant, detail_scale(level));
        });
        canvas_.draw_sprite(tile_sprite(texture, cell, level));
    });
}

// Each side's layer holds, per cell, the row of the terrain that fades in over that side. Edges that a
// painted rectangle left beyond the zoo's ground are not drawn over the dimmed land.
void TerrainRenderer::draw_edges(const TerrainLayers& set, bool is_paint, const WorldRect& rect, int level) {
    for (const IdRefs::DIRECTIONS side : kGridSides) {
        const TileLayer& edges = set.edge(side);
        if (edges.empty()) continue;
        for_each_visible_cell(rect, TileMapRef::kSquare, [&](Cell cell) {
            const int row = edges.get_cell_row(cell);
            const TerrainLook* look = look_of(row, is_paint);
            if (!look) return;
            const int kind = is_paint ? PAINT_EDGE : GROUND_EDGE;
            const CachedTexture& texture =
                textures_.get(tile_key(kind, row, static_cast<int>(side), level),
                              [&] { return make_edge_tile(*look, side, is_paint, detail_scale(level)); });
            canvas_.draw_sprite(tile_sprite(texture, cell, level));
        });
    }
}

const TerrainLook* TerrainRenderer::look_of(int row, bool is_paint) const {
    const auto& looks = is_paint ? paint_looks_ : ground_looks_;
    if (row < 0 || static_cast<std::size_t>(row) >= looks.size()) return nullptr;
    const std::optional<TerrainLook>& look = looks[static_cast<std::size_t>(row)];
    return look ? &*look : nullptr;
}

}  // namespace zoo
