#pragma once

#include <span>
#include <vector>

#include "engine/canvas.h"
#include "engine/color.h"
#include "render/ground_chunks.h"
#include "render/world_sprite.h"
#include "world/tile_layer.h"

namespace zoo {

class TileMapRef;

// What a view shows beside the grid's own layers.
struct WorldContents {
    std::span<const WorldSprite> objects;         // standing in the world
    const TileLayer* enclosure_ground = nullptr;  // every enclosure's ground; none while there is none
};

// Draws the world as a view shows it: the ground with the enclosures' ground and the paths and, while the
// grid layer is shown, the grid lines (from pictures kept between frames), the highlight overlays, then the
// objects standing in the world in their draw order. Only what meets the screen is drawn, so a whole map
// stays fast.
class WorldRenderer {
  public:
    static constexpr engine::Color kBackground = engine::Color::hex(0x2e3a26);

    // Textures are made on `canvas`, which the renderer draws on; the ground's pictures keep to the
    // limits.
    explicit WorldRenderer(engine::Canvas& canvas, ChunkLimits limits = {});

    // The detail level of the art for a view.
    static int detail_level(const engine::View& view);

    // False while quicker pictures stand in for parts of the ground still to be made: the next frames
    // make them, so draw again even when nothing moved.
    bool draw(const engine::View& view, const TileMapRef& grid, const WorldContents& contents);

  private:
    void draw_objects(std::span<const WorldSprite> objects, const WorldRect& rect);

    engine::Canvas& canvas_;
    GroundChunks ground_;
    TileLayer no_enclosure_ground_;
    std::vector<const WorldSprite*> shown_;  // kept to spare an allocation each frame
};

}  // namespace zoo
