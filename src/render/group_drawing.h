#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/canvas.h"
#include "engine/object.h"
#include "peeps/peep_group.h"
#include "render/guest_sprites.h"
#include "render/visible_cells.h"
#include "render/world_sprite.h"

namespace zoo {

// The visitor groups add their guests to a frame: each guest that shows, as its layered picture tinted with
// its colours, then its thought and money bubbles, all in its group's draw order. A group learns when it
// comes on screen and goes off it, not at every frame between.
class GroupDrawing {
  public:
    explicit GroupDrawing(engine::Canvas& canvas) : guests_(canvas) {}

    // The groups (empty places, left by groups gone during the step, are passed over) whose guests' pictures
    // meet `rect`, at the detail level.
    void gather(std::span<const std::unique_ptr<PeepGroup>> groups, const WorldRect& rect, int level);

    std::span<const WorldSprite> sprites() const { return sprites_; }

  private:
    void add_guest(const Peep& guest, int order, int level);

    GuestSprites guests_;
    std::vector<WorldSprite> sprites_;
    std::vector<engine::Handle<PeepGroup>> on_screen_;  // as the last gathering found them
};

}  // namespace zoo
