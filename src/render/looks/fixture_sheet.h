#pragma once

#include "core/content/looks.h"
#include "core/id_refs.h"
#include "engine/image_painter.h"
#include "render/looks/standing_frame.h"

namespace zoo {

// Fixtures are drawn in world pixels from where they stand, at the side of their path cell.
StandingFrame fixture_frame();
// The light a lamp throws at night: a pool on the ground and a halo round its head.
StandingFrame lamp_glow_frame();

// A fixture of the look standing on the `side` of its cell: a bench runs along that side of the cell with
// its back to the outside, a board faces the path.
void draw_fixture(engine::ImagePainter& painter, const FixtureLook& look, IdRefs::DIRECTIONS side);
// The glow of a lamp of the look, to be drawn over the night's tint.
void draw_lamp_glow(engine::ImagePainter& painter, const FixtureLook& look);

}  // namespace zoo
