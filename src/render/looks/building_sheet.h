#pragma once

#include "core/content/looks.h"
#include "core/id_refs.h"
#include "engine/image_painter.h"
#include "render/looks/sign_emblems.h"
#include "render/looks/standing_frame.h"

namespace zoo {

// One building as it stands: its look and sign, its footprint of `across_u` by `across_v` cells ending at
// the start cell, the side its entrance faces, and whether someone is inside with the lights on (its
// windows and doorway glow).
struct BuildingArt {
    BuildingLook look;
    SignEmblem emblem = SignEmblem::CONE;
    int across_u = 1;
    int across_v = 1;
    IdRefs::DIRECTIONS facing = IdRefs::DIRECTIONS::E;
    bool occupied = false;
};

StandingFrame building_frame(const BuildingArt& art);

// Draws the building with `painter`, whose transform maps world pixels from the start cell's centre to
// the target. The entrance, counter or awning is on the facing wall; facing W or N it is on a wall the
// viewer does not see, and the sign stands toward that side.
void draw_building(engine::ImagePainter& painter, const BuildingArt& art);

}  // namespace zoo
