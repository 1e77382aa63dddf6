#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/canvas.h"
#include "render/fence_sprites.h"
#include "render/visible_cells.h"
#include "render/world_renderer.h"
#include "render/world_sprite.h"
#include "world/tile_layer.h"

namespace zoo {

class EnclosureManager;

// What the zoo's enclosures add to a frame: the pieces of their fences that show, and their ground, all
// of it in one layer for the ground's pictures.
class EnclosureDrawing {
  public:
    explicit EnclosureDrawing(engine::Canvas& canvas) : fences_(canvas) {}

    // Gathers the fence pieces whose pictures meet `rect`, at the detail level, and takes in any change
    // to the enclosures' ground.
    void gather(const EnclosureManager& manager, const WorldRect& rect, int level);

    std::span<const WorldSprite> fence_sprites() const { return sprites_; }
    const TileLayer& ground() const { return ground_; }
    // What the world renderer draws of the gathering.
    WorldContents contents() const { return {.objects = sprites_, .enclosure_ground = &ground_}; }

  private:
    void gather_fences(const EnclosureManager& manager, const WorldRect& rect, int level);
    void follow_ground(const EnclosureManager& manager);

    FenceSprites fences_;
    std::vector<WorldSprite> sprites_;
    TileLayer ground_;
    std::vector<std::uint64_t> ground_versions_;  // each enclosure's ground at the last look, in order
};

}  // namespace zoo
