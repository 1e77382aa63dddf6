/*
 * Draws four-legged animals from a QuadrupedPlan of proportions. pose_skeleton first turns plan
 * and pose into a Skeleton of joints, and a Quadruped object then paints limbs, torso, neck, head
 * and tail around those joints through its FigurePen. The animal faces -x, y grows downwards and
 * the ground is y = 0, so heights are negative. Nothing is erased, so the order of drawing decides
 * what hides what, and it changes with the side the viewer sees. draw_quadruped builds the figure,
 * places it by its footing and only then draws.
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

constexpr Vec2 kFarSide{0.035, -0.018};  // where the far legs stand from the near ones
constexpr double kRestingBelly = 0.03;   // height of a lying body's underside
constexpr double kPalmateSize = 1.4;     // deer this large (moose) carry broad, flat antlers

// One leg as three joints. `front` and `far` choose its thickness, coat and shade when it is
// drawn.
struct Leg {
    Vec2 hip;
    Vec2 knee;
    Vec2 foot;
    bool front = true;
    bool far = false;
};

// Where the parts of the body are in one pose, in figure units.
struct Skeleton {
    double front = 0.0;  // x of the chest
    double rear = 0.0;   // x of the rump
    double chest_bottom = 0.0;
    double rump_bottom = 0.0;
    double standing_back = 0.0;  // the body's top line when standing
    Vec2 neck_base;
    Vec2 neck_end;
    Vec2 head;
    double head_tilt = 0.0;  // degrees the muzzle points below the horizontal
    Vec2 tail_root;
    double tail_swing = 0.0;
    // The order is far front, far hind, near front, near hind. The drawing order and the footing
    // pick legs by these indices, so each function that builds legs has to keep it.
    std::array<Leg, 4> legs;  // far ones first
    bool eyes_closed = false;
};

// The neck angle that brings the head down to the grass.
double grazing_neck_angle(const QuadrupedPlan& plan, Vec2 neck_base) {
    const double reach = plan.neck_length + plan.head_length * 0.2;
    // Without a neck or head to swing there is no angle to solve for, and the division below would
    // be by zero.
    if (reach <= 0.0) return plan.neck_angle;
    // How far the head has to come down for its centre to hang 0.45 of its depth above the ground.
    // With the neck base at -0.5 and a head depth of 0.1, the drop is 0.455.
    const double drop = -plan.head_depth * 0.45 - neck_base.y;
    // The drop is the side opposite the neck angle. A drop of 0.455 over a reach of 0.5 gives
    // about 65 degrees, negated because positive angles raise the neck. The clamp keeps asin in
    // its range when the grass is out of reach; the neck then stops at about -76 degrees.
    return std::max(-degrees_of(std::asin(std::clamp(drop / reach, -1.0, 0.97))), -80.0);
}

// Builds straight legs with the feet on the ground. `stride` moves the feet along x and is 0 for a
// standing animal.
std::array<Leg, 4> standing_legs(const QuadrupedPlan& plan, Vec2 front_hip, Vec2 hind_hip, double stride) {
    // Hind knees are pushed backwards by this much, giving the hind leg its bend, while front
    // knees stay nearly in line.
    const double hock = 0.09 * plan.hind_height;
    const auto leg = [&](Vec2 hip, double foot_x, bool front, bool far) {
        // Hip and foot both take the far offset, so a far leg is the near one moved back and up,
        // and its foot stands at y = -0.018.
        const Vec2 offset = far ? kFarSide : Vec2{};
        const Vec2 top = hip + offset;
        const Vec2 foot{foot_x + offset.x, offset.y};
        const Vec2 knee =
            front ? lerp(top, foot, 0.55) + Vec2{-0.005, 0.0} : lerp(top, foot, 0.55) + Vec2{hock, 0.0};
        return Leg{top, knee, foot, front, far};
    };
    // The far front and near hind feet move by +stride while the other two move by -stride, so
    // diagonal pairs swing together. Flipping the sign in the next frame swaps the pairs.
    return {leg(front_hip, front_hip.x - 0.005 + stride, true, true),
            leg(hind_hip, hind_hip.x + 0.01 - stride, false, true),
            leg(front_hip, front_hip.x - 0.005 - stride, true, false),
            leg(hind_hip, hind_hip.x + 0.01 + stride, false, false)};
}

// Tucks the legs under a lying body. Knees and feet get fixed heights close to the ground,
// whatever the length of the legs.
std::array<Leg, 4> folded_legs(const QuadrupedPlan& plan, Vec2 front_hip, Vec2 hind_hip) {
    const bool paws = plan.feet == FootShape::PAW;
    const auto leg = [&](Vec2 hip, bool front, bool far) {
        const Vec2 offset = far ? kFarSide * 0.6 : Vec2{};
        const Vec2 top = hip + offset;
        // Negative is forwards. Pawed animals stretch the forelegs out in front, others fold them
        // back under the chest, and hind feet come forwards under the belly.
        const double reach = front ? (paws ? -0.13 : 0.05) : -0.07;
        const Vec2 knee{top.x - 0.025, -0.035 + offset.y};
        return Leg{top, knee, Vec2{top.x + reach, -0.018 + offset.y}, front, far};
    };
    return {leg(front_hip, true, true), leg(hind_hip, false, true), leg(front_hip, true, false),
            leg(hind_hip, false, false)};
}

// Legs of a dead animal, held straight with the knee halfway. Front feet point forwards of
// straight down and hind feet backwards; far legs turn 8 degrees more so that they show beside the
// near ones.
std::array<Leg, 4> stiff_legs(Vec2 front_hip, Vec2 hind_hip) {
    const auto leg = [&](Vec2 hip, double angle, bool front, bool far) {
        const Vec2 top = far ? hip + kFarSide : hip;
        // Hips lie above the ground at negative y, so negating gives the leg's full length. A hip
        // at -0.5 with an angle of 112 puts the foot about 0.19 forwards and at y = -0.036.
        const double length = -hip.y;
        const Vec2 foot = polar(top, angle + (far ? 8.0 : 0.0), length);
        return Leg{top, lerp(top, foot, 0.5), foot, front, far};
    };
    return {leg(front_hip, 100.0, true, true), leg(hind_hip, 76.0, false, true),
            leg(front_hip, 112.0, true, false), leg(hind_hip, 66.0, false, false)};
}

// Computes the joints for a pose. Trunk heights come first because the neck, tail and hips hang
// from them; then the action adjusts the neck and head angles, and the legs are built last from
// the hips.
Skeleton pose_skeleton(const QuadrupedPlan& plan, AnimalPose pose) {
    const bool resting = pose.action == AnimalAction::RESTING;
    const double sign = pose.frame == 0 ? 1.0 : -1.0;
    Skeleton s;
    s.front = plan.body_x - plan.length / 2.0;
    s.rear = plan.body_x + plan.length / 2.0;
    // Lying lowers both undersides to the same height. Everything measured from them comes down
    // too, without any change to the body's depths.
    s.chest_bottom = resting ? -kRestingBelly : -plan.front_height;
    s.rump_bottom = resting ? -kRestingBelly : -plan.hind_height;
    // Uses the leg heights even when resting, so the footing's back line does not depend on the
    // pose. The lower value is the higher point, hence min.
    s.standing_back = std::min(-plan.front_height - plan.chest_depth, -plan.hind_height - plan.rump_depth);
    s.neck_base = {s.front + 0.1 * plan.length, s.chest_bottom - 0.72 * plan.chest_depth};

    double neck = plan.neck_angle;
    s.head_tilt = plan.head_tilt;
    switch (pose.action) {
        case AnimalAction::STANDING:
            neck += 5.0 * pose.frame;
            s.head_tilt -= 6.0 * pose.frame;
            s.tail_swing = 0.03 * pose.frame;
            break;
        case AnimalAction::WALKING:
            neck -= 3.0 * pose.frame;
            s.tail_swing = 0.015 * sign;
            break;
        case AnimalAction::EATING:
            // Replaces the plan's angle instead of adding to it, as the neck has to reach the
            // ground whatever its usual carriage. neck_base has to be set by now. Frame 1 lifts
            // the neck 6 degrees, as if between bites.
            neck = grazing_neck_angle(plan, s.neck_base) + 6.0 * pose.frame;
            s.head_tilt = 62.0 - 8.0 * pose.frame;
            break;
        case AnimalAction::RESTING:
            // In frame 1 the neck sinks by 20 degrees instead of 6, the head droops further and
            // the eyes close.
            neck -= 6.0 + 14.0 * pose.frame;
            s.head_tilt += 10.0 * pose.frame;
            s.eyes_closed = pose.frame == 1;
            break;
        case AnimalAction::SWIMMING:
            neck += 12.0;
            s.head_tilt *= 0.5;
            s.tail_swing = 0.02 * sign;
            break;
        case AnimalAction::DEAD:
            neck = -4.0;
            s.head_tilt = 0.0;
            s.eyes_closed = true;
            break;
    }
    // An angle of 180 points forwards. Adding the neck angle raises the neck, and subtracting the
    // tilt in the next line lowers the muzzle.
    s.neck_end = polar(s.neck_base, 180.0 + neck, plan.neck_length);
    s.head = polar(s.neck_end, 180.0 - s.head_tilt, plan.head_length * 0.18);
    s.tail_root = {s.rear - 0.015, s.rump_bottom - 0.78 * plan.rump_depth};

    const Vec2 front_hip{s.front + 0.2 * plan.length, s.chest_bottom - 0.28 * plan.chest_depth};
    const Vec2 hind_hip{s.rear - 0.22 * plan.length, s.rump_bottom - 0.32 * plan.rump_depth};
    const bool striding = pose.action == AnimalAction::WALKING || pose.action == AnimalAction::SWIMMING;
    if (resting)
        s.legs = folded_legs(plan, front_hip, hind_hip);
    else if (pose.action == AnimalAction::DEAD)
        s.legs = stiff_legs(front_hip, hind_hip);
    else
        s.legs = standing_legs(plan, front_hip, hind_hip, striding ? 0.2 * plan.front_height * sign : 0.0);
    return s;
}

// Lists control points once around the body: up the chest, along the back, down the rump and back
// under the belly. The smoothing joins neighbours in this order, so a new point has to go in at
// its place on the loop.
std::vector<Vec2> torso_outline(const QuadrupedPlan& plan, const Skeleton& s) {
    const double length = plan.length;
    const double middle = (s.front + s.rear) / 2.0;
    const double front_top = s.chest_bottom - plan.chest_depth;
    const double rear_top = s.rump_bottom - plan.rump_depth;
    std::vector<Vec2> control{{s.front, s.chest_bottom - 0.5 * plan.chest_depth},
                              {s.front + 0.2 * length, front_top - plan.shoulder_hump}};
    // A hump needs two points so that it rises gently from the shoulder: the first carries 0.8 of
    // its height and the second, a little further back, all of it.
    if (plan.back_hump > 0.0) {
        control.push_back(
            {middle - 0.1 * length, std::lerp(front_top, rear_top, 0.35) - plan.back_hump * 0.8});
        control.push_back({middle + 0.06 * length, std::lerp(front_top, rear_top, 0.55) - plan.back_hump});
    } else {
        // Without a hump the back sags by 0.04 of the chest depth, since adding to y moves a point
        // down.
        control.push_back({middle, std::lerp(front_top, rear_top, 0.5) + 0.04 * plan.chest_depth});
    }
    const Vec2 rear_and_belly[] = {
        {s.rear - 0.17 * length, rear_top},
        {s.rear, s.rump_bottom - 0.45 * plan.rump_depth},
        {s.rear - 0.14 * length, s.rump_bottom},
        {middle, std::lerp(s.chest_bottom, s.rump_bottom, 0.5) - 0.05 * plan.chest_depth},
        {s.front + 0.16 * length, s.chest_bottom}};
    for (const Vec2 point : rear_and_belly) control.push_back(point);
    return smooth_closed(control);
}

// The frame of the head: its centre at the origin, the muzzle towards -x.
Affine head_frame(const Skeleton& s) {
    // Rotating by the negative tilt swings the -x side downwards. The rotation applies first,
    // about the head's own centre, and the move to its place follows.
    return Affine::translation(s.head) * Affine::rotation(radians(-s.head_tilt));
}

// Paints one animal in one pose. The joints are computed once on construction and then only read,
// so footing and draw agree with each other. It draws in the painter's current frame, which the
// caller has to set before draw.
class Quadruped {
  public:
    Quadruped(engine::ImagePainter& painter, const QuadrupedPlan& plan, const AnimalLook& look,
              const AnimalStyle& style, AnimalPose pose)
        : painter_(painter),
          plan_(plan),
          look_(look),
          style_(style),
          pose_(pose),
          s_(pose_skeleton(plan, pose)),
          pen_(painter, style.palette, look.pattern) {
        // The pen's lines are set from the finished skeleton and have to be in place before any
        // coat is drawn. The jaw line is measured in the head's own frame, the others in the
        // body's.
        pen_.lines.back = s_.chest_bottom - plan.chest_depth - plan.shoulder_hump;
        pen_.lines.belly = std::lerp(s_.chest_bottom, s_.rump_bottom, 0.5) - 0.24 * plan.chest_depth;
        pen_.lines.knee = -0.42 * std::min(plan.front_height, plan.hind_height);
        pen_.lines.jaw = plan.head_depth * 0.12;
        pen_.lines.band_from = s_.front + 0.14 * plan.length;
        pen_.lines.band_to = s_.front + 0.36 * plan.length;
        pen_.lines.scale = plan.chest_depth;
    }

    // Far legs come first from either side. Facing the viewer, the tail goes behind the torso and
    // the head ends up on top. Facing away, neck and head go behind the torso and the tail is
    // painted last.
    void draw() {
        const bool towards = pose_.facing == AnimalFacing::TOWARDS;
        for (int i = 0; i < 2; ++i) draw_leg(s_.legs[i]);
        if (towards) {
            draw_tail();
            draw_torso();
            draw_leg(s_.legs[3]);
            draw_leg(s_.legs[2]);
            draw_neck();
            draw_head();
        } else {
            draw_neck();
            draw_head();
            draw_torso();
            draw_leg(s_.legs[2]);
            draw_leg(s_.legs[3]);
            draw_tail();
        }
    }

    FigureFooting footing() const {
        const bool lying = pose_.action == AnimalAction::RESTING || pose_.action == AnimalAction::DEAD;
        // A lying body rests on its trunk, so its chest and rump mark its extent. Otherwise the
        // near front and near hind feet do, and they move with the stride.
        return {s_.standing_back, lying ? s_.front : s_.legs[2].foot.x, lying ? s_.rear : s_.legs[3].foot.x};
    }

  private:
    bool male_has(MaleFeature feature) const {
        return style_.shows_male_feature() && look_.male_feature == feature;
    }
    // Whether a mane of `style` grows: the plan's kind, with the mane pattern or on a grown male.
    bool maned(ManeStyle style) const {
        const bool mane = look_.pattern == AnimalPattern::MANE || male_has(MaleFeature::MANE);
        return plan_.mane == style && (mane || plan_.always_maned);
    }
    bool towards() const { return pose_.facing == AnimalFacing::TOWARDS; }

    void draw_leg(const Leg& leg) {
        const Coat coat = leg.far ? Coat::FAR_LEG : Coat::LEG;
        const double width = plan_.leg_width * (leg.front ? 1.0 : 1.1);
        const double foot_width = width * plan_.leg_taper;
        const Vec2 path[] = {leg.hip, leg.knee, leg.foot};
        pen_.coat(tapered_stroke(path, width, foot_width), coat);
        // Adds a thigh over the upper part of the hind leg, 0.3 of the way from hip to knee.
        // Pillar legs stay straight columns.
        if (!leg.front && plan_.feet != FootShape::PILLAR)
            pen_.coat_ellipse(lerp(leg.hip, leg.knee, 0.3), {width * 0.75, width * 0.9}, coat);
        const Color dark = leg.far ? darken(pen_.palette().dark, 0.2) : pen_.palette().dark;
        switch (plan_.feet) {
            case FootShape::HOOF:
                pen_.ellipse(leg.foot + Vec2{0.0, -foot_width * 0.2}, {foot_width * 0.55, foot_width * 0.45},
                             dark);
                break;
            case FootShape::PAW:
                pen_.coat_ellipse(leg.foot + Vec2{-foot_width * 0.2, -foot_width * 0.3},
                                  {foot_width * 0.68, foot_width * 0.42}, coat);
                break;
            case FootShape::PILLAR:
                // Three toenails at -0.38, -0.1 and 0.18 foot widths from the foot's centre, moved
                // forwards as a group so that they sit at the front.
                for (int toe = -1; toe <= 1; ++toe)
                    pen_.ellipse(
                        leg.foot + Vec2{toe * foot_width * 0.28 - foot_width * 0.1, -foot_width * 0.18},
                        {foot_width * 0.12, foot_width * 0.1}, lighten(pen_.palette().secondary, 0.35));
                break;
        }
    }

    void draw_torso() {
        pen_.coat(torso_outline(plan_, s_), Coat::BODY);
        // A resting pawed animal shows its folded hind leg as a rounded haunch on the flank.
        if (plan_.feet == FootShape::PAW && pose_.action == AnimalAction::RESTING) {
            const Vec2 haunch{s_.rear - 0.2 * plan_.length, s_.rump_bottom - 0.42 * plan_.rump_depth};
            pen_.coat_ellipse(haunch, {plan_.rump_depth * 0.5, plan_.rump_depth * 0.42}, Coat::BODY);
        }
        // The cape lies over the finished coat, so it has to follow the body. It reaches back from
        // the shoulder and hides the coat's markings there.
        if (maned(ManeStyle::CAPE)) {
            const Vec2 shoulder{s_.front + 0.2 * plan_.length, s_.chest_bottom - 0.7 * plan_.chest_depth};
            pen_.ellipse(shoulder, {plan_.length * 0.3, plan_.chest_depth * 0.62},
                         hair_color(pen_.palette()));
        }
    }

    void draw_neck() {
        const Vec2 base = s_.neck_base;
        const Vec2 end = s_.neck_end;
        if (plan_.neck_length > 0.0)
            pen_.coat(tapered_limb(base, plan_.neck_width / 2.0, end, plan_.neck_width * 0.4), Coat::BODY);
        if (maned(ManeStyle::CREST)) {
            // The crest follows the neck's own direction. Adding 90 degrees turns from it to the
            // upper side: a neck rising forwards at 225 gives 315, which is back and up. This
            // holds at any neck angle, so the mane stays attached while grazing.
            const double along = degrees_of(std::atan2(end.y - base.y, end.x - base.x));
            const double side = plan_.neck_width * 0.42;
            const Vec2 crest[] = {polar(base, along + 90.0, side) + Vec2{0.02, -0.01},
                                  polar(lerp(base, end, 0.5), along + 90.0, side * 0.85),
                                  polar(end, along + 90.0, side * 0.7)};
            pen_.line(smooth_open(crest), plan_.neck_width * 0.32, hair_color(pen_.palette()));
        }
    }

    void draw_head() {
        // Everything drawn until this object goes out of scope uses the head's frame, so the
        // helpers below measure from the head's centre and need no tilt of their own.
        LocalFrame frame(painter_, head_frame(s_));
        const double hl = plan_.head_length;
        const double hd = plan_.head_depth;
        if (maned(ManeStyle::RUFF))
            pen_.ellipse({hl * 0.12, hd * 0.05}, {hl * 0.72, hd * 0.88}, hair_color(pen_.palette()));
        // The far ear goes behind the head and the near one in front. The muzzle follows the view:
        // facing away it is painted before the head, which covers its root, and facing the viewer
        // it lies on top.
        draw_ear(true);
        if (!towards()) draw_muzzle(0.55);
        pen_.coat_ellipse({}, {hl / 2.0, hd / 2.0}, Coat::HEAD);
        draw_ear(false);
        if (towards()) draw_muzzle(0.85);
        draw_gear();
        if (towards()) draw_face();
        if (male_has(MaleFeature::ANTLERS)) draw_antlers();
        if (look_.pattern == AnimalPattern::CREST || male_has(MaleFeature::CREST)) draw_crest();
    }

    // `reach` shortens the muzzle as it turns towards or away from the viewer.
    void draw_muzzle(double reach) {
        const double hl = plan_.head_length;
        const double hd = plan_.head_depth;
        const double length = plan_.muzzle_length * reach;
        // A trunk takes the place of the muzzle and ignores `reach`. This test has to precede the
        // length check, so a plan with a trunk needs no muzzle length.
        if (plan_.gear == HeadGear::TRUNK) {
            draw_trunk();
            return;
        }
        if (length <= 0.0) return;
        const Vec2 root{-hl * 0.28, hd * 0.1};
        const Vec2 tip = root + Vec2{-length, hd * 0.12};
        const Coat coat = plan_.gear == HeadGear::FACE ? Coat::ACCENT : Coat::MUZZLE;
        pen_.coat(tapered_limb(root, plan_.muzzle_depth / 2.0, tip, plan_.muzzle_depth * 0.4), coat);
        // From behind, the nose tip is out of sight, so neither the snout disc nor the dark nose
        // is drawn.
        if (!towards()) return;
        if (plan_.gear == HeadGear::SNOUT) {
            const Color disc = mix(pen_.palette().secondary, pen_.palette().dark, 0.3);
            pen_.ellipse(tip + Vec2{-plan_.muzzle_depth * 0.25, 0.0},
                         {plan_.muzzle_depth * 0.18, plan_.muzzle_depth * 0.4}, disc);
            return;
        }
        pen_.ellipse(tip + Vec2{-plan_.muzzle_depth * 0.2, -plan_.muzzle_depth * 0.15},
                     {plan_.muzzle_depth * 0.24, plan_.muzzle_depth * 0.18}, pen_.palette().dark);
    }

    void draw_trunk() {
        const double hl = plan_.head_length;
        const double hd = plan_.head_depth;
        // Only frame 1 of standing sways. The lower bend moves by 0.02 and the tip by twice that,
        // while the root stays on the face.
        const double sway = pose_.action == AnimalAction::STANDING ? -0.02 * pose_.frame : 0.0;
        const Vec2 path[] = {{-hl * 0.32, -hd * 0.05},
                             {-hl * 0.5, hd * 0.3},
                             {-hl * 0.52 + sway, hd * 0.75},
                             {-hl * 0.42 + sway * 2.0, hd * 1.1}};
        pen_.coat(tapered_stroke(smooth_open(path), plan_.muzzle_depth * 1.1, plan_.muzzle_depth * 0.55),
                  Coat::HEAD);
        const bool big = male_has(MaleFeature::TUSKS);
        // Scales the tusk's length, curve and thickness together. The tip lies at 0.8 of the head
        // length for a grown male's tusks and at 0.575 otherwise; the thickness at the root is
        // 0.04 against about 0.027.
        const double tusk = big ? 1.0 : 0.55;
        const Vec2 tusk_path[] = {{-hl * 0.3, hd * 0.3},
                                  {-hl * (0.3 + 0.3 * tusk), hd * (0.3 + 0.22 * tusk)},
                                  {-hl * (0.3 + 0.5 * tusk), hd * (0.3 + 0.05 * tusk)}};
        pen_.fill(tapered_stroke(smooth_open(tusk_path), 0.03 * tusk + 0.01, 0.012), pen_.palette().accent);
    }

    void draw_ear(bool far) {
        const double hl = plan_.head_length;
        const double hd = plan_.head_depth;
        const double size = plan_.ear_size;
        // All ear shapes hang from this point high on the back of the head. The far ear's is moved
        // back and slightly up, so it shows behind the near one.
        const Vec2 base = Vec2{hl * 0.2, -hd * 0.36} + (far ? Vec2{hl * 0.14, -0.004} : Vec2{});
        const Coat coat = pen_.piebald() ? Coat::ACCENT : Coat::HEAD;
        const Color inner = mix(pen_.palette().secondary, Color::hex(0xd89a9a), 0.25);
        switch (plan_.ears) {
            case EarShape::NONE:
                return;
            case EarShape::ROUND:
                pen_.coat_ellipse(base + Vec2{0.0, -size * 0.25}, {size * 0.5, size * 0.5}, coat);
                // The inner ear is drawn only on the near ear of an animal facing the viewer; the
                // other shapes with an inner ear follow the same rule.
                if (towards() && !far)
                    pen_.ellipse(base + Vec2{-size * 0.05, -size * 0.22}, {size * 0.26, size * 0.26}, inner);
                return;
            case EarShape::POINTED: {
                const double w = size * 0.7;
                const std::vector<Vec2> ear{base + Vec2{-w / 2.0, 0.01}, base + Vec2{w * 0.35, -size * 1.05},
                                            base + Vec2{w / 2.0, 0.01}};
                pen_.coat(ear, coat);
                if (towards() && !far)
                    pen_.fill(scaled_about(ear, base + Vec2{0.0, -size * 0.25}, {0.45, 0.55}), inner);
                return;
            }
            case EarShape::LONG: {
                const std::vector<Vec2> ear = rotated(
                    engine::ellipse_points(base + Vec2{size * 0.45, -size * 0.2}, {size * 0.55, size * 0.22}),
                    base, -28.0);
                pen_.coat(ear, coat);
                if (towards() && !far)
                    pen_.fill(scaled_about(ear, base + Vec2{size * 0.4, -size * 0.4}, {0.6, 0.45}), inner);
                return;
            }
            case EarShape::DROOPING:
                pen_.coat(rotated(engine::ellipse_points(base + Vec2{size * 0.5, size * 0.05},
                                                         {size * 0.6, size * 0.24}),
                                  base, 20.0),
                          coat);
                return;
            case EarShape::FLAP: {
                // A flap ear covers the side of the head, so one is enough, drawn on the near side
                // after the head.
                if (far) return;
                const Vec2 centre = towards() ? Vec2{hl * 0.28, hd * 0.05} : Vec2{hl * 0.18, hd * 0.0};
                const std::vector<Vec2> ear{
                    centre + Vec2{-size * 0.3, -size * 0.6}, centre + Vec2{size * 0.45, -size * 0.55},
                    centre + Vec2{size * 0.55, size * 0.2}, centre + Vec2{size * 0.15, size * 0.75},
                    centre + Vec2{-size * 0.25, size * 0.35}};
                pen_.coat(smooth_closed(ear), Coat::SECONDARY);
                return;
            }
        }
    }

    void draw_gear() {
        const double hl = plan_.head_length;
        const double hd = plan_.head_depth;
        const Color horn = horn_color(pen_.palette());
        switch (plan_.gear) {
            case HeadGear::RHINO_HORNS: {
                // This is the muzzle tip worked out again, with the same 0.85 and 0.55 that
                // draw_head passes to draw_muzzle. If either pair or the muzzle's root changes,
                // the horns come off the nose unless both are changed.
                const Vec2 tip{-hl * 0.28 - plan_.muzzle_length * (towards() ? 0.85 : 0.55), hd * 0.22};
                const Vec2 front_base = tip + Vec2{plan_.muzzle_depth * 0.35, -plan_.muzzle_depth * 0.4};
                pen_.fill(std::vector<Vec2>{front_base + Vec2{-0.03, 0.0}, front_base + Vec2{-0.012, -0.1},
                                            front_base + Vec2{0.035, 0.0}},
                          horn);
                const Vec2 back_base = front_base + Vec2{0.06, -0.01};
                pen_.fill(std::vector<Vec2>{back_base + Vec2{-0.018, 0.0}, back_base + Vec2{-0.002, -0.045},
                                            back_base + Vec2{0.02, 0.0}},
                          horn);
                return;
            }
            case HeadGear::OSSICONES:
                for (const double x : {hl * 0.05, hl * 0.22}) {
                    const Vec2 base{x, -hd * 0.4};
                    const Vec2 top = base + Vec2{0.008, -0.045};
                    const Vec2 stalk[] = {base, top};
                    pen_.line(stalk, 0.016, darken(pen_.palette().primary, 0.25));
                    pen_.ellipse(top, {0.012, 0.012}, pen_.palette().dark);
                }
                return;
            case HeadGear::ANTELOPE_HORNS: {
                // Grown males with the horn feature get horns of 0.2, others 0.13. The curve's
                // points are fractions of this length, so both keep the same shape.
                const double length = male_has(MaleFeature::HORNS) ? 0.2 : 0.13;
                for (const double x : {hl * 0.22, hl * 0.02}) {
                    const Vec2 base{x, -hd * 0.38};
                    const Vec2 path[] = {base, base + Vec2{length * 0.25, -length * 0.55},
                                         base + Vec2{length * 0.6, -length}};
                    pen_.fill(tapered_stroke(smooth_open(path), 0.02, 0.008),
                              x > 0.02 ? darken(horn, 0.15) : horn);
                }
                return;
            }
            case HeadGear::BOVINE_HORNS: {
                // Males with the horn feature get one large curled horn instead of the short pair.
                if (male_has(MaleFeature::HORNS)) {
                    draw_curled_horn();
                    return;
                }
                for (const double x : {hl * 0.22, hl * 0.0}) {
                    const Vec2 base{x, -hd * 0.4};
                    const Vec2 path[] = {base, base + Vec2{-0.03, -0.025}, base + Vec2{-0.035, -0.06}};
                    pen_.fill(tapered_stroke(smooth_open(path), 0.024, 0.01),
                              x > 0.0 ? darken(horn, 0.15) : horn);
                }
                return;
            }
            case HeadGear::FACE: {
                const Vec2 centre{-hl * 0.16, hd * 0.04};
                // The bare patch is wide when the face is turned to the viewer and narrows to a
                // strip at the edge when it is turned away.
                pen_.ellipse(centre, {hl * (towards() ? 0.3 : 0.18), hd * 0.34}, pen_.palette().accent);
                return;
            }
            case HeadGear::SNOUT:
                if (male_has(MaleFeature::TUSKS)) draw_pig_tusks();
                return;
            case HeadGear::NONE:
            case HeadGear::TRUNK:
                return;
        }
    }

    // A ram's heavy horn, curling round behind the eye.
    void draw_curled_horn() {
        const double hl = plan_.head_length;
        const double hd = plan_.head_depth;
        const Vec2 centre{hl * 0.2, -hd * 0.02};
        std::vector<Vec2> spiral;
        // Eleven points turn 320 degrees while the radius shrinks from 0.62 to 0.32 of the head
        // depth, so the spiral winds inwards and does not close on itself. Halfway round, the
        // angle is 10 and the radius 0.47.
        for (int i = 0; i <= 10; ++i) {
            const double t = i / 10.0;
            spiral.push_back(polar(centre, -150.0 + 320.0 * t, hd * (0.62 - 0.3 * t)));
        }
        pen_.fill(tapered_stroke(spiral, hd * 0.32, hd * 0.12), horn_color(pen_.palette()));
    }

    void draw_pig_tusks() {
        const double hl = plan_.head_length;
        const double hd = plan_.head_depth;
        const Vec2 base{-hl * 0.42, hd * 0.05};
        const Vec2 path[] = {base, base + Vec2{0.0, -0.05}, base + Vec2{0.04, -0.08}};
        pen_.fill(tapered_stroke(smooth_open(path), 0.016, 0.007), horn_color(pen_.palette()));
    }

    void draw_antlers() {
        const double hd = plan_.head_depth;
        // The offsets below are written for a head 0.13 long and grow with it: at 0.26 the beam's
        // top moves from 0.2 to 0.4 above the base. The line widths do not scale.
        const double scale = plan_.head_length / 0.13;
        const bool palmate = look_.size >= kPalmateSize;
        const Color antler = horn_color(pen_.palette());
        for (const double x : {plan_.head_length * 0.25, plan_.head_length * 0.05}) {
            const Color color = x > 0.1 ? darken(antler, 0.15) : antler;
            const Vec2 base{x, -hd * 0.42};
            // A flat palm replaces the branching beam and tines. The limit itself counts as
            // palmate.
            if (palmate) {
                const std::vector<Vec2> palm{base,
                                             base + Vec2{-0.03, -0.04} * scale,
                                             base + Vec2{-0.05, -0.1} * scale,
                                             base + Vec2{0.02, -0.12} * scale,
                                             base + Vec2{0.09, -0.09} * scale,
                                             base + Vec2{0.06, -0.03} * scale};
                pen_.fill(smooth_closed(palm), color);
                continue;
            }
            const Vec2 beam[] = {base, base + Vec2{0.01, -0.07} * scale, base + Vec2{0.05, -0.14} * scale,
                                 base + Vec2{0.03, -0.2} * scale};
            // The main beam comes first, and the three tines then branch off close to its curve at
            // rising heights.
            pen_.line(smooth_open(beam), 0.014, color);
            const Vec2 brow[] = {base + Vec2{0.004, -0.03} * scale, base + Vec2{-0.04, -0.06} * scale};
            const Vec2 middle[] = {base + Vec2{0.03, -0.11} * scale, base + Vec2{-0.01, -0.15} * scale};
            const Vec2 top[] = {base + Vec2{0.05, -0.15} * scale, base + Vec2{0.08, -0.19} * scale};
            pen_.line(brow, 0.011, color);
            pen_.line(middle, 0.011, color);
            pen_.line(top, 0.011, color);
        }
    }

    void draw_crest() {
        const double hl = plan_.head_length;
        const double hd = plan_.head_depth;
        const Vec2 base{hl * 0.05, -hd * 0.42};
        const std::vector<Vec2> tuft{base + Vec2{-0.02, 0.01}, base + Vec2{0.0, -0.05},
                                     base + Vec2{0.03, -0.035}, base + Vec2{0.035, 0.01}};
        pen_.fill(smooth_closed(tuft), pen_.palette().accent);
    }

    void draw_face() {
        const double hl = plan_.head_length;
        const double hd = plan_.head_depth;
        const double eye = plan_.eye_size;
        const Vec2 near_eye{-hl * 0.2, -hd * 0.1};
        const Vec2 far_eye{hl * 0.1, -hd * 0.14};
        const bool piebald = pen_.piebald();
        if (look_.pattern == AnimalPattern::MASK || piebald) {
            const Color mask = pen_.palette().accent;
            // Patches go under the eyes, so they have to be painted before them. They are a little
            // larger than the eye, which leaves a rim of the accent colour.
            for (const Vec2 at : {near_eye, far_eye})
                pen_.ellipse(at + Vec2{0.0, 0.004}, {eye * 1.25, eye * 1.15}, mask);
            // The mask pattern adds a stripe running from the near eye down along the muzzle; a
            // piebald animal has the patches only.
            if (!piebald) {
                const Vec2 stripe[] = {near_eye, near_eye + Vec2{-plan_.muzzle_length * 0.6, hd * 0.3}};
                pen_.line(stripe, eye * 1.2, mask);
            }
        }
        pen_.eye(near_eye, eye, s_.eyes_closed);
        pen_.eye(far_eye, eye * 0.9, s_.eyes_closed);
    }

    // A tail's points, laid along the ground under a lying body.
    std::vector<Vec2> grounded(std::span<const Vec2> path) const {
        std::vector<Vec2> points(path.begin(), path.end());
        if (pose_.action != AnimalAction::RESTING) return points;
        // y grows downwards, so min lifts any point that would sink below the ground: a tail tip
        // at 0.1 is brought to -0.015, while higher points stay where they are.
        for (Vec2& point : points) point.y = std::min(point.y, -0.015);
        return points;
    }

    void draw_tail() {
        const double length = plan_.tail_length;
        const Vec2 root = s_.tail_root;
        const double swing = s_.tail_swing;
        const Color hair = hair_color(pen_.palette());
        // Most tail points are fractions of the tail length from the root. The swing is added once
        // in the middle and twice at the end where a tail hangs, so the tip moves furthest and the
        // root stays on the body.
        switch (plan_.tail) {
            case TailShape::NONE:
                return;
            case TailShape::STUB:
                pen_.coat_ellipse(root + Vec2{length * 0.3, -length * 0.1}, {length * 0.45, length * 0.35},
                                  Coat::TAIL);
                return;
            case TailShape::CURLY: {
                std::vector<Vec2> curl;
                // Nine points 40 degrees apart make a loop of 320 degrees, left open so that it
                // reads as a curl and not a ring.
                for (int i = 0; i <= 8; ++i)
                    curl.push_back(polar(root + Vec2{length * 0.5, 0.0}, 180.0 + 40.0 * i, length * 0.4));
                pen_.line(curl, 0.014, darken(pen_.palette().primary, 0.1));
                return;
            }
            case TailShape::THIN:
            case TailShape::TUFTED: {
                const bool hanging = plan_.tail == TailShape::TUFTED;
                const std::vector<Vec2> path =
                    hanging ? std::vector<Vec2>{root, root + Vec2{0.03 + swing, length * 0.45},
                                                root + Vec2{0.035 + swing * 2.0, length}}
                            : std::vector<Vec2>{root, root + Vec2{length * 0.2, length * 0.15},
                                                root + Vec2{length * 0.3 + swing, length * 0.45},
                                                root + Vec2{length * 0.22 + swing * 2.0, length * 0.72}};
                const std::vector<Vec2> curve = smooth_open(grounded(path));
                pen_.tail(curve, 0.024, 0.018);
                // The tuft takes the end of the finished curve, after any lift off the ground, so
                // it stays on the tip when the animal lies down.
                if (hanging) pen_.ellipse(curve.back(), {0.018, 0.028}, hair);
                return;
            }
            case TailShape::BUSHY: {
                const Vec2 path[] = {root, root + Vec2{length * 0.3, length * 0.2},
                                     root + Vec2{length * 0.55 + swing, length * 0.5},
                                     root + Vec2{length * 0.62 + swing * 2.0, length * 0.8}};
                const std::vector<Vec2> curve = smooth_open(grounded(path));
                // The tail widens from 0.8 to 1.5 leg widths, so its bulk follows the animal's
                // build.
                pen_.tail(curve, plan_.leg_width * 0.8, plan_.leg_width * 1.5);
                if (look_.pattern == AnimalPattern::COUNTERSHADE)
                    pen_.ellipse(curve.back(), {plan_.leg_width * 0.6, plan_.leg_width * 0.6},
                                 pen_.palette().secondary);
                return;
            }
            case TailShape::FLOWING: {
                const Vec2 path[] = {root, root + Vec2{0.04, length * 0.2},
                                     root + Vec2{0.05 + swing, length * 0.6},
                                     root + Vec2{0.04 + swing * 2.0, length}};
                // Filled with hair colour instead of the coat, so body markings do not run onto
                // it.
                pen_.fill(tapered_stroke(smooth_open(grounded(path)), 0.035, 0.055), hair);
                return;
            }
            case TailShape::RAISED: {
                const Vec2 path[] = {root, root + Vec2{length * 0.25, -length * 0.12},
                                     root + Vec2{length * 0.38 + swing, -length * 0.45},
                                     root + Vec2{length * 0.25 + swing, -length * 0.75},
                                     root + Vec2{length * 0.05 + swing, -length * 0.8}};
                // This tail rises from its root and cannot reach the ground, so it is not passed
                // through grounded.
                pen_.tail(smooth_open(path), 0.03, 0.034);
                return;
            }
        }
    }

    engine::ImagePainter& painter_;
    // The plan, look and style are borrowed, so they have to outlive this object.
    const QuadrupedPlan& plan_;
    const AnimalLook& look_;
    const AnimalStyle& style_;
    AnimalPose pose_;
    Skeleton s_;
    FigurePen pen_;
};

}  // namespace

void draw_quadruped(engine::ImagePainter& painter, const QuadrupedPlan& plan, const AnimalLook& look,
                    const AnimalStyle& style, AnimalPose pose) {
    // The figure is built before the frame because its footing decides the placement. Building it
    // draws nothing, so the frame still covers all of the painting.
    Quadruped figure(painter, plan, look, style, pose);
    LocalFrame placed(painter, figure_placement(pose, figure.footing()));
    figure.draw();
}

}  // namespace zoo
