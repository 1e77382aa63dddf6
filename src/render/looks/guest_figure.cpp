/*
 * Draws one guest as filled shapes and strokes spread over the layers of a LayeredPainter. The
 * look picks a build, the build's measures and the pose give a skeleton of joints, and a pen then
 * paints the parts over those joints from back to front. The facing decides which side is near,
 * and with it the order of painting, the hair and the face. The feet stand near the origin and y
 * grows downwards, so heights are negative. The shadow is a separate drawing that needs the build
 * alone.
 */
#include "render/looks/guest_figure.h"

#include <algorithm>
#include <array>
#include <vector>

#include "render/looks/palette.h"
#include "render/looks/person_parts.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::Vec2;

enum class Hair { SHORT, LONG, PIGTAILS };
enum class Legwear { TROUSERS, SHORTS, SKIRT };

// The proportions and clothes of a look, in world pixels.
struct GuestBuild {
    double leg;    // hip to sole
    double torso;  // shoulder to hip
    double neck;
    double head;       // radius
    double shoulders;  // half widths
    double hips;
    double limb;  // an arm's or a leg's width
    double seat;  // hip height when sitting
    Hair hair;
    Legwear legwear;
    Color legwear_color;
    Color shoes;
    bool long_sleeves;
};

// Filled by position, so a field moved or added in GuestBuild has to be moved or added in each
// entry too. The index is the look's number.
constexpr std::array<GuestBuild, kGuestLooks> kBuilds{{
    {7.6, 5.9, 0.7, 2.85, 2.8, 2.45, 1.85, 4.8, Hair::SHORT, Legwear::TROUSERS, Color::hex(0x3e5277),
     Color::hex(0x3a2c24), false},
    {7.5, 5.7, 0.7, 2.8, 2.55, 2.5, 1.7, 4.7, Hair::LONG, Legwear::SKIRT, Color::hex(0x4b3f5c),
     Color::hex(0x5a2f2a), true},
    {5.4, 4.4, 0.5, 2.7, 2.2, 2.0, 1.55, 3.6, Hair::SHORT, Legwear::SHORTS, Color::hex(0xb29a6a),
     Color::hex(0xe9e5dc), false},
    {5.6, 4.5, 0.5, 2.75, 2.1, 2.0, 1.5, 3.7, Hair::PIGTAILS, Legwear::TROUSERS, Color::hex(0x55734f),
     Color::hex(0xd8dde6), false},
}};

constexpr Color kCone = Color::hex(0xd49a50);
constexpr Color kScoop = Color::hex(0xf49fbd);

constexpr int layer(GuestLayer part) { return static_cast<int>(part); }

// Where the parts are in one pose. Arms and legs: [0] on the side the guest faces (the left of the
// picture), [1] on the other.
struct Skeleton {
    Vec2 hips;       // the middle of the waist
    Vec2 shoulders;  // the middle of the shoulder line
    Vec2 head;
    std::array<Limb, 2> legs;
    std::array<Limb, 2> arms;
    bool reaching = false;  // the facing side's arm reaches forward (points, or holds the snack)
};

// The way the guest faces on the picture, one pixel along: left and down the screen, or left and up it.
Vec2 forward(GuestFacing facing) { return {-1.0, facing == GuestFacing::TOWARDS ? 0.35 : -0.35}; }

