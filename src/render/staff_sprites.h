#pragma once

#include <array>

#include "engine/canvas.h"
#include "engine/vec2.h"
#include "render/looks/staff_figure.h"
#include "render/looks/staff_icons.h"
#include "render/texture_cache.h"
#include "render/visible_cells.h"
#include "staff/staff.h"
#include "staff/staff_screen_parts.h"

namespace zoo {

// A member's picture: one sprite per layer, to be drawn in this order at one draw order.
using StaffPicture = std::array<engine::Sprite, kStaffLayers>;

// The record's skin and hair colours from the shared palettes; an index off its list keeps the default.
StaffTints staff_tints_of(const StaffData& record);
// The staff screens' portrait, `pixels` on a side: the sheet of its kind and picture gender in its colours,
// the default look's where it has none.
engine::Image staff_portrait_of(const StaffPortrait& portrait, int pixels);

// The staff's pictures: each frame of the five sheets as its layers, and the quest and tired icons, drawn
// once per detail level on first use and kept within the textures' budget. A member's own colours are the
// tints of its layers.
class StaffSprites {
  public:
    // Where the icons float, their middles from where the member stands.
    static constexpr engine::Vec2 kQuestIconOffset{0.0, -31.0};
    static constexpr engine::Vec2 kTiredIconOffset{8.0, -28.0};

    explicit StaffSprites(engine::Canvas& canvas) : textures_(canvas) {}

    // Sprites made from now on belong to a new frame; those of earlier frames may lose their pictures.
    void begin_frame() { textures_.begin_frame(); }

    // The member of sheet `kind` standing at `at` (its feet) in the sheet's `cell`, in its colours. Cells
    // beyond the sheet show its last.
    StaffPicture member(STAFF_SHEETS kind, const StaffSheetCell& cell, const StaffTints& tints,
                        engine::Vec2 at, int level);
    // The quest icon over the member standing at `at`, moved by its bob.
    engine::Sprite quest_icon(engine::Vec2 at, engine::Vec2 bob, int level);
    engine::Sprite tired_icon(engine::Vec2 at, int level);

    // The part of the world the pictures of a member standing at `at` may cover: its frame and its icons.
    static WorldRect area(engine::Vec2 at);

  private:
    TextureCache textures_;
};

}  // namespace zoo
