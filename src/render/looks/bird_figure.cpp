/*
 * Draws a bird as layered flat shapes, with proportions picked by body type and adjusted for young
 * animals. draw_bird() builds the plan, and constructing a Bird turns plan and pose into joint
 * positions once. The drawing methods only read those positions, so a change of pose belongs in
 * the layout and a change of appearance in the drawing. Coordinates are figure units with y
 * growing downwards, the ground at y = 0 and the head towards negative x. Whatever is painted
 * later covers what came before, so the order of calls in draw() carries the depth.
 */
#include "render/looks/figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "render/looks/figure_frames.h"
#include "render/looks/figure_pen.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Affine;
using engine::Color;
using engine::Vec2;

// Shifts the far leg towards the tail and slightly up, so that it shows beside the near leg
// instead of vanishing behind it.
constexpr Vec2 kFarSide{0.025, -0.012};

// TIPPED gives a darkened primary wing with a secondary tip, PLAIN a wing wholly in the secondary
// colour, and NONE leaves the body without one.
enum class WingStyle { TIPPED, PLAIN, NONE };

// The proportions of a bird, in figure units; the head is on the left.
struct BirdPlan {
    double body_x = 0.06;
    double body_length = 0.26;
    double body_depth = 0.13;
    double leg_length = 0.42;  // ground to the body's underside
    double leg_width = 0.018;
    // Negative values lower the tail: at -28 with a length of 0.3, the tail end sits 0.15 * sin(28
    // degrees), about 0.07, below the centre.
    double body_tilt = -10.0;  // degrees the tail end is raised
    double neck_length = 0.26;
    double neck_width = 0.04;
    double neck_angle = 75.0;  // degrees above the horizontal
    // Shifts only the middle point of the neck, so the base and the head stay put whatever the
    // bend is.
    double neck_bend = 0.05;   // how far an S-shaped neck swings back
    double head_size = 0.065;
    double beak_length = 0.08;
    double beak_depth = 0.025;
    double beak_droop = 35.0;  // degrees the beak bends down along its length
    bool hooked = false;
    // Zero means no tail at all, because draw_tail() then returns early.
    double tail_length = 0.08;
    double tail_angle = 20.0;  // degrees below the horizontal
    bool neck_secondary = true;
    WingStyle wing = WingStyle::TIPPED;
    bool shaggy = false;  // a ratite's drooping plumes
    // Decides what resting looks like: true keeps the bird upright on a single leg with its head
    // drawn back, false lowers the body to the ground and hides the legs.
    bool stands_on_one_leg = false;
};

// Fields left out of an initialiser keep the defaults declared in BirdPlan, so changing a default
// also changes the plans that omit it. Designated initialisers must follow the order of
// declaration.
BirdPlan bird_plan(AnimalBody body) {
    switch (body) {
        case AnimalBody::BIRD_RATITE:
            return {.body_x = 0.08,
                    .body_length = 0.38,
                    .body_depth = 0.27,
                    .leg_length = 0.33,
                    .leg_width = 0.045,
                    .body_tilt = -12.0,
                    .neck_length = 0.22,
                    .neck_width = 0.055,
                    .neck_angle = 82.0,
                    .neck_bend = 0.02,
                    .head_size = 0.075,
                    .beak_length = 0.05,
                    .beak_depth = 0.032,
                    .beak_droop = 8.0,
                    .tail_length = 0.0,
                    .neck_secondary = true,
                    .wing = WingStyle::NONE,
                    .shaggy = true};
        case AnimalBody::BIRD_FOWL:
            return {.body_x = 0.06,
                    .body_length = 0.32,
                    .body_depth = 0.22,
                    .leg_length = 0.14,
                    .leg_width = 0.026,
                    .body_tilt = 4.0,
                    .neck_length = 0.13,
                    .neck_width = 0.065,
                    .neck_angle = 72.0,
                    .neck_bend = 0.02,
                    .head_size = 0.085,
                    .beak_length = 0.04,
                    .beak_depth = 0.028,
                    .beak_droop = 12.0,
                    .tail_length = 0.3,
                    .tail_angle = 8.0,
                    .neck_secondary = false,
                    .wing = WingStyle::PLAIN};
        case AnimalBody::BIRD_RAPTOR:
            return {.body_x = 0.05,
                    .body_length = 0.3,
                    .body_depth = 0.17,
                    .leg_length = 0.34,
                    .leg_width = 0.026,
                    .body_tilt = -28.0,
                    .neck_length = 0.08,
                    .neck_width = 0.085,
                    .neck_angle = 70.0,
                    .neck_bend = 0.0,
                    .head_size = 0.095,
                    .beak_length = 0.045,
                    .beak_depth = 0.035,
                    .beak_droop = 20.0,
                    .hooked = true,
                    .tail_length = 0.22,
                    .tail_angle = 45.0,
                    .neck_secondary = false,
                    .wing = WingStyle::PLAIN};
        // Every other body type gets the long-legged, long-necked defaults, with thinner legs and
        // the one-legged rest.
        default:
            return {.leg_width = 0.014, .stands_on_one_leg = true};
    }
}

