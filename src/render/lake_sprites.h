#pragma once

#include <limits>
#include <optional>

#include "core/content/looks.h"
#include "engine/canvas.h"
#include "render/texture_cache.h"
#include "render/visible_cells.h"
#include "render/world_sprite.h"

namespace zoo {

class Lake;

// The lakes' pictures: each lake's water and shore drawn once per detail level along its shoreline, and
// kept within the textures' budget. A lake lies on the ground, under everything that stands.
class LakeSprites {
  public:
    // Before every standing object's draw order.
    static constexpr int kGroundOrder = std::numeric_limits<int>::min();

    explicit LakeSprites(engine::Canvas& canvas) : textures_(canvas) {}

    // Sprites made from now on belong to a new frame; those of earlier frames may lose their pictures.
    void begin_frame() { textures_.begin_frame(); }

    // The lake in the look when it meets `rect`.
    std::optional<WorldSprite> sprite(const Lake& lake, const LakeLook& look, const WorldRect& rect,
                                      int level);

  private:
    TextureCache textures_;
};

}  // namespace zoo
