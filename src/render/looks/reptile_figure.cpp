/*
 * Draws a crocodile or a plainer low-slung reptile as layers of filled shapes, painted back to
 * front. A set of proportions is picked by body and age, then the figure combines it with the pose
 * to get points measured from the ground line; y grows downwards, so heights are negative. The
 * drawing steps share the proportions, the pose and one belly height, which is settled on
 * construction because the pen's pattern lines depend on it. The steps know only figure units, so
 * the placement frame must be in force before drawing starts.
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

using engine::Affine;
using engine::Color;
using engine::Vec2;

// Shifts the far legs right and up, so that they show past the near ones instead of being hidden
// by them.
constexpr Vec2 kFarSide{0.03, -0.02};

// A low, long body on splayed legs, in figure units; the head on the left.
struct ReptilePlan {
    double front = -0.2;  // x of the shoulders' front
    double rear = 0.12;   // x where the tail starts
    double depth = 0.1;
    double belly = 0.045;  // ground to the belly
    double head_length = 0.11;
    double head_depth = 0.065;
    double snout_length = 0.06;
    double tail_length = 0.36;
    double tail_width = 0.06;
    double leg_width = 0.035;
    bool scutes = false;  // a crocodile's ridged back
};

// Bodies other than the crocodile keep the struct's defaults. The cub factors come last so that
// they apply to either kind: a young crocodile's snout goes from 0.16 to 0.104 and its head from
// 0.12 to 0.156, while trunk and legs keep their adult size.
ReptilePlan reptile_plan(AnimalBody body, bool young) {
    ReptilePlan plan;
    if (body == AnimalBody::CROCODILE) {
        plan = {.front = -0.2,
                .rear = 0.14,
                .depth = 0.11,
                .belly = 0.035,
                .head_length = 0.12,
                .head_depth = 0.075,
                .snout_length = 0.16,
                .tail_length = 0.34,
                .tail_width = 0.09,
                .leg_width = 0.045,
                .scutes = true};
    }
    if (young) {
        plan.head_length *= 1.3;
        plan.head_depth *= 1.3;
        plan.snout_length *= 0.65;
        plan.tail_length *= 0.8;
    }
    return plan;
}

// Keeps a reference to the plan, not a copy, so the plan must outlive the figure.
class Reptile {
  public:
    Reptile(engine::ImagePainter& painter, const ReptilePlan& plan, const AnimalLook& look,
            const AnimalStyle& style, AnimalPose pose)
        : painter_(painter), plan_(plan), pose_(pose), pen_(painter, style.palette, look.pattern) {
        const bool lying = pose.action == AnimalAction::RESTING || pose.action == AnimalAction::DEAD;
        // Lying down lowers the belly almost to the ground, and trunk, legs, tail and neck are all
        // placed from it, so they sink together. The pen's lines have to follow: a crocodile's
        // back line moves from -0.145 to -0.115.
        belly_ = lying ? 0.005 : plan.belly;
        pen_.lines.back = -belly_ - plan.depth;
        pen_.lines.belly = -belly_ - plan.depth * 0.3;
        pen_.lines.knee = kNoChange;
        pen_.lines.scale = plan.depth * 1.4;
        pen_.lines.jaw = plan.head_depth * 0.1;
    }

    // Built from the standing belly, not the lowered one, so the footing is the same whatever the
    // pose.
    FigureFooting footing() const { return {-plan_.belly - plan_.depth, plan_.front, plan_.rear}; }

    void draw() {
        const bool towards = pose_.facing == AnimalFacing::TOWARDS;
        const double sign = pose_.frame == 0 ? 1.0 : -1.0;
        const double stride = pose_.action == AnimalAction::WALKING || pose_.action == AnimalAction::SWIMMING
                                  ? 0.04 * sign
                                  : 0.0;
        const double front_leg = plan_.front + 0.05;
        const double hind_leg = plan_.rear - 0.03;
        // The order gives the depth: far legs first, near legs last. The two legs of a side get
        // opposite strides, and so do the two front legs, which makes diagonal pairs swing
        // together.
        draw_leg(front_leg, stride, true);
        draw_leg(hind_leg, -stride, true);
        // Facing the viewer, the trunk covers the tail's root; facing away, the tail is the nearer
        // part and is painted over the trunk.
        if (towards) draw_tail();
        draw_body();
        if (!towards) draw_tail();
        draw_head();
        draw_leg(front_leg, -stride, false);
        draw_leg(hind_leg, stride, false);
    }

  private:
    void draw_leg(double x, double stride, bool far) {
        const Vec2 offset = far ? kFarSide : Vec2{};
        const Vec2 shoulder = Vec2{x, -belly_ - plan_.depth * 0.35} + offset;
        const bool lying = pose_.action == AnimalAction::RESTING;
        // The elbow takes half the stride, so the leg bends between a fixed shoulder and a foot
        // that moves the full way.
        const Vec2 elbow = shoulder + Vec2{stride * 0.5 - 0.01, plan_.depth * 0.25 + 0.015};
        Vec2 foot = Vec2{x + stride - 0.025, 0.0} + offset;
        // A resting foot is placed from the shoulder, stretched forward, instead of on the ground
        // line. With a depth of 0.1 the near shoulder is at -0.04 and the foot ends at -0.01.
        if (lying) foot = shoulder + Vec2{-0.06, plan_.depth * 0.3};
        if (pose_.action == AnimalAction::DEAD) foot = shoulder + Vec2{-0.03, 0.09};
        const Vec2 path[] = {shoulder, elbow, foot};
        pen_.coat(tapered_stroke(path, plan_.leg_width * 1.3, plan_.leg_width),
                  far ? Coat::FAR_LEG : Coat::LEG);
        const Vec2 toes[] = {foot + Vec2{0.012, 0.0}, foot + Vec2{-0.03, 0.002}};
        pen_.line(toes, plan_.leg_width * 0.6, far ? darken(pen_.palette().dark, 0.2) : pen_.palette().dark);
    }

    void draw_body() {
        const double d = plan_.depth;
        const double b = -belly_;
        const std::vector<Vec2> body{{plan_.front - 0.02, b - d * 0.55},
                                     {plan_.front + 0.06, b - d},
                                     {(plan_.front + plan_.rear) / 2.0, b - d * 1.08},
                                     {plan_.rear, b - d * 0.9},
                                     {plan_.rear + 0.04, b - d * 0.45},
                                     {plan_.rear, b},
                                     {plan_.front + 0.04, b + 0.002}};
        pen_.coat(smooth_closed(body), Coat::BODY);
        if (plan_.scutes)
            draw_ridge(plan_.front + 0.04, plan_.rear + 0.02, [&](double x) {
                // Runs from 0 at the shoulders to 1 at the tail, so the sine lifts the ridge most
                // at mid-back: 1.06 depths there, just under the outline's own 1.08, which keeps
                // the feet of the scutes on the coat.
                const double t = (x - plan_.front) / (plan_.rear - plan_.front);
                return b - d * (1.0 + 0.06 * std::sin(t * std::numbers::pi));
            });
    }

    void draw_tail() {
        const double sway = pose_.action == AnimalAction::WALKING ? 0.02 * (pose_.frame == 0 ? 1 : -1) : 0.0;
        const Vec2 root{plan_.rear, -belly_ - plan_.depth * 0.5};
        // The last two points sway in opposite directions, which bends the tail instead of
        // shifting it. Walking in frame 0 puts them at 0.01 and -0.04, in frame 1 at -0.03 and
        // 0.0.
        const std::vector<Vec2> path{root, root + Vec2{plan_.tail_length * 0.4, plan_.depth * 0.25},
                                     Vec2{root.x + plan_.tail_length * 0.75, -0.01 + sway},
                                     Vec2{root.x + plan_.tail_length, -0.02 - sway}};
        const std::vector<Vec2> curve = smooth_open(path);
        pen_.tail(curve, plan_.tail_width, plan_.tail_width * 0.15);
        if (!plan_.scutes) return;
        // Every other curve point gets a scute, stopping short of the tip. Adding 2 to the index,
        // rather than taking it from the unsigned size, avoids wrapping round on a very short
        // curve.
        for (std::size_t i = 1; i + 2 < curve.size(); i += 2) {
            const double t = static_cast<double>(i) / static_cast<double>(curve.size());
            // Half the tail's width at this point, using the same end widths as the tail stroke
            // (full at the root, 0.15 at the tip), so the scutes sit on its upper edge. Their
            // height shrinks towards the tip as well.
            const Vec2 up = curve[i] + Vec2{0.0, -plan_.tail_width * 0.5 * (1.0 - 0.85 * t)};
            pen_.fill(std::vector<Vec2>{up + Vec2{-0.01, 0.004}, up + Vec2{0.0, -0.012 * (1.0 - t)},
                                        up + Vec2{0.01, 0.004}},
                      mix(pen_.palette().accent, pen_.palette().primary, 0.3));
        }
    }

    template <typename Height>
    void draw_ridge(double from, double to, Height height) {
        const Color color = mix(pen_.palette().accent, pen_.palette().primary, 0.3);
        // Triangles 0.02 wide every 0.025 leave a small gap between them; a crocodile's back of
        // 0.32 takes 13.
        for (double x = from; x < to; x += 0.025) {
            const Vec2 at{x, height(x)};
            pen_.fill(
                std::vector<Vec2>{at + Vec2{-0.01, 0.006}, at + Vec2{0.0, -0.012}, at + Vec2{0.01, 0.006}},
                color);
        }
    }

    void draw_head() {
        const bool towards = pose_.facing == AnimalFacing::TOWARDS;
        const double raise = head_raise();
        const Vec2 neck{plan_.front - 0.01, -belly_ - plan_.depth * 0.6};
        // From here on the origin is the neck joint and the muzzle points to negative x. The frame
        // is a named local so that it lasts until the final stroke of the head, through the early
        // return too.
        LocalFrame frame(painter_, Affine::translation(neck) * Affine::rotation(radians(raise)));
        const double hl = plan_.head_length;
        const double hd = plan_.head_depth;
        const bool mouth_open = plan_.scutes && pose_.action == AnimalAction::EATING && pose_.frame == 0;
        const Vec2 snout_root{-hl * 0.7, 0.0};
        // Facing away, the snout is foreshortened to 0.7 of its length: 0.112 instead of 0.16 for
        // a grown crocodile.
        const Vec2 snout_tip = snout_root + Vec2{-plan_.snout_length * (towards ? 1.0 : 0.7), hd * 0.15};
        // The lower jaw goes in before the head and snout, which then cover its root. It opens in
        // eating frame 0, when the head is also at its lowest.
        if (mouth_open) {
            const Vec2 jaw_tip = snout_tip + Vec2{0.02, hd * 0.6};
            pen_.fill(tapered_limb(snout_root + Vec2{0.0, hd * 0.2}, hd * 0.3, jaw_tip, hd * 0.18),
                      mix(pen_.palette().secondary, Color::hex(0xd07070), 0.4));
        }
        pen_.coat(smooth_closed(std::vector<Vec2>{{0.02, -hd * 0.45},
                                                  {-hl * 0.5, -hd * 0.55},
                                                  {-hl, -hd * 0.1},
                                                  {-hl * 0.9, hd * 0.45},
                                                  {0.0, hd * 0.5}}),
                  Coat::HEAD);
        pen_.coat(tapered_limb(snout_root, hd * 0.42, snout_tip, hd * 0.28), Coat::HEAD);
        if (plan_.scutes) draw_teeth(snout_root, snout_tip, hd);
        // Only a body without scutes flicks its tongue, in the standing frame that also lifts the
        // head.
        const bool tongue = !plan_.scutes && pose_.action == AnimalAction::STANDING && pose_.frame == 1;
        if (tongue) {
            const Vec2 flick[] = {snout_tip + Vec2{-0.005, hd * 0.1}, snout_tip + Vec2{-0.035, hd * 0.2}};
            pen_.line(flick, hd * 0.14, pen_.palette().accent);
        }
        // What follows belongs to the face and is left out when the animal looks away.
        if (!towards) return;
        const Vec2 eye{-hl * 0.55, -hd * 0.35};
        // The raised brow has to be painted before the eye that sits on it.
        if (plan_.scutes) pen_.coat_ellipse(eye + Vec2{0.0, -hd * 0.1}, {hd * 0.28, hd * 0.22}, Coat::HEAD);
        pen_.eye(eye, hd * 0.3,
                 pose_.action == AnimalAction::DEAD ||
                     (pose_.action == AnimalAction::RESTING && pose_.frame == 1));
        pen_.ellipse(snout_tip + Vec2{-0.004, -hd * 0.12}, {hd * 0.1, hd * 0.07}, pen_.palette().dark);
    }

    // Degrees the head turns up from the body's line.
    double head_raise() const {
        // Positive values lift the muzzle, negative ones lower it: eating alternates between -22
        // and -14 degrees.
        switch (pose_.action) {
            case AnimalAction::STANDING:
                return 8.0 * pose_.frame;
            case AnimalAction::EATING:
                return -22.0 + 8.0 * pose_.frame;
            case AnimalAction::RESTING:
                return -4.0;
            default:
                return 0.0;
        }
    }

    void draw_teeth(Vec2 from, Vec2 to, double depth) {
        for (int i = 0; i < 5; ++i) {
            // Spaced from 0.15 to 0.83 of the way along the snout, so neither its root nor its tip
            // carries a tooth.
            const Vec2 at = lerp(from, to, 0.15 + 0.17 * i) + Vec2{0.0, depth * 0.25};
            pen_.fill(std::vector<Vec2>{at + Vec2{-0.006, 0.0}, at + Vec2{0.0, 0.012}, at + Vec2{0.006, 0.0}},
                      engine::kWhite);
        }
    }

    engine::ImagePainter& painter_;
    const ReptilePlan& plan_;
    AnimalPose pose_;
    FigurePen pen_;
    double belly_ = 0.0;
};

}  // namespace

void draw_reptile(engine::ImagePainter& painter, const AnimalLook& look, const AnimalStyle& style,
                  AnimalPose pose) {
    // Declared before the figure, which refers to it, and so destroyed after it.
    const ReptilePlan plan = reptile_plan(look.body, style.cub);
    Reptile figure(painter, plan, look, style, pose);
    LocalFrame placed(painter, figure_placement(pose, figure.footing()));
    figure.draw();
}

}  // namespace zoo