BirdPlan chick_plan(BirdPlan adult) {
    BirdPlan chick = adult;
    chick.body_length *= 0.85;
    chick.body_depth *= 1.15;
    chick.leg_length *= 0.7;
    chick.neck_length *= 0.6;
    chick.head_size *= 1.45;
    chick.beak_length *= 0.55;
    chick.tail_length *= 0.35;
    // A chick loses the contrasting wing tip, but a bird without wings must not gain any.
    chick.wing = adult.wing == WingStyle::NONE ? WingStyle::NONE : WingStyle::PLAIN;
    return chick;
}

// The points already include the far-side shift; `far` only makes draw_leg() darken the colour.
struct BirdLeg {
    Vec2 hip;
    Vec2 ankle;
    Vec2 foot;
    bool far = false;
};

class Bird {
  public:
    // The painter, plan, look and style are kept by reference and must outlive the Bird; the pose
    // is copied.
    Bird(engine::ImagePainter& painter, const BirdPlan& plan, const AnimalLook& look,
         const AnimalStyle& style, AnimalPose pose)
        : painter_(painter),
          plan_(plan),
          look_(look),
          style_(style),
          pose_(pose),
          pen_(painter, style.palette, look.pattern) {
        // Must run before the pen's lines are set, since they are derived from centre_, which is
        // placed here.
        lay_out();
        pen_.lines.back = centre_.y - plan.body_depth / 2.0;
        pen_.lines.belly = centre_.y + plan.body_depth * 0.25;
        pen_.lines.scale = plan.body_depth;
        pen_.lines.band_from = centre_.x - plan.body_length * 0.2;
        pen_.lines.band_to = centre_.x;
    }

    // Gives the height of the back and two x positions that carry the figure: the ends of the body
    // when it lies down, otherwise the near and the far foot. It relies on the finished layout and
    // paints nothing.
    FigureFooting footing() const {
        const bool down = lying();
        return {centre_.y - plan_.body_depth / 2.0,
                down ? centre_.x - plan_.body_length / 2.0 : legs_[1].foot.x,
                down ? centre_.x + plan_.body_length / 2.0 : legs_[0].foot.x};
    }

    // Paints from back to front. Facing the viewer, the tail goes behind the body and the head
    // comes last; otherwise the head is painted earlier and the tail ends up on top.
    void draw() {
        const bool towards = pose_.facing == AnimalFacing::TOWARDS;
        if (male_has(MaleFeature::TAIL_FAN)) draw_fan();
        // Painted before the body, which then hides the top of this leg.
        if (!lying()) draw_leg(legs_[0]);
        if (towards) draw_tail();
        draw_body();
        if (!towards) draw_neck_and_head();
        // When the bird rests on one leg, legs_[0] holds the leg it stands on, so the second is
        // left out.
        if (!lying() && !one_leg()) draw_leg(legs_[1]);
        if (towards) draw_neck_and_head();
        if (!towards) draw_tail();
    }

