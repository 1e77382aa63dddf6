#pragma once

#include "core/content/looks.h"
#include "core/id_refs.h"
#include "engine/image_painter.h"
#include "render/looks/standing_frame.h"

namespace zoo {

// One shelter as it stands: its look, its footprint of `across_u` by `across_v` cells ending at the start
// cell, and the side its opening faces.
struct ShelterArt {
    ShelterLook look;
    int across_u = 1;
    int across_v = 1;
    IdRefs::DIRECTIONS facing = IdRefs::DIRECTIONS::E;
};

StandingFrame shelter_frame(const ShelterArt& art);

// Draws the shelter with `painter`, whose transform maps world pixels from the start cell's centre to the
// target: plank walls, a roof of the look's colour, and its opening on the facing wall.
void draw_shelter(engine::ImagePainter& painter, const ShelterArt& art);

}  // namespace zoo
