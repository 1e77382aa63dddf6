#pragma once

#include "core/content/looks.h"
#include "engine/image.h"
#include "engine/image_painter.h"
#include "render/looks/standing_frame.h"

namespace zoo {

// The egg a newborn of an egg-laying species lies as until it hatches, drawn in world pixels from where it
// lies: a pale egg speckled in the look's markings.
StandingFrame egg_frame();
void draw_egg(engine::ImagePainter& painter, const AnimalLook& look);

// The soft shadow under an animal of shadow scale 1, in world pixels from where it stands.
StandingFrame animal_shadow_frame();
void draw_animal_shadow(engine::ImagePainter& painter);

// The icons that float over an animal for a moment: a heart on a red badge (a player's tap), a white
// cross on a grey one (its death).
engine::Image make_heart_icon(int size);
engine::Image make_dead_icon(int size);

}  // namespace zoo