  private:
    bool male_has(MaleFeature feature) const {
        return style_.shows_male_feature() && look_.male_feature == feature;
    }
    // A dead bird does not count as lying: it keeps its standing height and its legs are still
    // drawn.
    bool lying() const {
        return (pose_.action == AnimalAction::RESTING && !plan_.stands_on_one_leg) ||
               pose_.action == AnimalAction::SWIMMING;
    }
    bool one_leg() const { return pose_.action == AnimalAction::RESTING && plan_.stands_on_one_leg; }
    // Either source is enough, and the result also changes the beak colour and gives a ratite its
    // wattle.
    bool crested() const { return look_.pattern == AnimalPattern::CREST || male_has(MaleFeature::CREST); }
    Color neck_color() const {
        return plan_.neck_secondary ? pen_.palette().secondary : pen_.palette().primary;
    }
    Color beak_color() const {
        return crested() ? mix(pen_.palette().dark, pen_.palette().secondary, 0.35)
                         : horn_color(pen_.palette());
    }
    Color leg_color() const { return mix(pen_.palette().secondary, pen_.palette().dark, 0.2); }

    // Works from the body outwards: centre_ comes first because the neck base and the hips are
    // measured from it.
    void lay_out() {
        const AnimalAction action = pose_.action;
        const double sign = pose_.frame == 0 ? 1.0 : -1.0;
        const double height = lying() ? 0.02 : plan_.leg_length;
        // Up is negative, so the default plan puts the centre at -0.42 - 0.065 = -0.485 and the
        // underside at leg height.
        centre_ = {plan_.body_x, -height - plan_.body_depth / 2.0};
        // The body rises a little in the second walking frame while a planted foot stays at ground
        // level.
        if (action == AnimalAction::WALKING) centre_.y -= 0.006 * pose_.frame;

        double neck = plan_.neck_angle;
        double reach = plan_.neck_length;
        switch (action) {
            case AnimalAction::STANDING:
                neck += 6.0 * pose_.frame;
                break;
            case AnimalAction::WALKING:
                neck -= 5.0 * pose_.frame;
                break;
            case AnimalAction::EATING: {
                // Aims the head at the ground: the sine of the downward angle is the drop divided
                // by the length of neck, head and half the beak. The default plan has a drop of
                // 0.472 and a length of 0.365, a ratio of 1.29, which the clamp cuts to 0.97. That
                // keeps asin() in its domain and gives about 76 degrees down.
                const Vec2 base = neck_base();
                const double drop = -plan_.head_size * 0.6 - base.y;
                const double length = plan_.neck_length + plan_.head_size + plan_.beak_length * 0.5;
                neck = std::max(-degrees_of(std::asin(std::clamp(drop / length, -1.0, 0.97))), -85.0) +
                       6.0 * pose_.frame;
                break;
            }
            case AnimalAction::RESTING:
                // Above 90 degrees the neck leans back over the body, so 115 with a shortened
                // reach tucks the head in. Birds that lie down just pull the neck to half its
                // length.
                neck = plan_.stands_on_one_leg ? 115.0 : plan_.neck_angle + 10.0;
                reach *= plan_.stands_on_one_leg ? 0.45 : 0.5;
                eyes_closed_ = pose_.frame == 1;
                break;
            case AnimalAction::SWIMMING:
                neck += 4.0 * pose_.frame;
                break;
            case AnimalAction::DEAD:
                neck = 0.0;
                eyes_closed_ = true;
                break;
        }
        const Vec2 base = neck_base();
        const Vec2 bend = Vec2{plan_.neck_bend, 0.0};
        // Adding the neck angle to 180 makes 0 point straight ahead and positive angles point up.
        // lay_out_legs() does not use this path, but the head, the wattle and the neck stroke do.
        neck_path_ = {base, polar(base, 180.0 + neck, reach * 0.5) + bend, polar(base, 180.0 + neck, reach)};
        head_ = neck_path_.back();
        // Tips the beak below the horizontal; 110 goes past straight down and turns it back
        // towards the body.
        beak_angle_ = action == AnimalAction::EATING ? 70.0 : one_leg() ? 110.0 : 10.0;
        lay_out_legs(action == AnimalAction::WALKING ? 0.07 * sign : 0.0);
    }

