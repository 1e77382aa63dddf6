/*
 * Draws tortoise-like animals and sea turtles from one set of proportions, in figure units with
 * the ground at y 0 and up negative. A plan is chosen for the body and age, Shelled combines it
 * with the pose, and the painter is placed by the figure's footing before drawing. Far limbs and
 * head go down first, then the shell, then the near limbs, so each layer hides the joints of the
 * one behind. A resting animal without flippers pulls its limbs in and sinks.
 */
#include "render/looks/figures.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "render/looks/figure_frames.h"
#include "render/looks/figure_pen.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::Vec2;

// Shifts the far limbs right and up, which sets them behind the near ones.
constexpr Vec2 kFarSide{0.035, -0.02};

// A shell on legs or flippers, in figure units; the head on the left.
struct ShellPlan {
    // The defaults describe the animal with legs; shell_plan replaces them for a sea turtle.
    Vec2 centre{0.04, -0.07};  // the middle of the shell's rim
    Vec2 radii{0.25, 0.2};     // half its length, its dome's height
    double rim_depth = 0.035;
    double head = 0.055;  // the head's radius
    double leg_width = 0.06;
    bool flippers = false;  // a sea turtle's
};

ShellPlan shell_plan(AnimalBody body, bool young) {
    ShellPlan plan;
    if (body == AnimalBody::SEA_TURTLE)
        plan = {.centre = {0.06, -0.06},
                .radii = {0.3, 0.12},
                .rim_depth = 0.025,
                .head = 0.06,
                .leg_width = 0.05,
                .flippers = true};
    // Works on either plan: the shell shrinks to 0.8 while the head grows by 1.35, from 0.055 to
    // about 0.074 on legs. Leg width is unchanged.
    if (young) {
        plan.radii = plan.radii * 0.8;
        plan.head *= 1.35;
    }
    return plan;
}

class Shelled {
  public:
    Shelled(engine::ImagePainter& painter, const ShellPlan& plan, const AnimalLook& look,
            const AnimalStyle& style, AnimalPose pose)
        : plan_(plan), pose_(pose), pen_(painter, style.palette, look.pattern) {
        const bool tucked = pose.action == AnimalAction::RESTING && !plan.flippers;
        // With the legs gone the shell drops towards the ground, from -0.07 to -0.025 for the
        // default plan. The same tucked test is repeated in draw, and the two must agree.
        centre_ = plan.centre + Vec2{0.0, tucked ? 0.045 : 0.0};
        pen_.lines.back = centre_.y - plan.radii.y;
        pen_.lines.belly = kNoChange;
        pen_.lines.knee = kNoChange;
        pen_.lines.scale = plan.radii.y * 1.2;
    }

    // Uses the plan's centre, not the lowered centre_, so tucking in does not alter the placement.
    // An adult on legs gives a top of -0.27 and sides at -0.21 and 0.29.
    FigureFooting footing() const {
        return {plan_.centre.y - plan_.radii.y, plan_.centre.x - plan_.radii.x,
                plan_.centre.x + plan_.radii.x};
    }

    void draw() {
        // The two frames swap the sign of the stride, which makes the limbs step to and fro.
        const double sign = pose_.frame == 0 ? 1.0 : -1.0;
        const double stride = pose_.action == AnimalAction::WALKING || pose_.action == AnimalAction::SWIMMING
                                  ? 0.035 * sign
                                  : 0.0;
        const bool tucked = pose_.action == AnimalAction::RESTING && !plan_.flippers;
        const double front = centre_.x - plan_.radii.x * 0.55;
        const double hind = centre_.x + plan_.radii.x * 0.55;
        if (!tucked) {
            // Far front and near hind share one sign, near front and far hind the other, so
            // diagonal pairs move together.
            draw_limb(front, stride, true, true);
            draw_limb(hind, -stride, false, true);
            draw_head();
        }
        draw_shell();
        if (!tucked) {
            draw_limb(front, -stride, true, false);
            draw_limb(hind, stride, false, false);
        } else {
            // Only a small tip of the head shows when tucked. It is painted after the shell, at
            // 0.92 of its half length, so that it stays visible at the edge.
            pen_.coat_ellipse(centre_ + Vec2{-plan_.radii.x * 0.92, plan_.rim_depth * 0.2},
                              {plan_.head * 0.6, plan_.head * 0.5}, Coat::SECONDARY);
        }
    }

  private:
    void draw_limb(double x, double stride, bool front, bool far) {
        const Vec2 offset = far ? kFarSide : Vec2{};
        const Color skin = far ? darken(pen_.palette().secondary, 0.2) : pen_.palette().secondary;
        const Vec2 top = Vec2{x, centre_.y} + offset;
        if (plan_.flippers) {
            const double reach = front ? 0.2 : 0.1;
            // The -centre_.y cancels the height of the root, so the tip ends close to the ground
            // whatever the shell's height. The stride moves a front tip sideways and up or down, a
            // hind tip only up or down.
            const Vec2 tip =
                top + Vec2{front ? -reach * 0.75 + stride : reach * 0.7, -centre_.y - 0.005 - stride * 0.5};
            pen_.fill(tapered_limb(top, plan_.leg_width * (front ? 0.7 : 0.5), tip, plan_.leg_width * 0.25),
                      skin);
            return;
        }
        // Only the foot swings; the top stays under the shell. A near foot stands at y 0 and a far
        // one at -0.02.
        const Vec2 foot = Vec2{x + stride, offset.y};
        const Vec2 path[] = {top, foot};
        pen_.fill(tapered_stroke(path, plan_.leg_width, plan_.leg_width * 1.05), skin);
        pen_.ellipse(foot + Vec2{-plan_.leg_width * 0.25, -0.004},
                     {plan_.leg_width * 0.2, plan_.leg_width * 0.12}, pen_.palette().dark);
    }

