#pragma once

#include <vector>

#include "animals/animal.h"
#include "engine/canvas.h"
#include "engine/vec2.h"
#include "render/looks/animal_pose.h"
#include "render/texture_cache.h"

namespace zoo {

class animal_resource;

// Which frame of its sheet an animal shows, and whether mirrored.
struct AnimalFrame {
    int row = 0;
    int column = 0;
    bool flip = false;

    bool operator==(const AnimalFrame&) const = default;
};

// The sheet's last column, the one frame of a dead animal.
inline constexpr int kDeadColumn = kAnimalSheetColumns - 1;

// The frame of an animal on row `sprite_y` in the animation that starts at column `sprite_x`: that column
// plus `frame`, or the dead column once dead; mirrored while it heads right (`flip_h`).
AnimalFrame animal_frame(int sprite_y, int sprite_x, int frame, bool flip_h, bool is_dead);

// The side of the square frames of the species' adult or cub sheet, in world pixels.
int frame_height(const animal_resource& species, bool cub);
// How far below where the animal stands its frame's middle is: half a frame up (truncated to whole
// pixels), then the species' `sprite_y_offset` down.
double sprite_offset_y(const animal_resource& species, bool cub);
// Half the height of the species' adult sheet, in whole pixels: what places the floating icons.
int sprite_y_size(const animal_resource& species);
// Where a floating icon starts, from where the animal stands.
engine::Vec2 icon_offset(const animal_resource& species);

// The animals' pictures: each frame of each species' adult and cub sheets, its egg, its shadow and the
// floating icons, drawn once per detail level on first use so that animals stay sharp at every zoom, and
// kept within the textures' budget.
class AnimalSprites {
  public:
    // The floating icons' side in world pixels.
    static constexpr double kIconSize = 20.0;

    explicit AnimalSprites(engine::Canvas& canvas) : textures_(canvas) {}

    // Sprites made from now on belong to a new frame; those of earlier frames may lose their pictures.
    void begin_frame() { textures_.begin_frame(); }

    // The frame of the species' sheet (the cub's for a cub), its bottom centre `sprite_offset_y` below the
    // point `at` where the animal stands.
    engine::Sprite animal(const animal_resource& species, bool cub, AnimalFrame frame, engine::Vec2 at,
                          int level);
    // The shadow under an animal standing at `at`, scaled by the species' `shadow_scale`.
    engine::Sprite shadow(const animal_resource& species, engine::Vec2 at, int level);
    // The egg lying at `at` in place of the animal.
    engine::Sprite egg(const animal_resource& species, engine::Vec2 at, int level);
    // The icon centred on `at`, `alpha` opaque (1 opaque).
    engine::Sprite icon(ANIMAL_ICONS icon, engine::Vec2 at, double alpha, int level);

  private:
    // A number of the species' own for the cache keys: the order in which it was first drawn.
    int species_number(const animal_resource& species);

    TextureCache textures_;
    std::vector<const animal_resource*> species_;
};

}  // namespace zoo