    // The legs: striding apart by `stride`, stiff when dead, one tucked up when resting on the other.
    void lay_out_legs(double stride) {
        const AnimalAction action = pose_.action;
        const double hip_y = centre_.y + plan_.body_depth * 0.4;
        // A negative step is towards the head, and while walking that foot is the lifted one. In
        // frame 0 the stride is 0.07, so the far foot swings forward, raised by 0.15 of the leg
        // length, and the near foot trails on the ground.
        const auto leg = [&](double x, double step, bool far) {
            const Vec2 offset = far ? kFarSide : Vec2{};
            const Vec2 hip = Vec2{x, hip_y} + offset;
            Vec2 foot{x + step + offset.x, offset.y};
            if (action == AnimalAction::DEAD) foot = polar(hip, far ? 100.0 : 80.0, plan_.leg_length);
            const bool lifted = step < 0.0 && action == AnimalAction::WALKING;
            if (lifted) foot.y -= plan_.leg_length * 0.15;
            // The joint bends backwards on a standing leg and forwards on a lifted one; a dead
            // bird's leg is straightened again below.
            Vec2 ankle = lerp(hip, foot, 0.5) + Vec2{plan_.leg_length * (lifted ? -0.12 : 0.07), 0.0};
            if (action == AnimalAction::DEAD) ankle = lerp(hip, foot, 0.5);
            return BirdLeg{hip, ankle, foot, far};
        };
        // The far leg must be first, as draw() and footing() pick the legs by index.
        legs_ = {leg(centre_.x + 0.02, -stride, true), leg(centre_.x - 0.01, stride, false)};
        // The single standing leg is centred under the body and takes the near leg's colour,
        // although it sits in the far leg's slot.
        if (one_leg()) legs_[0] = leg(centre_.x, 0.0, false);
    }

    // Follows centre_ but not body_tilt, so it is only valid once the body has been placed.
    Vec2 neck_base() const { return centre_ + Vec2{-plan_.body_length * 0.32, -plan_.body_depth * 0.2}; }

    // A point of the body given along its length (-1 front to 1 tail) and depth (-1 top to 1 bottom).
    Vec2 on_body(double along, double across) const {
        const Vec2 local{along * plan_.body_length / 2.0, across * plan_.body_depth / 2.0};
        const double tilt = radians(-plan_.body_tilt);
        return centre_ + Vec2{local.x * std::cos(tilt) - local.y * std::sin(tilt),
                              local.x * std::sin(tilt) + local.y * std::cos(tilt)};
    }

    void draw_leg(const BirdLeg& leg) {
        const Color color = leg.far ? darken(leg_color(), 0.2) : leg_color();
        const Vec2 path[] = {leg.hip, leg.ankle, leg.foot};
        pen_.fill(tapered_stroke(path, plan_.leg_width * 1.4, plan_.leg_width), color);
        if (plan_.shaggy)
            pen_.coat_ellipse(leg.hip + Vec2{0.0, 0.02}, {plan_.leg_width * 1.3, plan_.leg_width * 2.2},
                              Coat::BODY);
        // One stroke through the foot makes both toes: a short one behind and a longer one towards
        // the head.
        const Vec2 toes[] = {leg.foot + Vec2{0.02, 0.0}, leg.foot, leg.foot + Vec2{-0.045, 0.004}};
        pen_.line(toes, plan_.leg_width * 0.7, color);
    }

    void draw_body() {
        const std::vector<Vec2> body{on_body(-1.0, 0.0), on_body(-0.55, -0.95), on_body(0.3, -0.85),
                                     on_body(1.1, -0.1), on_body(0.5, 0.85),    on_body(-0.5, 0.9)};
        pen_.coat(smooth_closed(body), Coat::BODY);
        // The plumes hang below and behind the oval and use the same coat, so they merge with it.
        if (plan_.shaggy) {
            const std::vector<Vec2> plumes{on_body(-0.2, 0.6), on_body(1.0, -0.3), on_body(1.15, 0.5),
                                           on_body(0.7, 1.25), on_body(0.2, 1.1)};
            pen_.coat(smooth_closed(plumes), Coat::BODY);
        }
        if (plan_.wing == WingStyle::NONE) return;
        const std::vector<Vec2> wing{on_body(-0.5, -0.45), on_body(0.2, -0.6), on_body(1.05, -0.15),
                                     on_body(0.6, 0.3), on_body(-0.2, 0.35)};
        const std::vector<Vec2> outline = smooth_closed(wing);
        if (plan_.wing == WingStyle::PLAIN) {
            pen_.fill(outline, pen_.palette().secondary);
            return;
        }
        // The tip is laid over the rear of the darker wing, so it has to be filled second.
        pen_.fill(outline, darken(pen_.palette().primary, 0.1));
        const std::vector<Vec2> tip{on_body(0.45, -0.4), on_body(1.05, -0.15), on_body(0.7, 0.25)};
        pen_.fill(smooth_closed(tip), pen_.palette().secondary);
    }

