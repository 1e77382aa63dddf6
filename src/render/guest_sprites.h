#pragma once

#include <array>

#include "engine/canvas.h"
#include "engine/color.h"
#include "engine/vec2.h"
#include "render/looks/guest_figure.h"
#include "render/looks/guest_pose.h"
#include "render/texture_cache.h"
#include "render/visible_cells.h"

namespace zoo {

// The colours of one guest: its clothes above the waist, its skin and its hair.
struct GuestTints {
    engine::Color body = engine::kWhite;
    engine::Color skin = engine::kWhite;
    engine::Color hair = engine::kWhite;
};

// Which frame of the guests' sheet a guest shows, and whether mirrored.
struct GuestFrame {
    int row = 0;
    int column = 0;
    bool flip = false;

    bool operator==(const GuestFrame&) const = default;
};

// The frame of a guest of the look that starts at row `base_y`, facing row `sprite_y` (0 up the screen, 1
// down it), in the pose whose first column is `sprite_x` at walk phase `phase` (0 or 1), mirrored while it
// faces right (`flip_h`).
constexpr GuestFrame guest_frame(int base_y, int sprite_y, int sprite_x, int phase, bool flip_h) {
    return {base_y + sprite_y, sprite_x + phase, flip_h};
}

// A guest's picture: one sprite per layer, to be drawn in this order at one draw order.
using GuestPicture = std::array<engine::Sprite, kGuestLayers>;

// The guests' pictures: each frame of the guests' sheet as its layers, and the thought and money bubbles,
// drawn once per detail level on first use and kept within the textures' budget. A guest's own colours
// are the tints of its layers, so every guest shares the same few pictures.
class GuestSprites {
  public:
    // Where a guest's thought bubble floats, its middle from where the guest stands.
    static constexpr engine::Vec2 kThoughtBubbleOffset{7.0, -31.0};

    explicit GuestSprites(engine::Canvas& canvas) : textures_(canvas) {}

    // Sprites made from now on belong to a new frame; those of earlier frames may lose their pictures.
    void begin_frame() { textures_.begin_frame(); }

    // Frames beyond the sheet's or a strip's ends show its ends.
    // The guest standing at `at` (its feet) in `frame`, tinted with its colours.
    GuestPicture guest(GuestFrame frame, const GuestTints& tints, engine::Vec2 at, int level);
    // The thought bubble `frame` over the guest standing at `at`.
    engine::Sprite thought_bubble(int frame, engine::Vec2 at, int level);
    // The money bubble `frame` centred on `at`, `alpha` opaque (1 opaque).
    engine::Sprite money_bubble(int frame, engine::Vec2 at, double alpha, int level);

    // The part of the world the pictures of a guest standing at `at` may cover: its frame and its thought
    // bubble.
    static WorldRect area(engine::Vec2 at);

  private:
    TextureCache textures_;
};

}  // namespace zoo
