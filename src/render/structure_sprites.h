#pragma once

#include <optional>

#include "engine/canvas.h"
#include "render/texture_cache.h"
#include "render/visible_cells.h"
#include "render/world_sprite.h"

namespace zoo {

class Building;
class Shelter;

// The pictures of buildings and shelters: one per record, facing and detail level, drawn on first use and
// kept within the textures' budget. A structure's sprite stands on the centre of its start cell, in that
// cell's draw order, and covers its footprint.
class StructureSprites {
  public:
    explicit StructureSprites(engine::Canvas& canvas) : textures_(canvas) {}

    // Sprites made from now on belong to a new frame; those of earlier frames may lose their pictures.
    void begin_frame() { textures_.begin_frame(); }

    // The structure's sprite when its picture meets `rect`; nothing otherwise, and nothing is drawn for it.
    std::optional<WorldSprite> building(const Building& building, const WorldRect& rect, int level);
    std::optional<WorldSprite> shelter(const Shelter& shelter, const WorldRect& rect, int level);

  private:
    TextureCache textures_;
};

}  // namespace zoo
