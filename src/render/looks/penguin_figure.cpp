/*
 * Draws an upright penguin from ellipses, tapered limbs and smoothed outlines. draw_penguin picks
 * the adult or cub proportions, sets the pen's lines, then nests two frames: the placement for the
 * pose and the turn from body_frame. That lets draw_figure work in one upright frame with the feet
 * at the origin and y growing downwards. The pose shows mostly through the turn; draw_figure
 * itself varies only the flippers, the eye and the side seen.
 */
#include "render/looks/figures.h"

#include <vector>

#include "render/looks/figure_frames.h"
#include "render/looks/figure_pen.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Affine;
using engine::Color;
using engine::Vec2;

// An upright penguin in its own frame: the feet at the origin, the front on the left.
struct PenguinPlan {
    double width = 0.13;   // half the body's width
    double height = 0.56;  // feet to the top of the head
    double head = 0.09;    // the head's radius
};

// How the upright body is turned and set down for a pose.
Affine body_frame(AnimalPose pose, const PenguinPlan& plan) {
    const double half_length = plan.height / 2.0;
    switch (pose.action) {
        case AnimalAction::WALKING:
            // The turn is about the feet at the origin, so the body rocks 7 degrees to one side
            // and then to the other.
            return Affine::rotation(radians(pose.frame == 0 ? -7.0 : 7.0));
        case AnimalAction::EATING:
            return Affine::rotation(radians(pose.frame == 0 ? -38.0 : -30.0));
        case AnimalAction::RESTING:
        case AnimalAction::SWIMMING:
            // On its belly, head to the left.
            return Affine::translation({half_length, -plan.width - 0.01}) * Affine::rotation(radians(-90.0));
        case AnimalAction::DEAD:
            // On its back, belly up.
            return Affine::translation({half_length, -plan.width - 0.01}) * Affine::scaling(1.0, -1.0) *
                   Affine::rotation(radians(-90.0));
        case AnimalAction::STANDING:
            break;
    }
    return {};
}

void draw_figure(FigurePen& pen, const PenguinPlan& plan, AnimalPose pose) {
    const AnimalPalette& palette = pen.palette();
    const bool towards = pose.facing == AnimalFacing::TOWARDS;
    const double w = plan.width;
    const double h = plan.height;
    const Color feet = mix(palette.dark, palette.accent, 0.3);
    const Vec2 left_foot{-w * 0.55, -0.012};
    const Vec2 right_foot{w * 0.3, -0.018};
    // Later shapes cover earlier ones, so this foot and the first flipper come before the body,
    // which hides where they join it.
    pen.ellipse(right_foot, {w * 0.35, w * 0.14}, darken(feet, 0.2));

    // Angles grow from +x towards the ground, with 90 straight down. The flippers open by lowering
    // one angle and raising the other: in standing frame 1, seen from the front, 75 and 100 become
    // 57 and 118.
    const double flap = pose.action == AnimalAction::STANDING && pose.frame == 1 ? 18.0 : 0.0;
    const double dead_spread = pose.action == AnimalAction::DEAD ? 35.0 : 0.0;
    const auto flipper = [&](Vec2 shoulder, double angle) {
        const Vec2 tip = polar(shoulder, angle, h * 0.36);
        pen.fill(tapered_limb(shoulder, w * 0.22, tip, w * 0.07), palette.primary);
    };
    flipper({w * 0.55, -h * 0.66}, 75.0 - flap - dead_spread);

    const std::vector<Vec2> body{{0.0, -0.02},          {w, -h * 0.2},          {w * 0.95, -h * 0.55},
                                 {w * 0.55, -h * 0.76}, {-w * 0.45, -h * 0.77}, {-w * 1.0, -h * 0.45},
                                 {-w * 0.85, -h * 0.14}};
    pen.coat(smooth_closed(body), Coat::BODY);
    const std::vector<Vec2> belly{{-w * 0.1, -0.03},      {w * 0.35, -h * 0.25}, {w * 0.1, -h * 0.68},
                                  {-w * 0.45, -h * 0.72}, {-w * 0.85, -h * 0.4}, {-w * 0.7, -h * 0.12}};
    // Facing away, the same belly is squeezed to 0.3 of its width against the front edge, so only
    // a sliver of it shows.
    if (towards)
        pen.fill(smooth_closed(belly), palette.secondary);
    else
        pen.fill(smooth_closed(moved(scaled_about(belly, {-w, -h * 0.4}, {0.3, 0.9}), {-w * 0.05, 0.0})),
                 palette.secondary);
    pen.ellipse(left_foot, {w * 0.38, w * 0.15}, feet);

    const Vec2 head{-w * 0.2, -h + plan.head};
    pen.ellipse(head + Vec2{0.0, plan.head * 0.9}, {plan.head * 0.8, plan.head * 0.6}, palette.primary);
    pen.ellipse(head, {plan.head * 1.05, plan.head}, palette.primary);
    const Vec2 beak_root = head + Vec2{-plan.head * 0.8, plan.head * 0.1};
    const Color beak = mix(palette.primary, palette.accent, 0.35);
    if (!towards)
        pen.fill(tapered_limb(beak_root, plan.head * 0.25,
                              beak_root + Vec2{-plan.head * 0.5, plan.head * 0.2}, plan.head * 0.08),
                 beak);
    if (towards) {
        pen.ellipse(head + Vec2{-plan.head * 0.25, plan.head * 0.65}, {plan.head * 0.7, plan.head * 0.4},
                    palette.secondary);
        pen.ellipse(head + Vec2{plan.head * 0.35, plan.head * 0.4}, {plan.head * 0.35, plan.head * 0.5},
                    palette.accent);
        pen.fill(tapered_limb(beak_root, plan.head * 0.3,
                              beak_root + Vec2{-plan.head * 0.75, plan.head * 0.25}, plan.head * 0.08),
                 beak);
        const bool closed =
            pose.action == AnimalAction::DEAD || (pose.action == AnimalAction::RESTING && pose.frame == 1);
        pen.eye(head + Vec2{-plan.head * 0.35, -plan.head * 0.2}, plan.head * 0.32, closed);
    }
    flipper({-w * 0.35, -h * 0.64}, towards ? 100.0 + flap + dead_spread : 95.0 + flap);
}

}  // namespace

void draw_penguin(engine::ImagePainter& painter, const AnimalLook& look, const AnimalStyle& style,
                  AnimalPose pose) {
    PenguinPlan plan;
    // A cub is shorter but wider, with a larger head; as all parts are sized from the plan,
    // nothing else has to change.
    if (style.cub) plan = {0.15, 0.46, 0.12};
    FigurePen pen(painter, style.palette, look.pattern);
    pen.lines.back = -plan.height;
    pen.lines.belly = kNoChange;
    pen.lines.scale = plan.width;
    // The first value is the upper side of the body when it lies down: a width of 0.13 gives
    // -0.27, twice the half width plus the 0.01 gap of body_frame.
    const FigureFooting footing{-plan.width * 2.0 - 0.01, -plan.width, plan.width, false};
    // The placement comes first and the body's turn nests inside it. Both objects have to live
    // until draw_figure is done.
    LocalFrame placed(painter, figure_placement(pose, footing));
    LocalFrame turned(painter, body_frame(pose, plan));
    draw_figure(pen, plan, pose);
}

}  // namespace zoo
