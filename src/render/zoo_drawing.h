#pragma once

#include <vector>

#include "engine/canvas.h"
#include "engine/color.h"
#include "render/animal_drawing.h"
#include "render/enclosure_drawing.h"
#include "render/ground_chunks.h"
#include "render/group_drawing.h"
#include "render/park_drawing.h"
#include "render/scenery_drawing.h"
#include "render/staff_drawing.h"
#include "render/world_renderer.h"
#include "render/world_sprite.h"

namespace zoo {

class Main;

// The game scene's world as a frame shows it: the ground with the enclosures' ground, then the fences,
// feed spots and droppings, animals, visitors, staff, scenery and what the player built in one sorted list,
// the lake being drawn and the effects, all under the tint, and the lamps' light over it.
class ZooDrawing {
  public:
    explicit ZooDrawing(engine::Canvas& canvas, ChunkLimits limits = {})
        : canvas_(canvas),
          renderer_(canvas, limits),
          enclosures_(canvas),
          animals_(canvas),
          groups_(canvas),
          staff_(canvas),
          scenery_(canvas),
          park_(canvas) {}

    // Draws on the canvas in the view, telling the scenery and the lakes what comes into sight; the tint is
    // the canvas's again afterwards. False while quicker pictures stand in for some still to be made: the
    // next frames make them.
    bool draw(const engine::View& view, Main& main, engine::Color tint);

  private:
    engine::Canvas& canvas_;
    WorldRenderer renderer_;
    EnclosureDrawing enclosures_;
    AnimalDrawing animals_;
    GroupDrawing groups_;
    StaffDrawing staff_;
    SceneryDrawing scenery_;
    ParkDrawing park_;
    std::vector<WorldSprite> sprites_;  // the frame's objects of every kind, kept between frames
};

}  // namespace zoo