    void draw_tail() {
        if (plan_.tail_length <= 0.0) return;
        const Vec2 root = on_body(0.85, -0.2);
        // Subtracting the tilt makes the tail follow the body: 20 - (-10) is 30 degrees below the
        // horizontal. A lying bird keeps it at 5 degrees or less, which holds it off the ground.
        const double angle = lying() ? std::min(plan_.tail_angle, 5.0) : plan_.tail_angle - plan_.body_tilt;
        const Vec2 tip = polar(root, angle, plan_.tail_length);
        const double spread = plan_.tail_length * 0.22;
        const std::vector<Vec2> tail{root + Vec2{0.0, -spread * 0.6}, polar(tip, angle - 90.0, spread * 0.5),
                                     tip, polar(tip, angle + 90.0, spread * 0.6),
                                     root + Vec2{-0.01, spread * 0.7}};
        pen_.fill(smooth_closed(tail, 4), pen_.palette().secondary);
        if (look_.pattern == AnimalPattern::BANDS) {
            const Vec2 band[] = {polar(lerp(root, tip, 0.7), angle - 90.0, spread * 0.5),
                                 polar(lerp(root, tip, 0.7), angle + 90.0, spread * 0.55)};
            pen_.line(band, plan_.tail_length * 0.12, pen_.palette().accent);
        }
    }

    // A peacock's train raised in a fan of eyes.
    void draw_fan() {
        const Vec2 root = on_body(0.6, -0.4);
        const double radius = 0.4;
        std::vector<Vec2> fan{root};
        for (int i = 0; i <= 12; ++i) fan.push_back(polar(root, -175.0 + 170.0 * i / 12.0, radius));
        pen_.fill(smooth_closed(fan, 3), pen_.palette().secondary);
        // Seen from behind, the fan stays plain.
        if (pose_.facing == AnimalFacing::AWAY) return;
        for (int ring = 0; ring < 2; ++ring) {
            const double distance = radius * (0.62 + 0.28 * ring);
            const int count = 5 + ring * 2;
            for (int i = 0; i < count; ++i) {
                // The half step centres each eye in its share of the arc: with five eyes the first
                // lies at -150 degrees and the last at -30.
                const Vec2 at = polar(root, -165.0 + 150.0 * (i + 0.5) / count, distance);
                pen_.ellipse(at, {0.024, 0.03}, pen_.palette().accent);
                pen_.ellipse(at, {0.012, 0.016}, pen_.palette().primary);
            }
        }
    }

    void draw_neck_and_head() {
        const std::vector<Vec2> neck = smooth_open(neck_path_);
        pen_.fill(tapered_stroke(neck, plan_.neck_width * 1.25, plan_.neck_width * 0.85), neck_color());
        // Has to come before the head's frame is set up, because the wattle is placed in figure
        // coordinates along the neck.
        if (crested() && look_.body == AnimalBody::BIRD_RATITE) draw_wattle();
        // From here on the origin is the middle of the head and the axes turn with the beak, so
        // the shapes below are given in parts of the head size.
        LocalFrame frame(painter_, Affine::translation(head_) * Affine::rotation(radians(-beak_angle_)));
        const double size = plan_.head_size;
        // Painted before the head, which covers the roots of the crest.
        if (crested()) draw_crest();
        pen_.ellipse({}, {size / 2.0, size * 0.46}, neck_color());
        draw_beak();
        if (look_.pattern == AnimalPattern::MASK)
            pen_.ellipse({-size * 0.1, -size * 0.05}, {size * 0.3, size * 0.22}, pen_.palette().accent);
        if (pose_.facing == AnimalFacing::TOWARDS)
            pen_.eye({-size * 0.12, -size * 0.1}, size * 0.26, eyes_closed_);
    }

