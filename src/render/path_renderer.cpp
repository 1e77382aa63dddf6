/*
 * Lays path tiles on a ground picture, with the entrance road first and the path layer after it. A
 * tile is chosen by a row, which selects the look, and a shape, which says how it joins its
 * neighbours. Both passes go through draw_cell, which takes tiles from the cache and makes those
 * it lacks.
 */
#include "render/path_renderer.h"

#include "core/content_manager.h"
#include "render/detail_level.h"
#include "render/tile_art.h"
#include "render/tile_key.h"
#include "render/visible_cells.h"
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
    // The road's end is exclusive, so its last column is `end.x - 1`. For a road from 5 to 8,
    // column 5 gets shape 10, column 6 gets 2 and column 7 gets 9.
    const engine::CellRect& road = PeepNavigation::kEntranceRoad;
    if (cell.x == road.min.x) return 10;     // joined east, south and north
    if (cell.x == road.end.x - 1) return 9;  // joined south, west and north
    return 2;
}

}  // namespace

PathRenderer::PathRenderer() {
    // The building floor has a row even when the catalogue is empty. A catalogue path with the
    // same row would replace it.
    looks_.resize(PathManager::kBuildingFloorRow + 1);
    looks_[PathManager::kBuildingFloorRow] = kBuildingFloor;
    for (const path_resource& path : content_manager().paths) {
        if (path.atlas_y < 0) continue;
        const auto row = static_cast<std::size_t>(path.atlas_y);
        // Rows skipped by growing stay empty, and draw_cell draws nothing for them.
        if (looks_.size() <= row) looks_.resize(row + 1);
        looks_[row] = path.look;
    }
}

void PathRenderer::draw(const TileLayer& paths, GroundPicture& picture) {
    // The road does not come from the layer, so it is drawn before the early return for an empty
    // one.
    draw_road(picture);
    if (paths.empty()) return;
    for_each_visible_cell(picture.reach(), TileMapRef::kSquare, [&](Cell cell) {
        const Cell atlas = paths.get_cell_atlas_coords(cell);
        if (atlas != TileLayer::kNoAtlas) draw_cell(picture, cell, atlas.y, atlas.x);
    });
}

void PathRenderer::draw_road(GroundPicture& picture) {
    for_each_visible_cell(picture.reach(), PeepNavigation::kEntranceRoad, [&](Cell cell) {
        draw_cell(picture, cell, PathManager::kGatePathRow, road_shape(cell));
    });
}

void PathRenderer::draw_cell(GroundPicture& picture, Cell cell, int row, int shape) {
    const PathLook* look = look_of(row);
    if (!look) return;
    const int level = picture.level();
    // The key holds everything the tile depends on, since the looks are fixed after construction.
    // The cache's reference lasts only until its next call, so the tile is placed at once.
    picture.place(tiles_.get(tile_key(0, row, shape, level),
                             [&] { return make_path_tile(*look, shape, detail_scale(level)); }),
                  cell);
}

const PathLook* PathRenderer::look_of(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= looks_.size()) return nullptr;
    const std::optional<PathLook>& look = looks_[static_cast<std::size_t>(row)];
    return look ? &*look : nullptr;
}

}  // namespace zoo
