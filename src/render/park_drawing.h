#pragma once

#include <span>
#include <vector>

#include "core/content/looks.h"
#include "engine/canvas.h"
#include "render/fixture_sprites.h"
#include "render/lake_sprites.h"
#include "render/structure_sprites.h"
#include "render/visible_cells.h"
#include "render/world_sprite.h"

namespace zoo {

class BuildingManager;
class ContentManager;
class FixtureManager;
class ShelterManager;
class WaterManager;

// The managers of what the player builds on the zoo's grounds, and the one look every lake has.
struct ParkObjects {
    const WaterManager& water;
    const BuildingManager& buildings;
    const ShelterManager& shelters;
    const FixtureManager& fixtures;
    LakeLook lake_look;
};

// What the zoo's lakes, buildings, shelters and path fixtures add to a frame: the sprites of those whose
// pictures meet the visible rectangle, for the world's one sorted list, and the light of the lit lamps.
class ParkDrawing {
  public:
    explicit ParkDrawing(engine::Canvas& canvas) : lakes_(canvas), structures_(canvas), fixtures_(canvas) {}

    void gather(const ParkObjects& objects, const WorldRect& rect, int level);

    std::span<const WorldSprite> sprites() const { return sprites_; }
    std::span<const engine::Sprite> lights() const { return lights_; }
    // False while quicker pictures stand in for buildings' and shelters' still to be drawn: the next
    // frames draw them.
    bool complete() const { return structures_.complete(); }

  private:
    LakeSprites lakes_;
    StructureSprites structures_;
    FixtureSprites fixtures_;
    std::vector<WorldSprite> sprites_;
    std::vector<engine::Sprite> lights_;
};

// The look of every lake: the first lake record's, or a plain blue with a sandy shore without one.
LakeLook lake_look(const ContentManager& catalogue);

// Draws the lamps' light over the world untinted, so that it shows through the night.
void draw_lights(engine::Canvas& canvas, std::span<const engine::Sprite> lights);

}  // namespace zoo
