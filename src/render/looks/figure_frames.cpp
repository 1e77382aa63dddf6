/*
 * Builds the transform a figure is drawn through: a pose's own change, if any, acts first in
 * figure units, then the three-quarter view narrows and slants the result.
 */
#include "render/looks/figure_frames.h"

#include <algorithm>

#include "render/looks/animal_figure.h"

namespace zoo {

namespace {

constexpr double kDeadFlattening = 0.6;
constexpr double kAboveWater = 0.1;
constexpr double kBob = 0.012;
constexpr double kBreath = 0.95;  // a resting body's height breathing out
constexpr double kNarrowing = 0.88;
constexpr double kSlope = 0.14;

}  // namespace

engine::Affine figure_placement(AnimalPose pose, const FigureFooting& footing) {
    const engine::Affine view =
        three_quarter_view(pose.facing == AnimalFacing::TOWARDS, footing.front_x, footing.rear_x);
    if (pose.action == AnimalAction::DEAD && footing.turns_over) return view * lying_dead(footing.back);
    if (pose.action == AnimalAction::SWIMMING) return view * afloat(footing.back, kBob * pose.frame);
    // Scaling about y = 0 lowers the back while the feet stay on the ground.
    if (pose.action == AnimalAction::RESTING && pose.frame == 1)
        return view * engine::Affine::scaling(1.0, kBreath);
    return view;
}

engine::Affine lying_dead(double back) {
    // With `back` at -0.5, the back lands at 0 and feet from 0 go to -0.3, which is up.
    return {1.0, 0.0, 0.0, -kDeadFlattening, 0.0, kDeadFlattening * back};
}

engine::Affine afloat(double back, double bob) {
    return engine::Affine::translation({0.0, kWaterLine - kAboveWater - back + bob});
}

engine::Affine three_quarter_view(bool towards, double front_foot_x, double hind_foot_x) {
    const double slope = towards ? -kSlope : kSlope;
    // Narrowing comes before the shear, so it scales the drop too: feet at 0.3 and -0.3 give 0.042
    // * 0.88, about 0.037.
    const double lowest = std::max(slope * front_foot_x, slope * hind_foot_x) * kNarrowing;
    return engine::Affine::translation({0.0, -lowest}) * engine::Affine::shear_y(slope) *
           engine::Affine::scaling(kNarrowing, 1.0);
}

}  // namespace zoo
