#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/canvas.h"
#include "render/texture_cache.h"
#include "render/tree_sprites.h"
#include "render/visible_cells.h"
#include "render/world_sprite.h"

namespace zoo {

class GrowingObject;
class SceneryManager;
class SceneryObject;

// What the scenery adds to a frame: the trees, plants, rocks and decorations whose pictures meet the
// screen, each in its cell's draw order. Trees and plants learn whether they show as they come on and go
// off screen. Pieces never move, so what each one shows is worked out once, when the scenery changes.
class SceneryDrawing {
  public:
    explicit SceneryDrawing(engine::Canvas& canvas) : trees_(canvas), textures_(canvas) {}

    // Gathers the pieces whose pictures meet `rect`, at the detail level.
    void gather(SceneryManager& manager, const WorldRect& rect, int level);

    std::span<const WorldSprite> sprites() const { return sprites_; }

  private:
    // A picture that pieces share: a record's frame on a sheet row or in a facing.
    struct Look {
        const SceneryObject* sample;   // a piece showing it
        WorldRect area;                // of the picture, from the piece's position
        std::uint64_t frame_made = 0;  // the gathering `sprite` was made for
        engine::Sprite sprite{};       // from the piece's position
    };
    struct Piece {
        SceneryObject* object;
        GrowingObject* growing;  // trees and plants; none for rocks and decorations
        std::size_t look;
        WorldRect area;
        int draw_order;
    };

    void follow(SceneryManager& manager);
    std::size_t look_of(const SceneryObject& object);
    const engine::Sprite& sprite_of(Look& look, int level);
    engine::Sprite make_sprite(const SceneryObject& object, int level);

    TreeSprites trees_;
    TextureCache textures_;
    std::vector<Look> looks_;
    std::vector<std::uint64_t> look_ids_;  // beside looks_, what names each
    std::vector<Piece> pieces_;
    std::uint64_t version_ = 0;  // of the scenery the pieces were taken from
    std::uint64_t frame_ = 0;
    std::vector<WorldSprite> sprites_;
};

}  // namespace zoo