    // Builds the beak from four equal segments, each bent further down than the last. A droop of
    // 35 gives 8.75, 17.5, 26.25 and 35 degrees; a hook adds 55 to the final segment, so a droop
    // of 20 ends at 75.
    void draw_beak() {
        const double size = plan_.head_size;
        std::vector<Vec2> path{{-size * 0.3, size * 0.05}};
        const int steps = 4;
        for (int i = 1; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const double droop = plan_.beak_droop * t + (plan_.hooked && i == steps ? 55.0 : 0.0);
            path.push_back(polar(path.back(), 180.0 - droop, plan_.beak_length / steps));
        }
        pen_.fill(tapered_stroke(path, plan_.beak_depth, plan_.beak_depth * (plan_.hooked ? 0.5 : 0.35)),
                  beak_color());
    }

    // Expects the head's frame to be active. The body type chooses the shape, and sizes follow
    // head_size, so a chick's crest scales with its head.
    void draw_crest() {
        const double size = plan_.head_size;
        const Color color = pen_.palette().accent;
        switch (look_.body) {
            case AnimalBody::BIRD_RATITE: {
                const std::vector<Vec2> casque{
                    {-size * 0.3, -size * 0.2}, {-size * 0.05, -size * 1.05}, {size * 0.3, -size * 0.2}};
                pen_.fill(smooth_closed(casque, 4), mix(color, pen_.palette().dark, 0.45));
                return;
            }
            case AnimalBody::BIRD_FOWL:
                for (int i = 0; i < 4; ++i) {
                    // The four quills fan out at -120, -102, -84 and -66 degrees, each ending in a
                    // small tuft.
                    const Vec2 tip = polar({size * 0.05, -size * 0.3}, -120.0 + 18.0 * i, size * 0.8);
                    const Vec2 quill[] = {{size * 0.05, -size * 0.3}, tip};
                    pen_.line(quill, size * 0.07, darken(color, 0.3));
                    pen_.ellipse(tip, {size * 0.1, size * 0.1}, color);
                }
                return;
            case AnimalBody::BIRD_RAPTOR:
                for (int i = 0; i < 4; ++i) {
                    const Vec2 quill[] = {{size * 0.2, -size * 0.2},
                                          polar({size * 0.2, -size * 0.2}, -40.0 + 16.0 * i, size * 1.0)};
                    pen_.line(quill, size * 0.1, pen_.palette().dark);
                }
                pen_.ellipse({-size * 0.08, -size * 0.02}, {size * 0.28, size * 0.22}, color);
                return;
            default:
                pen_.ellipse({-size * 0.02, -size * 0.36}, {size * 0.3, size * 0.16}, color);
                return;
        }
    }

    // A cassowary's red wattle hanging from the throat.
    void draw_wattle() {
        const Vec2 throat = lerp(neck_path_[1], neck_path_[2], 0.6) + Vec2{-plan_.neck_width * 0.4, 0.0};
        pen_.ellipse(throat + Vec2{0.0, 0.02}, {plan_.neck_width * 0.35, plan_.neck_width * 0.8},
                     pen_.palette().accent);
    }

    engine::ImagePainter& painter_;
    const BirdPlan& plan_;
    const AnimalLook& look_;
    const AnimalStyle& style_;
    AnimalPose pose_;
    FigurePen pen_;
    Vec2 centre_;
    std::vector<Vec2> neck_path_;
    Vec2 head_;
    double beak_angle_ = 0.0;
    std::array<BirdLeg, 2> legs_;
    bool eyes_closed_ = false;
};

}  // namespace

// The plan is a local that the figure refers to, so it must be declared before the figure and live
// until drawing is done.
void draw_bird(engine::ImagePainter& painter, const AnimalLook& look, const AnimalStyle& style,
               AnimalPose pose) {
    const BirdPlan adult = bird_plan(look.body);
    const BirdPlan plan = style.cub ? chick_plan(adult) : adult;
    Bird figure(painter, plan, look, style, pose);
    // The footing is measured in figure units and decides the placement, so the layout must be
    // finished before this frame exists and drawing must come after it.
    LocalFrame placed(painter, figure_placement(pose, figure.footing()));
    figure.draw();
}

}  // namespace zoo
