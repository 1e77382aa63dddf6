#pragma once

#include <optional>

#include "core/content/looks.h"

namespace zoo {

enum class EarShape { NONE, ROUND, POINTED, LONG, DROOPING, FLAP };
enum class TailShape { NONE, STUB, THIN, TUFTED, BUSHY, FLOWING, CURLY, RAISED };
enum class FootShape { HOOF, PAW, PILLAR };
enum class HeadGear { NONE, TRUNK, RHINO_HORNS, OSSICONES, ANTELOPE_HORNS, BOVINE_HORNS, SNOUT, FACE };
// Where a mane grows: along the neck, round the head, or as a cape over the shoulders.
enum class ManeStyle { CREST, RUFF, CAPE };

// The proportions of a four-legged body, in figure units (see animal_figure.h). The body's front is
// on the left.
struct QuadrupedPlan {
    double body_x = 0.08;  // the middle of the body
    double length = 0.46;
    double chest_depth = 0.2;
    double rump_depth = 0.19;
    double front_height = 0.34;  // ground to the underside of the chest
    double hind_height = 0.34;   // ground to the underside of the rump
    double shoulder_hump = 0.0;
    double back_hump = 0.0;  // a camel's
    double leg_width = 0.045;
    double leg_taper = 0.6;  // foot width over leg width
    FootShape feet = FootShape::HOOF;
    double neck_length = 0.2;
    double neck_width = 0.09;
    double neck_angle = 60.0;  // degrees above the horizontal
    double head_length = 0.13;
    double head_depth = 0.1;
    double head_tilt = 25.0;  // degrees the muzzle points below the horizontal
    double muzzle_length = 0.09;
    double muzzle_depth = 0.07;
    double eye_size = 0.024;
    EarShape ears = EarShape::LONG;
    double ear_size = 0.07;
    TailShape tail = TailShape::STUB;
    double tail_length = 0.08;
    HeadGear gear = HeadGear::NONE;
    ManeStyle mane = ManeStyle::CREST;  // for the mane pattern and the male mane
    bool always_maned = false;          // whatever the pattern: a horse's
};

// The plan of a four-legged family, or none for the bodies drawn otherwise (birds, reptiles...).
// `size` is the look's height scale: small camelids have no hump.
std::optional<QuadrupedPlan> quadruped_plan(AnimalBody body, double size);
// The same body as a cub: shorter legs and muzzle, a bigger head, no horns.
QuadrupedPlan cub_plan(QuadrupedPlan adult);

}  // namespace zoo