// Builds the body upwards from the hips, so whatever moves them carries shoulders and head along,
// while the feet are set from the ground. Legs come before arms because a sitting guest's hands
// are placed from the knees. Look 0 standing has its hips at -7.6, its shoulders at -13.5 and its
// head's centre near -16.9, which puts the crown just under 20 pixels up.
Skeleton skeleton_of(const GuestBuild& b, GuestPose pose) {
    const bool sitting = pose.action == GuestAction::SITTING;
    // Added to y, so the second standing frame sinks the upper body by 0.3 while the feet stay;
    // the hands also move 0.3 outwards.
    const double breath = pose.action == GuestAction::STANDING && pose.phase == 1 ? 0.3 : 0.0;
    Skeleton s;
    s.hips = {0.0, -(sitting ? b.seat : b.leg) + breath};
    s.shoulders = s.hips + Vec2{0.0, -b.torso};
    s.head = s.shoulders + Vec2{-0.3, -b.neck - b.head * 0.95};
    const Vec2 ahead = forward(pose.facing);
    const double sign = pose.phase == 0 ? 1.0 : -1.0;
    // Look 0 gets 0.95 and look 2 gets 0.675, so a walking foot moves about 1.6 pixels along for
    // the one and 1.15 for the other.
    const double scale = b.leg / 8.0;  // moves are as long as the legs allow

    // Legs: the side faced is nearer the viewer seen from behind, farther seen from the front.
    const double far_lift = -0.35;
    const std::array<double, 2> side_x{-b.hips * 0.45, b.hips * 0.45};
    const std::array<double, 2> side_y{pose.facing == GuestFacing::TOWARDS ? far_lift : 0.0,
                                       pose.facing == GuestFacing::TOWARDS ? 0.0 : far_lift};
    for (std::size_t i = 0; i < 2; ++i) {
        const Vec2 hip = s.hips + Vec2{side_x[i], 0.0};
        Vec2 foot{side_x[i], side_y[i]};
        if (sitting) {
            // The thigh runs forward from the seat and the shin drops almost straight from the
            // knee to the ground. In phase 1 leg 1 swings its foot 0.6 further forward.
            const Vec2 knee = hip + ahead * (3.0 * scale) + Vec2{0.0, side_y[i]};
            const double swing = pose.phase == 1 && i == 1 ? -0.6 : 0.0;
            foot = Vec2{knee.x - 0.2 + swing, side_y[i] - (pose.facing == GuestFacing::AWAY ? 0.5 : 0.0)};
            s.legs[i] = {hip, knee, foot};
            continue;
        }
        if (pose.action == GuestAction::WALKING)
            foot = foot + ahead * (1.7 * scale * sign * (i == 0 ? 1 : -1));
        s.legs[i] = bent(hip, foot, {-0.25 * scale, 0.0});
    }

    // Arms swing against the legs; the faced side's arm may reach.
    const double across = b.shoulders - b.limb * 0.35;
    for (std::size_t i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1.0 : 1.0;
        const Vec2 shoulder = s.shoulders + Vec2{side * across, b.limb * 0.35};
        Vec2 hand = {side * (b.shoulders + 0.15 + breath), s.hips.y + 0.2};
        if (pose.action == GuestAction::WALKING)
            hand = hand - ahead * (1.0 * scale * sign * (i == 0 ? 1 : -1));
        // Needs the legs finished above: the hand rests a little behind the knee, 0.5 higher than
        // the hips.
        if (sitting) hand = Vec2{s.legs[i].joint.x + 1.3 * scale, s.hips.y - 0.5};
        s.arms[i] = bent(shoulder, hand, {side * 0.3, 0.0});
    }
    // Replaces the faced side's arm from the loop but keeps its shoulder. Watching is tested
    // first, so a watching guest points even when holding is set, and the snack is then drawn at
    // the pointing hand.
    if (pose.action == GuestAction::WATCHING) {
        const Vec2 pointing = pose.phase == 0 ? Vec2{-4.0, -2.6} : Vec2{-4.3, -3.5};
        const Vec2 shoulder = s.arms[0].root;
        s.arms[0] = bent(shoulder, shoulder + pointing * scale, {0.0, 0.3});
        s.reaching = true;
    } else if (pose.holding) {
        const Vec2 shoulder = s.arms[0].root;
        const Vec2 hand = shoulder + Vec2{-1.6, 3.0 * scale};
        s.arms[0] = {shoulder, shoulder + Vec2{-0.2, 2.4 * scale}, hand};
        s.reaching = true;
    }
    return s;
}

// Paints one guest in one pose. The constructor works out the skeleton once; painter and build are
// kept as references and must outlive the pen.
class GuestPen {
  public:
    GuestPen(LayeredPainter& painter, const GuestBuild& build, GuestPose pose)
        : painter_(painter), b_(build), pose_(pose), s_(skeleton_of(build, pose)) {}

