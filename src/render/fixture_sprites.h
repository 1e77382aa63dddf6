#pragma once

#include <optional>

#include "engine/canvas.h"
#include "render/texture_cache.h"
#include "render/visible_cells.h"
#include "render/world_sprite.h"

namespace zoo {

class Fixture;
class FixtureDecoration;

// The pictures of benches, lamps and small decorations, one per record, side and detail level, and of the
// lamps' light; drawn on first use and kept within the textures' budget.
class FixtureSprites {
  public:
    explicit FixtureSprites(engine::Canvas& canvas) : textures_(canvas) {}

    // Sprites made from now on belong to a new frame; those of earlier frames may lose their pictures.
    void begin_frame() { textures_.begin_frame(); }

    // The fixture standing at its side of its cell, in its cell's draw order, when it meets `rect`.
    std::optional<WorldSprite> fixture(const Fixture& fixture, const WorldRect& rect, int level);
    // The light of a lamp whose lights are on, when it meets `rect`; nothing for any other fixture.
    std::optional<engine::Sprite> light(const FixtureDecoration& lamp, const WorldRect& rect, int level);

  private:
    TextureCache textures_;
};

}  // namespace zoo
