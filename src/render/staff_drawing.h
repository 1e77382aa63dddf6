#pragma once

#include <span>
#include <vector>

#include "engine/canvas.h"
#include "engine/color.h"
#include "engine/vec2.h"
#include "render/staff_sprites.h"
#include "render/visible_cells.h"
#include "render/world_sprite.h"

namespace zoo {

class StaffManager;

// The roster's members add themselves to a frame: each that shows, as its layered picture tinted with its
// colours, then its quest icon bobbing over its head and its tired icon, all in its own draw order (its
// cell's and one more). A social-media member taking a photo faces the way it photographs. Those that draw
// their path have it drawn over the world.
class StaffDrawing {
  public:
    static constexpr engine::Color kPathColor{64, 200, 255, 220};

    explicit StaffDrawing(engine::Canvas& canvas) : staff_(canvas) {}

    // The members of the roster whose pictures meet `rect`, at the detail level.
    void gather(const StaffManager& roster, const WorldRect& rect, int level);

    std::span<const WorldSprite> sprites() const { return sprites_; }
    // The paths still ahead of the members that draw theirs, each from where the member stands.
    std::span<const std::vector<engine::Vec2>> paths() const { return paths_; }

  private:
    void add_member(const Staff& member, int level);

    StaffSprites staff_;
    std::vector<WorldSprite> sprites_;
    std::vector<std::vector<engine::Vec2>> paths_;
};

}  // namespace zoo
