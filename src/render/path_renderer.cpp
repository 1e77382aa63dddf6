#include "render/path_renderer.h"

#include "core/services.h"
#include "render/tile_art.h"
#include "render/tile_sprite.h"
#include "world/paths/path_manager.h"
#include "world/paths/peep_navigation.h"
#include "world/tile_layer.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

using engine::Cell;

constexpr PathLook kBuildingFloor{engine::Color::hex(0xc9c2b4), engine::Color::hex(0x9a9284),
                                  PathPattern::PAVED};
// The road runs south from the gate, three cells wide: curbed only along the land beside it.
int road_shape(Cell cell) {
    const engine::CellRect& road = PeepNavigation::kEntranceRoad;
    if (cell.x == road.min.x) return 10;     // joined east, south and north
    if (cell.x == road.end.x - 1) return 9;  // joined south, west and north
    return 2;
}

}  // namespace

PathRenderer::PathRenderer(engine::Canvas& canvas) : canvas_(canvas), textures_(canvas) {
    looks_.resize(PathManager::kBuildingFloorRow + 1);
    looks_[PathManager::kBuildingFloorRow] = kBuildingFloor;
    for (const path_resource& path : content_manager().paths) {
        if (path.atlas_y < 0) continue;
        const auto row = static_cast<std::size_t>(path.atlas_y);
        if (looks_.size() <= row) looks_.resize(row + 1);
        looks_[row] = path.look;
    }
}

void PathRenderer::draw(const TileLayer& paths, const WorldRect& rect, int level) {
    draw_road(rect, level);
    if (paths.empty()) return;
    for_each_visible_cell(rect, TileMapRef::kSquare, [&](Cell cell) {
        const Cell atlas = paths.get_cell_atlas_coords(cell);
        if (atlas != TileLayer::kNoAtlas) draw_cell(cell, atlas.y, atlas.x, level);
    });
}

void PathRenderer::draw_road(const WorldRect& rect, int level) {
    for_each_visible_cell(rect, PeepNavigation::kEntranceRoad, [&](Cell cell) {
        draw_cell(cell, PathManager::kGatePathRow, road_shape(cell), level);
    });
}

void PathRenderer::draw_cell(Cell cell, int row, int shape, int level) {
    const PathLook* look = look_of(row);
    if (!look) return;
    const CachedTexture& texture = textures_.get(
        tile_key(0, row, shape, level), [&] { return make_path_tile(*look, shape, detail_scale(level)); });
    canvas_.draw_sprite(tile_sprite(texture, cell, level));
}

const PathLook* PathRenderer::look_of(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= looks_.size()) return nullptr;
    const std::optional<PathLook>& look = looks_[static_cast<std::size_t>(row)];
    return look ? &*look : nullptr;
}

}  // namespace zoo
