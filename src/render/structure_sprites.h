#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/id_refs.h"
#include "engine/canvas.h"
#include "engine/image_painter.h"
#include "render/looks/standing_frame.h"
#include "render/texture_cache.h"
#include "render/visible_cells.h"
#include "render/world_sprite.h"

namespace zoo {

class Building;
class Shelter;

// The pictures of buildings and shelters: one per record, facing and detail level, drawn on first use and
// kept within the textures' budget. A structure's sprite stands on the centre of its start cell, in that
// cell's draw order, and covers its footprint. A fine picture takes tens of milliseconds to draw, so a
// frame draws only one; the others stand in at a coarse level until later frames draw theirs.
class StructureSprites {
  public:
    static constexpr int kFinePicturesPerFrame = 1;
    static constexpr int kStandInLevel = 1;

    explicit StructureSprites(engine::Canvas& canvas) : textures_(canvas) {}

    // Sprites made from now on belong to a new frame; those of earlier frames may lose their pictures.
    void begin_frame() {
        textures_.begin_frame();
        fine_pictures_left_ = kFinePicturesPerFrame;
        complete_ = true;
    }
    // False when a picture of this frame stood in for one still to be drawn.
    bool complete() const { return complete_; }

    // Adds the structure's sprites when its picture meets `rect`; nothing is drawn for it otherwise. The
    // picture is cut into upright strips half a cell wide, each in the draw order of the front cell of
    // the footprint it stands over, so that whatever stands in front of any part of it is drawn after
    // that part.
    void add_building(const Building& building, const WorldRect& rect, int level,
                      std::vector<WorldSprite>& out);
    void add_shelter(const Shelter& shelter, const WorldRect& rect, int level, std::vector<WorldSprite>& out);
    // The lowest draw order among the shelter's strips: what is drawn inside it goes below that.
    static int lowest_order(const Shelter& shelter);

  private:
    using Draw = std::function<void(engine::ImagePainter&)>;
    // A record's picture for one facing, with the lights on inside or not.
    struct Facing {
        const void* record;
        IdRefs::DIRECTIONS side;
        bool occupied = false;
    };

    // The picture `draw` paints, of `frame`, standing at `at`, when it meets `rect`.
    std::optional<engine::Sprite> picture(const Facing& facing, const StandingFrame& frame, engine::Vec2 at,
                                          const WorldRect& rect, int level, const Draw& draw);
    // The level to draw a record's picture at: the view's (or the finest that keeps the picture to a
    // sensible size) once drawn or while this frame may draw one, else the finest already drawn, else the
    // stand-in's.
    int level_to_draw(const void* record, int variant, const StandingFrame& frame, int level);

    TextureCache textures_;
    int fine_pictures_left_ = kFinePicturesPerFrame;
    bool complete_ = true;
};

}  // namespace zoo