    // The order of the calls is the depth. Seen from the front the loose hair comes first and the
    // head last; from behind the hair closes the drawing, over head and back.
    void draw() {
        const bool towards = pose_.facing == GuestFacing::TOWARDS;
        const bool sitting = pose_.action == GuestAction::SITTING;
        // The side faced is the far side seen from the front, the near side seen from behind.
        const std::size_t near = towards ? 1 : 0;
        const std::size_t far = 1 - near;
        if (towards) hair_behind();
        // A guest sitting towards the viewer has its thighs in front of its body, so its legs wait
        // until the torso is painted.
        if (!(sitting && towards)) legs(far, near);
        // Seen from the front, a reaching arm joins the near arm in front of the torso. Seen from
        // behind it joins the far arm, and the back then covers both.
        const auto in_front = [&](std::size_t side) {
            // An arm reaching forward is in front of the body only when the guest faces the viewer.
            if (s_.reaching && side == 0) return towards;
            return side == near;
        };
        for (const std::size_t side : {far, near})
            if (!in_front(side)) arm(side, side == far);
        torso();
        if (sitting && towards) legs(far, near);
        neck();
        for (const std::size_t side : {far, near})
            if (in_front(side)) arm(side, false);
        head(towards);
        if (!towards) hair_behind();
    }

  private:
    void legs(std::size_t far, std::size_t near) {
        leg(s_.legs[far], true);
        leg(s_.legs[near], false);
        legwear_top();
    }

    // A trouser leg is one stroke of cloth. With shorts or a skirt the leg is bare skin; shorts
    // add cloth over the upper three quarters of the thigh, while the skirt waits for legwear_top.
    void leg(const Limb& foot_down, bool far) {
        const double width = b_.limb;
        // The leg's round end stops at the ankle, above the sole.
        const Limb limb{foot_down.root, foot_down.joint, foot_down.end + engine::Vec2{0.0, -width * 0.5}};
        const Color cloth = far ? darken(b_.legwear_color, 0.2) : b_.legwear_color;
        const Vec2 sole = foot_down.end + Vec2{-0.55, -0.35};
        const int skin = layer(GuestLayer::SKIN);
        const int details = layer(GuestLayer::DETAILS);
        const Color shade = far ? kTintFar : kTintShade;
        if (b_.legwear == Legwear::TROUSERS) {
            stroke_limb(painter_, details, limb, width, cloth);
        } else {
            stroke_limb(painter_, skin, limb, width * 0.85, shade);
            if (b_.legwear == Legwear::SHORTS)
                painter_.fill_polygon(
                    details,
                    tapered_limb(limb.root, width * 0.58, lerp(limb.root, limb.joint, 0.75), width * 0.55),
                    cloth);
        }
        painter_.fill_ellipse(details, sole, {b_.limb * 0.72, b_.limb * 0.42},
                              far ? darken(b_.shoes, 0.2) : b_.shoes);
    }

    // What covers the hips: the trousers' or shorts' seat, or the skirt.
    void legwear_top() {
        const int details = layer(GuestLayer::DETAILS);
        const Vec2 top = s_.hips + Vec2{0.0, -0.4};
        if (b_.legwear == Legwear::SKIRT) {
            // Sitting shortens the skirt so that it ends on the lap. Standing, look 1 has its
            // waist edge at -7.9 and its hem at -4.3, with bare legs below.
            const double hem = pose_.action == GuestAction::SITTING ? 1.6 : 3.6;
            const double flare = b_.hips + 0.7;
            const Vec2 skirt[] = {top + Vec2{-b_.hips, 0.0}, top + Vec2{b_.hips, 0.0}, top + Vec2{flare, hem},
                                  top + Vec2{-flare - 0.3, hem}};
            painter_.fill_polygon(details, skirt, b_.legwear_color);
            return;
        }
        painter_.fill_polygon(details,
                              rounded_rect(top + Vec2{-b_.hips, 0.0}, {b_.hips * 2.0, b_.limb * 1.2}, 0.6),
                              b_.legwear_color);
    }

