#pragma once

#include "engine/canvas.h"
#include "render/detail_level.h"
#include "render/texture_cache.h"
#include "render/tile_art.h"
#include "world/tile_map_ref.h"

namespace zoo {

// The sprite that shows a tile's picture, baked at the detail level's scale, on a cell's diamond.
inline engine::Sprite tile_sprite(const CachedTexture& tile, engine::Cell cell, int level,
                                  engine::Color tint = engine::WHITE) {
    const double scale = detail_scale(level);
    return {.texture = tile.texture,
            .source = {0, 0, tile.width, tile.height},
            .position = TileMapRef::cell_to_position(cell) + TileFrame::offset(scale),
            .size = engine::Vec2{static_cast<double>(tile.width), static_cast<double>(tile.height)} / scale,
            .tint = tint};
}

// Packs what names a tile into a cache key.
constexpr std::uint64_t tile_key(int kind, int row, int column, int level) {
    return static_cast<std::uint64_t>(kind) << 48 | static_cast<std::uint64_t>(row & 0xffff) << 32 |
           static_cast<std::uint64_t>(column & 0xffff) << 16 | static_cast<std::uint64_t>(level);
}

}  // namespace zoo