    void draw_head() {
        const bool towards = pose_.facing == AnimalFacing::TOWARDS;
        // Positive lowers the head. With a head radius of 0.055 the head normally sits 0.044 above
        // the neck root, so 0.05 while eating brings it 0.006 below; frame 1 lifts it by 0.02.
        const double raise = pose_.action == AnimalAction::EATING     ? 0.05 - 0.02 * pose_.frame
                             : pose_.action == AnimalAction::STANDING ? -0.01 * pose_.frame
                                                                      : 0.0;
        // The neck starts inside the shell's outline, so the shell painted later covers the joint.
        const Vec2 neck_root = centre_ + Vec2{-plan_.radii.x * 0.8, -plan_.rim_depth * 0.3};
        const Vec2 head = neck_root + Vec2{-plan_.head * 2.0, -plan_.head * 0.8 + raise};
        pen_.fill(tapered_limb(neck_root, plan_.head * 0.7, head, plan_.head * 0.6),
                  pen_.palette().secondary);
        pen_.ellipse(head + Vec2{-plan_.head * 0.3, 0.0}, {plan_.head * 1.1, plan_.head * 0.85},
                     pen_.palette().secondary);
        if (!towards) return;
        // Resting gets here only for animals with flippers, since tucked ones skip the head.
        const bool closed =
            pose_.action == AnimalAction::DEAD || (pose_.action == AnimalAction::RESTING && pose_.frame == 1);
        pen_.eye(head + Vec2{-plan_.head * 0.55, -plan_.head * 0.25}, plan_.head * 0.35, closed);
        const Vec2 mouth[] = {head + Vec2{-plan_.head * 1.3, plan_.head * 0.2},
                              head + Vec2{-plan_.head * 0.6, plan_.head * 0.35}};
        pen_.line(mouth, plan_.head * 0.12, darken(pen_.palette().secondary, 0.4));
    }

    void draw_shell() {
        const Vec2 c = centre_;
        const Vec2 r = plan_.radii;
        std::vector<Vec2> dome;
        for (int i = 0; i <= 16; ++i) {
            // Angles from pi to two pi have a sine of zero or less, which is upwards here. The 17
            // points run from the left end over the top to the right end, and the seam below
            // relies on that order.
            const double angle = std::numbers::pi * (1.0 + i / 16.0);
            dome.push_back({c.x + r.x * std::cos(angle), c.y + r.y * std::sin(angle)});
        }
        const std::vector<Vec2> rim =
            rounded_rect(c + Vec2{-r.x * 1.04, -plan_.rim_depth * 0.5}, {r.x * 2.08, plan_.rim_depth * 1.3},
                         plan_.rim_depth * 0.6);
        // The rim reaches slightly past the dome on both sides and below it. The dome then covers
        // the rim's upper part, leaving a band along the bottom.
        pen_.coat(rim, Coat::SECONDARY);
        pen_.coat(dome, Coat::BODY);
        const Color lines = mix(pen_.palette().accent, pen_.palette().primary, 0.35);
        const double width = r.y * 0.07;
        if (plan_.flippers) {
            // Each pass draws one curved ridge from low on the left over a high point to low on
            // the right, shifted along the shell by t.
            for (const double t : {-0.45, 0.0, 0.45}) {
                const Vec2 ridge[] = {{c.x + r.x * t * 0.7 - r.x * 0.6, c.y - r.y * 0.15},
                                      {c.x + r.x * t, c.y - r.y * 0.85},
                                      {c.x + r.x * t * 0.7 + r.x * 0.6, c.y - r.y * 0.2}};
                pen_.line(smooth_open(ridge), width, lines);
            }
            return;
        }
        for (const double t : {-0.5, 0.0, 0.5}) {
            // The middle plate sits higher than its neighbours, following the dome. Comparing t
            // with 0.0 is exact because it comes straight from the list.
            const Vec2 plate = {c.x + r.x * t * 1.05, c.y - r.y * (t == 0.0 ? 0.62 : 0.45)};
            std::vector<Vec2> hexagon = regular_polygon(plate, 6, r.y * 0.28, 0.0);
            // A stroked line does not close itself, so the first corner is repeated to draw the
            // sixth side.
            hexagon.push_back(hexagon.front());
            pen_.line(hexagon, width, lines);
        }
        const Vec2 seam[] = {dome.front(), {c.x, c.y - r.y * 0.12}, dome.back()};
        pen_.line(smooth_open(seam), width, lines);
    }

    // A reference, so the plan must outlive this object; draw_shelled keeps it in a local declared
    // first.
    const ShellPlan& plan_;
    AnimalPose pose_;
    FigurePen pen_;
    Vec2 centre_;
};

}  // namespace

void draw_shelled(engine::ImagePainter& painter, const AnimalLook& look, const AnimalStyle& style,
                  AnimalPose pose) {
    const ShellPlan plan = shell_plan(look.body, style.cub);
    Shelled figure(painter, plan, look, style, pose);
    // The figure is built before the frame because its footing decides the placement, and the
    // frame stays in scope while draw runs.
    LocalFrame placed(painter, figure_placement(pose, figure.footing()));
    figure.draw();
}

}  // namespace zoo