    // Sleeves go on the BODY layer, bare arms and hands on SKIN. With short sleeves the forearm
    // goes first so that the sleeve covers its start. The snack comes last and so shares the depth
    // of the arm holding it.
    void arm(std::size_t side, bool far) {
        const Limb& limb = s_.arms[side];
        const double width = b_.limb * 0.85;
        const Color tone = far ? kTintFar : kTintShade;
        const int body = layer(GuestLayer::BODY);
        const int skin = layer(GuestLayer::SKIN);
        if (b_.long_sleeves) {
            stroke_limb(painter_, body, limb, width, far ? kTintFar : kTintLit);
        } else {
            painter_.fill_polygon(skin, tapered_limb(limb.joint, width * 0.42, limb.end, width * 0.4), tone);
            painter_.fill_polygon(
                body, tapered_limb(limb.root, width * 0.55, lerp(limb.root, limb.joint, 1.1), width * 0.5),
                far ? kTintFar : kTintLit);
        }
        painter_.fill_ellipse(skin, limb.end, {width * 0.5, width * 0.5}, far ? kTintFar : kTintLit);
        if (pose_.holding && side == 0) snack(limb.end);
    }

    // The sizes are fixed, so children hold as large a cone as grown-ups. The scoop reaches down
    // to 1.65 above the hand, below the cone's rim at 2.1, which leaves no gap.
    void snack(Vec2 hand) {
        const int details = layer(GuestLayer::DETAILS);
        const Vec2 cone[] = {hand + Vec2{0.0, 0.5}, hand + Vec2{0.85, -2.1}, hand + Vec2{-0.85, -2.1}};
        painter_.fill_polygon(details, cone, kCone);
        painter_.fill_ellipse(details, hand + Vec2{0.0, -2.6}, {1.05, 0.95}, kScoop);
    }

    void torso() {
        const Vec2 top = s_.shoulders;
        // The waist reaches 0.2 below the hips while the legwear starts 0.4 above them, so the two
        // overlap by 0.6 and no gap opens.
        const Vec2 waist = s_.hips + Vec2{0.0, 0.2};
        const double sw = b_.shoulders;
        const double hw = b_.hips;
        const Vec2 control[] = {top + Vec2{-sw + 0.6, 0.0}, top + Vec2{sw - 0.6, 0.0}, top + Vec2{sw, 1.0},
                                waist + Vec2{hw, 0.0},      waist + Vec2{-hw, 0.0},    top + Vec2{-sw, 1.0}};
        painter_.fill_polygon(
            layer(GuestLayer::BODY), smooth_closed(control, 4),
            engine::Paint::linear(top + Vec2{-sw, 0.0}, kTintLit, waist + Vec2{hw, 0.0}, kTintShade));
    }

    void neck() {
        painter_.fill_polygon(
            layer(GuestLayer::SKIN),
            rounded_rect(s_.shoulders + Vec2{-0.75, -b_.neck - 0.6}, {1.5, b_.neck + 1.0}, 0.4), kTintShade);
    }

