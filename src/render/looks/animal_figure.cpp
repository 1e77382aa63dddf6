/*
 * Scales the painter for the smaller females, then hands the animal to the routine for its body.
 * Bodies that have a quadruped plan share one routine, with the plan altered for cubs, and the
 * others are told apart by the switch.
 */
#include "render/looks/animal_figure.h"

#include "render/looks/figure_frames.h"
#include "render/looks/figures.h"

namespace zoo {

namespace {

// Females of species whose males are larger are drawn this much smaller.
constexpr double kFemaleScale = 0.88;

}  // namespace

void draw_animal_figure(engine::ImagePainter& painter, const AnimalLook& look, const AnimalStyle& style,
                        AnimalPose pose) {
    const bool smaller = style.gender == AnimalGender::FEMALE && look.male_feature == MaleFeature::LARGER;
    // Must stay a named local so that the scale lasts through whichever routine runs below.
    // Scaling about (0, 0), the ground point, keeps the feet on the ground.
    LocalFrame scaled(painter, engine::Affine::scaling(smaller ? kFemaleScale : 1.0));
    if (const std::optional<QuadrupedPlan> plan = quadruped_plan(look.body, look.size)) {
        draw_quadruped(painter, style.cub ? cub_plan(*plan) : *plan, look, style, pose);
        return;
    }
    switch (look.body) {
        case AnimalBody::PENGUIN:
            draw_penguin(painter, look, style, pose);
            return;
        case AnimalBody::KANGAROO:
            draw_kangaroo(painter, look, style, pose);
            return;
        case AnimalBody::SEAL:
            draw_seal(painter, look, style, pose);
            return;
        case AnimalBody::LIZARD:
        case AnimalBody::CROCODILE:
            draw_reptile(painter, look, style, pose);
            return;
        case AnimalBody::TORTOISE:
        case AnimalBody::SEA_TURTLE:
            draw_shelled(painter, look, style, pose);
            return;
        // Any body with neither a plan nor a case above is drawn as a bird, so a new kind of body
        // needs its own case to look different.
        default:
            draw_bird(painter, look, style, pose);
            return;
    }
}

}  // namespace zoo
