/*
 * Lays a cached tile on the ground picture for each cell in its reach that has enclosure ground,
 * and leaves the other cells as they are.
 */
#include "render/enclosure_ground_renderer.h"

#include "render/detail_level.h"
#include "render/tile_art.h"
#include "render/tile_key.h"
#include "render/visible_cells.h"
#include "world/tile_layer.h"
#include "world/tile_map_ref.h"

namespace zoo {

void EnclosureGroundRenderer::draw(const TileLayer& ground, GroundPicture& picture) {
    if (ground.empty()) return;
    const int level = picture.level();
    for_each_visible_cell(picture.reach(), TileMapRef::kSquare, [&](engine::Cell cell) {
        const engine::Cell piece = ground.get_cell_atlas_coords(cell);
        if (piece == TileLayer::kNoAtlas) return;
        // The key holds the piece and the level but not the cell, so cells showing the same piece
        // share one tile.
        picture.place(tiles_.get(tile_key(0, piece.y, piece.x, level),
                                 [&] { return make_enclosure_ground_tile(piece, detail_scale(level)); }),
                      cell);
    });
}

}  // namespace zoo