    void head(bool towards) {
        const double r = b_.head;
        const Vec2 at = s_.head;
        const int skin = layer(GuestLayer::SKIN);
        const int hair = layer(GuestLayer::HAIR);
        const int details = layer(GuestLayer::DETAILS);
        painter_.fill_ellipse(
            skin, at, {r * 0.95, r},
            engine::Paint::linear(at + Vec2{-r, -r}, kTintLit, at + Vec2{r, r}, kTintShade));
        // From the front the eyes sit at -0.55 and 0.05 radii, left of centre, and the ear and
        // most of the hair to the right, which gives the three-quarter turn. From behind there is
        // no face, and the ear moves to the left edge.
        if (towards) {
            painter_.fill_ellipse(hair, at + Vec2{r * 0.32, -r * 0.52}, {r * 0.82, r * 0.6}, kTintLit);
            painter_.fill_ellipse(hair, at + Vec2{r * 0.55, -r * 0.1}, {r * 0.45, r * 0.68}, kTintLit);
            painter_.fill_ellipse(skin, at + Vec2{r * 0.62, r * 0.3}, {r * 0.17, r * 0.24}, kTintShade);
            const Vec2 fringe[] = {at + Vec2{-r * 0.95, -r * 0.3}, at + Vec2{-r * 0.45, -r * 1.0},
                                   at + Vec2{r * 0.25, -r * 0.62}};
            painter_.fill_polygon(hair, fringe, kTintLit);
            strands(at + Vec2{-r * 0.1, -r * 0.78}, at + Vec2{r * 0.6, -r * 0.4});
            for (const double x : {-0.55, 0.05})
                painter_.fill_ellipse(details, at + Vec2{r * x, r * 0.2}, {r * 0.13, r * 0.16}, kPersonEye);
            const Vec2 mouth[] = {at + Vec2{-r * 0.48, r * 0.6}, at + Vec2{-r * 0.15, r * 0.63}};
            painter_.stroke_polyline(details, mouth, r * 0.1, kPersonMouth);
            return;
        }
        painter_.fill_ellipse(hair, at + Vec2{r * 0.06, -r * 0.14}, {r * 1.0, r * 0.88}, kTintLit);
        strands(at + Vec2{-r * 0.2, -r * 0.5}, at + Vec2{r * 0.35, r * 0.1});
        painter_.fill_ellipse(skin, at + Vec2{-r * 0.78, r * 0.12}, {r * 0.2, r * 0.28}, kTintShade);
    }

    void strands(Vec2 from, Vec2 to) {
        const Vec2 line[] = {from, lerp(from, to, 0.5) + Vec2{0.2, -0.3}, to};
        painter_.stroke_polyline(layer(GuestLayer::HAIR), line, b_.head * 0.09, kTintStrand);
    }

    // Long hair down the back, and pigtails: behind the head seen from the front, over the back seen from
    // behind.
    void hair_behind() {
        const double r = b_.head;
        const Vec2 at = s_.head;
        const int hair = layer(GuestLayer::HAIR);
        // Short hair matches neither case and adds nothing here. Long hair starts 0.7 radii above
        // the head's centre and ends 1.55 below it, 2.25 radii in all or 6.3 pixels for look 1.
        if (b_.hair == Hair::LONG) {
            const double fall = r * 1.55;
            painter_.fill_polygon(
                hair, rounded_rect(at + Vec2{-r * 1.0, -r * 0.7}, {r * 2.05, r * 0.7 + fall}, r * 0.7),
                kTintShade);
            strands(at + Vec2{r * 0.3, 0.0}, at + Vec2{r * 0.55, fall * 0.9});
        } else if (b_.hair == Hair::PIGTAILS) {
            for (const double side : {-1.0, 1.0})
                painter_.fill_ellipse(hair, at + Vec2{side * r * 1.02, r * 0.15}, {r * 0.36, r * 0.42},
                                      kTintShade);
        }
    }

    LayeredPainter& painter_;
    const GuestBuild& b_;
    GuestPose pose_;
    Skeleton s_;
};

// Looks outside the table fall to its nearest end: -1 gives look 0 and 9 gives look 3.
const GuestBuild& build_of(int look) {
    return kBuilds[static_cast<std::size_t>(std::clamp(look, 0, kGuestLooks - 1))];
}

}  // namespace

void draw_guest_figure(LayeredPainter& painter, int look, GuestPose pose) {
    GuestPen(painter, build_of(look), pose).draw();
}

void draw_guest_shadow(engine::ImagePainter& painter, int look) {
    // Only the hips count, so the shadow is the same in every pose: for look 0 its half axes are
    // 4.41 and about 1.35 pixels.
    const double hips = build_of(look).hips;
    painter.fill_ellipse({0.0, -0.1}, {hips * 1.8, hips * 0.55}, kPersonShadow);
}

}  // namespace zoo
