/*
 * Draws a kangaroo in profile, its front towards negative x, in a space where y grows downwards
 * and the ground is at y = 0. The pose is first turned into a stance of lengths and angles, and
 * the leg, arm, torso and tail drawing all read that stance, so a new pose needs new numbers
 * rather than new drawing code. The figure is built before its placement, because the placement is
 * worked out from the footing the stance gives. Parts are painted from back to front, later ones
 * covering earlier ones.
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

// Shift of the far leg, backwards and slightly up, so that it shows from behind the near one.
constexpr Vec2 kFarSide{0.03, -0.015};

// The stance of a pose: how high the hips are, how far the body leans forward, where the feet go.
struct Stance {
    double hip_height = 0.2;
    double lean = 22.0;  // degrees from upright towards the front
    // The knee is measured from the hip on both axes and shrinks with a cub's body.
    Vec2 knee{-0.03, -0.1};
    // Heel and toe take x from the hip but y from the ground, so raising or lowering the hips
    // leaves the feet where they are.
    Vec2 heel{0.07, -0.012};
    Vec2 toe{-0.13, 0.0};
    double tail_lift = 0.0;
    // Degrees added to the head's own tilt; the body's lean does not change what it means.
    double head_turn = 0.0;
    bool eyes_closed = false;
};

// Cases that assign a whole Stance reset each field they leave out to its default, so tail_lift is
// 0 everywhere but in the second walking stance. An action without a case would keep the standing
// stance.
Stance stance_for(AnimalPose pose) {
    Stance s;
    switch (pose.action) {
        case AnimalAction::STANDING:
            // Standing moves nothing but the head: frame 0 gives 0 degrees, frame 1 gives 8.
            s.head_turn = 8.0 * pose.frame;
            break;
        case AnimalAction::WALKING:
            if (pose.frame == 0) {
                s = {.hip_height = 0.15,
                     .lean = 42.0,
                     .knee = {-0.08, -0.08},
                     .heel = {0.06, -0.01},
                     .toe = {-0.14, 0.0}};
            } else {
                // The leap: hips up from 0.15 to 0.25, and heel and toe both off the ground. Every
                // frame other than 0 lands here.
                s = {.hip_height = 0.25,
                     .lean = 50.0,
                     .knee = {0.0, -0.17},
                     .heel = {0.14, -0.09},
                     .toe = {0.05, -0.04},
                     .tail_lift = 0.1};
            }
            break;
        case AnimalAction::EATING:
            // The frame makes the body bob: it leans 68 degrees in frame 0 and 62 in frame 1.
            s = {.hip_height = 0.15,
                 .lean = 68.0 - 6.0 * pose.frame,
                 .knee = {-0.08, -0.08},
                 .heel = {0.06, -0.01},
                 .toe = {-0.14, 0.0},
                 .head_turn = 25.0};
            break;
        case AnimalAction::RESTING:
            // Frame 1 is a blink that comes with a head movement, from -20 to -8 degrees.
            s = {.hip_height = 0.09,
                 .lean = 76.0,
                 .knee = {-0.1, -0.05},
                 .heel = {0.02, -0.01},
                 .toe = {-0.17, -0.005},
                 .head_turn = -20.0 + 12.0 * pose.frame,
                 .eyes_closed = pose.frame == 1};
            break;
        case AnimalAction::SWIMMING:
            // The kick is the heel alone, moving from 0.1 to 0.06 behind the hip between frames 0
            // and 1.
            s = {.hip_height = 0.12,
                 .lean = 78.0,
                 .knee = {-0.06, -0.06},
                 .heel = {0.1 - 0.04 * pose.frame, -0.03},
                 .toe = {-0.05, -0.03},
                 .head_turn = -30.0};
            break;
        case AnimalAction::DEAD:
            s = {.hip_height = 0.09,
                 .lean = 82.0,
                 .knee = {-0.05, -0.06},
                 .heel = {-0.02, 0.0},
                 .toe = {-0.12, 0.02},
                 .head_turn = -15.0,
                 .eyes_closed = true};
            break;
    }
    return s;
}

// Holds the painter and the style by reference, so both must outlive the figure.
class Kangaroo {
  public:
    Kangaroo(engine::ImagePainter& painter, const AnimalLook& look, const AnimalStyle& style, AnimalPose pose)
        : painter_(painter),
          style_(style),
          pose_(pose),
          stance_(stance_for(pose)),
          scale_(style.cub ? Vec2{0.85, 1.4} : Vec2{1.0, 1.0}),
          pen_(painter, style.palette, look.pattern) {
        // The pen's lines are set here because they follow the stance: standing hips at 0.2 put
        // the back line at -0.56. They must be in place before the first part is drawn.
        hip_ = {0.05, -stance_.hip_height};
        pen_.lines.back = -stance_.hip_height - 0.36;
        pen_.lines.belly = kNoChange;
        pen_.lines.knee = -0.04;
        pen_.lines.scale = 0.15;
    }

    // Extents taken from the stance without drawing anything. A standing adult gives -0.32 for the
    // height, -0.08 for the toe in front and 0.35 for the reach behind.
    FigureFooting footing() const {
        return {-stance_.hip_height - 0.12 * scale_.x, hip_.x + stance_.toe.x, hip_.x + 0.3};
    }

    // The order is the depth order. Facing towards the viewer, the tail goes in before the torso
    // and is covered by it; facing away, it goes on last and lies over the body.
    void draw() {
        const bool towards = pose_.facing == AnimalFacing::TOWARDS;
        draw_leg(true);
        if (towards) draw_tail();
        draw_arm(true);
        draw_torso_and_head();
        draw_leg(false);
        draw_arm(false);
        if (!towards) draw_tail();
    }

  private:
    // The torso's frame: its origin at the hip, its upward axis leaning forward.
    Affine torso_frame() const {
        // The minus sign tips the upward axis towards negative x, which is the front.
        return Affine::translation(hip_) * Affine::rotation(radians(-stance_.lean));
    }

    void draw_leg(bool far) {
        const Vec2 offset = far ? kFarSide : Vec2{};
        const Coat coat = far ? Coat::FAR_LEG : Coat::LEG;
        const Vec2 hip = hip_ + offset;
        const Vec2 knee = hip + stance_.knee * scale_.x;
        // Unlike the knee, the foot is not multiplied by the body scale, so a cub keeps the full
        // foot length and its feet stay at ground height.
        const Vec2 heel = Vec2{hip_.x + stance_.heel.x, stance_.heel.y} + offset;
        const Vec2 toe = Vec2{hip_.x + stance_.toe.x, stance_.toe.y} + offset;
        pen_.coat_ellipse(hip + Vec2{-0.01, -0.02}, Vec2{0.1, 0.12} * scale_.x, coat);
        const Vec2 shin[] = {knee, heel};
        pen_.coat(tapered_stroke(shin, 0.05 * scale_.x, 0.035 * scale_.x), coat);
        const Vec2 foot[] = {heel, toe};
        pen_.coat(tapered_stroke(foot, 0.04 * scale_.x, 0.025 * scale_.x), coat);
        pen_.ellipse(toe, {0.015, 0.01}, far ? darken(pen_.palette().dark, 0.2) : pen_.palette().dark);
    }

    void draw_arm(bool far) {
        LocalFrame frame(painter_, torso_frame());
        const Vec2 shoulder = Vec2{-0.07, -0.27} * scale_.x + (far ? Vec2{0.02, -0.01} : Vec2{});
        // The arm lives in the torso's frame and swings with the lean; eating only lengthens its
        // reach.
        const double reach = pose_.action == AnimalAction::EATING ? 0.16 : 0.1;
        const Vec2 paw = shoulder + Vec2{-0.06, reach};
        // The middle point is pushed 0.015 forward of the straight line, which bends the elbow.
        const Vec2 arm[] = {shoulder, lerp(shoulder, paw, 0.5) + Vec2{-0.015, 0.0}, paw};
        pen_.coat(tapered_stroke(arm, 0.035 * scale_.x, 0.022 * scale_.x), far ? Coat::FAR_LEG : Coat::BODY);
    }

    void draw_torso_and_head() {
        LocalFrame frame(painter_, torso_frame());
        const double s = scale_.x;
        const std::vector<Vec2> torso{{0.1 * s, 0.0},         {0.09 * s, -0.16 * s}, {0.03 * s, -0.31 * s},
                                      {-0.03 * s, -0.37 * s}, {-0.09 * s, -0.3 * s}, {-0.12 * s, -0.12 * s},
                                      {-0.09 * s, 0.04 * s},  {0.03 * s, 0.08 * s}};
        pen_.coat(smooth_closed(torso), Coat::BODY);
        const Vec2 neck{-0.02 * s, -0.38 * s};
        // Nested in the torso's frame, this adds the lean back, so the head ends up turned by
        // head_turn - 10 whatever the body does. Standing in frame 1, the torso's -22 and the
        // head's 22 - 10 + 8 leave -2 degrees.
        LocalFrame head_frame(
            painter_,
            Affine::translation(neck) * Affine::rotation(radians(stance_.lean - 10.0 + stance_.head_turn)));
        // The head has its own scale: a cub's is 0.14 on a body scaled by 0.85, against 0.1 on 1.0
        // for an adult, which gives it young proportions.
        const double h = 0.1 * scale_.y;
        const bool towards = pose_.facing == AnimalFacing::TOWARDS;
        const auto ear = [&](double x, Coat coat) {
            const std::vector<Vec2> outline =
                rotated(engine::ellipse_points({x, -h * 1.1}, {h * 0.22, h * 0.55}), {x, -h * 0.6}, 18.0);
            pen_.coat(outline, coat);
        };
        // One ear goes in before the skull and is partly hidden by it, the other after it, so the
        // two read as far and near.
        ear(h * 0.55, Coat::FAR_LEG);
        pen_.coat_ellipse({0.0, -h * 0.35}, {h * 0.55, h * 0.45}, Coat::HEAD);
        const Vec2 snout_tip{-h * (towards ? 0.95 : 0.7), -h * 0.15};
        pen_.coat(tapered_limb({-h * 0.2, -h * 0.3}, h * 0.36, snout_tip, h * 0.2), Coat::HEAD);
        ear(h * 0.3, Coat::HEAD);
        // Seen from behind there is no nose and no eye to draw, and the snout above is already
        // shorter.
        if (!towards) return;
        pen_.ellipse(snout_tip + Vec2{-h * 0.05, -h * 0.05}, {h * 0.13, h * 0.1}, pen_.palette().dark);
        pen_.eye({-h * 0.3, -h * 0.5}, h * 0.22, stance_.eyes_closed);
        pen_.eye({h * 0.1, -h * 0.55}, h * 0.2, stance_.eyes_closed);
    }

    void draw_tail() {
        const double s = style_.cub ? 0.7 : 1.0;
        const Vec2 root = hip_ + Vec2{0.08, 0.02};
        const double lift = stance_.tail_lift;
        // The hip height in the last two points cancels the root's own height, so an adult's tail
        // comes down to the ground: with no lift the third point is at y = 0 and the tip at 0.005.
        // A lift of 0.1 raises them to -0.1 and -0.135.
        const std::vector<Vec2> path{root, root + Vec2{0.12, 0.08 - lift * 0.5} * s,
                                     root + Vec2{0.25, stance_.hip_height - 0.02 - lift} * s,
                                     root + Vec2{0.36, stance_.hip_height - 0.015 - lift * 1.4} * s};
        pen_.tail(smooth_open(path), 0.08 * s, 0.025 * s);
    }

    engine::ImagePainter& painter_;
    const AnimalStyle& style_;
    AnimalPose pose_;
    Stance stance_;
    Vec2 scale_;  // body, head
    FigurePen pen_;
    Vec2 hip_;
};

}  // namespace

void draw_kangaroo(engine::ImagePainter& painter, const AnimalLook& look, const AnimalStyle& style,
                   AnimalPose pose) {
    Kangaroo figure(painter, look, style, pose);
    // Has to stay in scope until draw returns, since the figure is drawn in its coordinates.
    LocalFrame placed(painter, figure_placement(pose, figure.footing()));
    figure.draw();
}

}  // namespace zoo
