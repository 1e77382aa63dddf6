/*
 * Draws one staff member in one pose as flat shapes, sorted onto layers for fixed colours, skin
 * and hair. draw_staff_figure builds a short-lived StaffPen, whose constructor looks up the outfit
 * for the sheet and then works out the skeleton, which needs the outfit's tool. After that nothing
 * in the pen changes: draw() calls the part methods from back to front, and they read joints from
 * the skeleton and colours from the outfit. Positions are world pixels with the origin on the
 * ground between the feet and y growing downwards, so heights on the body are negative.
 */
#include "render/looks/staff_figure.h"

#include <array>
#include <vector>

#include "render/looks/palette.h"
#include "render/looks/person_parts.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::Vec2;

enum class Hair { CROPPED, PONYTAIL, LONG };
enum class Hat { NONE, BUSH, CAP, RANGER };
enum class Legwear { SHORTS, TROUSERS };
enum class Tool { KEEPER, CAMERA };

// The clothes and hair of one sheet. Everyone shares the same build.
struct StaffOutfit {
    // outfit_of fills this struct by position, so a change in the order of the fields must be made
    // in each of its braced lists too; two neighbouring colours swapped would still compile.
    Color shirt;
    Color legwear_color;
    Legwear legwear;
    Color shoes;
    Hair hair;
    Hat hat;
    Color hat_color;
    Color trim;  // the hat's band, the collar, the chief's badge
    Tool tool;
    bool badge;
};

constexpr Color kKhaki = Color::hex(0xc2a66a);
constexpr Color kOlive = Color::hex(0x5d6b3a);
constexpr Color kBoots = Color::hex(0x4a3526);

StaffOutfit outfit_of(STAFF_SHEETS kind) {
    switch (kind) {
        case STAFF_SHEETS::ZOOKEEPER_MALE:
            return {kKhaki,    kOlive, Legwear::SHORTS,      kBoots,       Hair::CROPPED,
                    Hat::BUSH, kOlive, Color::hex(0x8c6d3a), Tool::KEEPER, false};
        case STAFF_SHEETS::ZOOKEEPER_FEMALE:
            return {kKhaki,   kOlive, Legwear::TROUSERS,    kBoots,       Hair::PONYTAIL,
                    Hat::CAP, kOlive, Color::hex(0x8c6d3a), Tool::KEEPER, false};
        case STAFF_SHEETS::SOCIAL_MEDIA_MALE:
            return {Color::hex(0x2f8f9d),
                    Color::hex(0x34405e),
                    Legwear::TROUSERS,
                    Color::hex(0xe8e4dc),
                    Hair::CROPPED,
                    Hat::NONE,
                    Color{},
                    Color::hex(0xf2c14e),
                    Tool::CAMERA,
                    false};
        case STAFF_SHEETS::SOCIAL_MEDIA_FEMALE:
            return {Color::hex(0xc94f7c),
                    Color::hex(0x2e3550),
                    Legwear::TROUSERS,
                    Color::hex(0xe8e4dc),
                    Hair::LONG,
                    Hat::NONE,
                    Color{},
                    Color::hex(0xf2c14e),
                    Tool::CAMERA,
                    false};
        // The chief's outfit is the return after the switch, which gives the function a result on
        // every path; a new sheet without a case of its own would be dressed as the chief.
        case STAFF_SHEETS::CHIEF_ZOOKEEPER:
            break;
    }
    return {Color::hex(0x3f5a36), kKhaki,      Legwear::TROUSERS,    kBoots,
            Hair::CROPPED,        Hat::RANGER, Color::hex(0xa88a52), Color::hex(0xd8b640),
            Tool::KEEPER,         true};
}

// The build, in world pixels.
constexpr double kLeg = 7.8;  // hip to sole
constexpr double kTorso = 6.0;
constexpr double kNeck = 0.7;
constexpr double kHead = 2.9;  // radius
constexpr double kShoulders = 2.9;
constexpr double kHips = 2.5;
constexpr double kLimb = 1.9;

constexpr Color kWood = Color::hex(0x9b6b3d);
constexpr Color kBristles = Color::hex(0xd9b85c);
constexpr Color kMetal = Color::hex(0x9aa5ad);
constexpr Color kFeed = Color::hex(0x7c9a3a);
constexpr Color kCamera = Color::hex(0x2b2d33);
constexpr Color kLens = Color::hex(0x6fa8d6);
constexpr Color kFlash = Color::hex(0xfff3b0);

constexpr int layer(StaffLayer part) { return static_cast<int>(part); }

// Where the parts are in one pose. Arms and legs: [0] on the side the member faces (the left of the
// picture), [1] on the other.
struct Skeleton {
    Vec2 hips;
    Vec2 shoulders;
    Vec2 head;
    std::array<Limb, 2> legs;
    std::array<Limb, 2> arms;
};

bool walks(StaffAction action) { return action == StaffAction::WALKING || action == StaffAction::CARRYING; }

// Left and a little down the screen, or left and up it: one pixel along the way the member faces.
Vec2 forward(StaffFacing facing) { return {-1.0, facing == StaffFacing::TOWARDS ? 0.35 : -0.35}; }

// Where the hands go in each action; the arms that hang or swing keep theirs.
std::array<Vec2, 2> hands_of(const Skeleton& s, StaffPose pose, Tool tool) {
    const double up = pose.phase == 0 ? 0.0 : 1.0;
    const Vec2 beside[2] = {s.arms[0].end, s.arms[1].end};
    switch (pose.action) {
        case StaffAction::WORKING:
            if (tool == Tool::CAMERA) return {s.head + Vec2{-2.6, 1.4}, s.head + Vec2{-1.6, 2.6}};
            // In the second phase both hands shift one pixel right, going along with the broom,
            // whose head moves 1.6 the same way.
            return {s.shoulders + Vec2{-3.6 + up, 4.6}, s.shoulders + Vec2{-1.4 + up, 2.2}};
        case StaffAction::POURING:
            return {s.shoulders + Vec2{-4.6, 1.2 - up * 1.2}, beside[1]};
        case StaffAction::WAVING:
            return {s.shoulders + Vec2{-4.6 + up * 1.0, -7.6}, beside[1]};
        case StaffAction::TALKING:
            return {s.shoulders + Vec2{-4.4, 2.6 - up * 1.6}, s.shoulders + Vec2{-1.4, 3.4 + up * 0.6}};
        case StaffAction::STANDING:
        case StaffAction::WALKING:
        case StaffAction::CARRYING:
            break;
    }
    return {beside[0], beside[1]};
}

Skeleton skeleton_of(StaffPose pose, Tool tool) {
    // As y grows downwards, adding 0.3 lowers the hips from -7.8 to -7.5; the hands also move 0.3
    // outwards. The feet don't use it and stay where they are.
    const double breath = pose.action == StaffAction::STANDING && pose.phase == 1 ? 0.3 : 0.0;
    Skeleton s;
    s.hips = {0.0, -kLeg + breath};
    // The shoulders are set from the hips and the head from the shoulders, so moving the hips
    // moves the whole upper body. At rest the hips are at -7.8, the shoulders at -13.8 and the
    // head's centre at -13.8 - 0.7 - 2.755 = -17.255.
    s.shoulders = s.hips + Vec2{0.0, -kTorso};
    s.head = s.shoulders + Vec2{-0.3, -kNeck - kHead * 0.95};
    const Vec2 ahead = forward(pose.facing);
    // The sign of the stride: 1 puts leg 0 ahead, -1 puts leg 1 ahead, and 0 leaves both feet
    // under the hips.
    const double swing = walks(pose.action) ? (pose.phase == 0 ? 1.0 : -1.0) : 0.0;
    const bool towards = pose.facing == StaffFacing::TOWARDS;
    for (std::size_t i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1.0 : 1.0;
        const double lift = (i == 0) == towards ? -0.35 : 0.0;  // the far foot stands higher
        const Vec2 hip = s.hips + Vec2{side * kHips * 0.45, 0.0};
        // Walking towards the viewer in phase 0, foot 0 is shifted by ahead * 1.8 = (-1.8, 0.63)
        // and lands at (-2.925, 0.28); foot 1 gets the opposite shift.
        const Vec2 foot = Vec2{side * kHips * 0.45, lift} + ahead * (1.8 * swing * -side);
        s.legs[i] = bent(hip, foot, {-0.25, 0.0});
        const Vec2 shoulder = s.shoulders + Vec2{side * (kShoulders - kLimb * 0.35), kLimb * 0.35};
        // The step is subtracted here where the foot adds it, so each arm swings against the leg
        // on its own side.
        const Vec2 hand =
            Vec2{side * (kShoulders + 0.15 + breath), s.hips.y + 0.2} - ahead * (1.0 * swing * -side);
        s.arms[i] = bent(shoulder, hand, {side * 0.3, 0.0});
    }
    const std::array<Vec2, 2> hands = hands_of(s, pose, tool);
    for (std::size_t i = 0; i < 2; ++i) {
        // A hand the action left alone comes back as the very same value, so a plain comparison
        // finds it, and that arm keeps the bend from the first loop.
        if (hands[i] == s.arms[i].end) continue;
        // A waving elbow points out to the side, a working one down and in.
        const Vec2 bend = pose.action == StaffAction::WAVING ? Vec2{-1.0, 0.3} : Vec2{0.6, 0.9};
        // Waving in phase 0, the shoulder is near (-2.2, -13.1) and the hand at (-4.6, -21.4);
        // their middle, (-3.4, -17.3), plus the bend puts the elbow near (-4.4, -17.0).
        const Vec2 elbow = lerp(s.arms[i].root, hands[i], 0.5) + bend;
        s.arms[i] = {s.arms[i].root, elbow, hands[i]};
    }
    return s;
}

class StaffPen {
  public:
    StaffPen(LayeredPainter& painter, STAFF_SHEETS kind, StaffPose pose)
        : painter_(painter), o_(outfit_of(kind)), pose_(pose), s_(skeleton_of(pose, o_.tool)) {}

    // The order of calls is the stacking order, back to front, so moving a call changes what hides
    // what. Each arm is drawn exactly once whatever the pose: the conditions around the arm(1,
    // ...) calls exclude each other, and so do those around faced_arm.
    void draw() {
        const bool towards = pose_.facing == StaffFacing::TOWARDS;
        // The arm of the faced side is behind the body seen from the front, in front of it seen from
        // behind; working before the chest or face, the other way round.
        const bool busy = works_in_front();
        // Facing towards with the arm idle, or facing away with it busy, the arm goes behind the
        // torso; in the other two combinations it is drawn last, over the head and hat.
        const bool busy_arm_behind = towards != busy;
        if (towards) hair_behind();
        // The far leg goes first and darker: leg 0 facing towards, leg 1 facing away, the same one
        // whose foot skeleton_of lifts.
        leg(s_.legs[towards ? 0 : 1], true);
        leg(s_.legs[towards ? 1 : 0], false);
        legwear_top();
        if (!towards) arm(1, true);
        // Passes true just for the front view: seen from behind this is the near arm, and it keeps
        // the lighter tones even when the body hides part of it.
        if (busy_arm_behind) faced_arm(towards);
        torso();
        neck();
        // Working and talking, the other hand comes up before the chest or face too.
        const bool both_hands_up =
            pose_.action == StaffAction::WORKING || pose_.action == StaffAction::TALKING;
        if (towards && !both_hands_up) arm(1, false);
        head(towards);
        if (!towards) hair_behind();
        hat(towards);
        if (towards && both_hands_up) arm(1, false);
        if (!busy_arm_behind) faced_arm(false);
    }

  private:
    // Depends on the order of the enumerators: each action declared from WORKING onwards counts,
    // CARRYING excepted. Adding or moving a value in StaffAction can therefore change how the
    // faced arm is stacked.
    bool works_in_front() const {
        return pose_.action >= StaffAction::WORKING && pose_.action != StaffAction::CARRYING;
    }

    // The arm of the faced side with what it holds.
    void faced_arm(bool far) {
        const StaffAction action = pose_.action;
        const bool holds = action == StaffAction::WORKING || action == StaffAction::CARRYING ||
                           action == StaffAction::POURING;
        // The broom goes before the arm so that the hand closes over the stick; the camera and the
        // bucket go after it and lie over the hand.
        if (o_.tool == Tool::KEEPER && action == StaffAction::WORKING) broom();
        arm(0, far);
        if (!holds) return;
        if (o_.tool == Tool::CAMERA) {
            camera(s_.arms[0].end);
        } else if (action != StaffAction::WORKING) {
            bucket(s_.arms[0].end, action == StaffAction::POURING);
        }
    }

    void leg(const Limb& down, bool far) {
        // Stops the cloth or bare leg 0.95 above the foot, leaving the end to the boot.
        const Limb limb{down.root, down.joint, down.end + Vec2{0.0, -kLimb * 0.5}};
        const Color cloth = far ? darken(o_.legwear_color, 0.2) : o_.legwear_color;
        const int details = layer(StaffLayer::DETAILS);
        if (o_.legwear == Legwear::TROUSERS) {
            stroke_limb(painter_, details, limb, kLimb, cloth);
        } else {
            // With shorts the leg is laid down as skin first, then cloth covers it from the hip to
            // 0.8 of the way to the knee.
            stroke_limb(painter_, layer(StaffLayer::SKIN), limb, kLimb * 0.85, far ? kTintFar : kTintShade);
            painter_.fill_polygon(
                details,
                tapered_limb(limb.root, kLimb * 0.58, lerp(limb.root, limb.joint, 0.8), kLimb * 0.56), cloth);
        }
        // Boots come up the shin.
        const Vec2 sole = down.end + Vec2{-0.6, -0.4};
        const Color boot = far ? darken(o_.shoes, 0.2) : o_.shoes;
        painter_.fill_polygon(details,
                              tapered_limb(down.end + Vec2{0.0, -1.6}, kLimb * 0.5, sole, kLimb * 0.5), boot);
        painter_.fill_ellipse(details, sole, {kLimb * 0.78, kLimb * 0.42}, boot);
    }

    void legwear_top() {
        // This block joins the tops of the legs, so it has to come after them. It starts 0.4 above
        // the hips while the shirt ends 0.2 below them, and that overlap keeps the waist closed.
        const Vec2 top = s_.hips + Vec2{0.0, -0.4};
        painter_.fill_polygon(layer(StaffLayer::DETAILS),
                              rounded_rect(top + Vec2{-kHips, 0.0}, {kHips * 2.0, kLimb * 1.2}, 0.6),
                              o_.legwear_color);
        const Vec2 belt[] = {top + Vec2{-kHips, 0.1}, top + Vec2{kHips, 0.1}};
        painter_.stroke_polyline(layer(StaffLayer::DETAILS), belt, 0.55, darken(o_.shirt, 0.55));
    }

    // Short sleeves in the shirt's colour, the forearm and hand bare.
    void arm(std::size_t side, bool far) {
        const Limb& limb = s_.arms[side];
        const double width = kLimb * 0.85;
        const int details = layer(StaffLayer::DETAILS);
        const int skin = layer(StaffLayer::SKIN);
        // Skin is laid down in tint tones, not in a real skin colour; the member's own colour
        // comes in when the layers are composed.
        const Color tone = far ? kTintFar : kTintShade;
        painter_.fill_polygon(skin, tapered_limb(limb.joint, width * 0.42, limb.end, width * 0.4), tone);
        painter_.fill_polygon(skin, tapered_limb(limb.root, width * 0.45, limb.joint, width * 0.42), tone);
        painter_.fill_polygon(
            details, tapered_limb(limb.root, width * 0.58, lerp(limb.root, limb.joint, 0.7), width * 0.52),
            far ? darken(o_.shirt, 0.18) : o_.shirt);
        painter_.fill_ellipse(skin, limb.end, {width * 0.5, width * 0.5}, far ? kTintFar : kTintLit);
    }

    void torso() {
        const Vec2 top = s_.shoulders;
        const Vec2 waist = s_.hips + Vec2{0.0, 0.2};
        const Vec2 control[] = {top + Vec2{-kShoulders + 0.6, 0.0}, top + Vec2{kShoulders - 0.6, 0.0},
                                top + Vec2{kShoulders, 1.0},        waist + Vec2{kHips, 0.0},
                                waist + Vec2{-kHips, 0.0},          top + Vec2{-kShoulders, 1.0}};
        const int details = layer(StaffLayer::DETAILS);
        painter_.fill_polygon(details, smooth_closed(control, 4),
                              engine::Paint::linear(top + Vec2{-kShoulders, 0.0}, lighten(o_.shirt, 0.08),
                                                    waist + Vec2{kHips, 0.0}, darken(o_.shirt, 0.15)));
        // Seen from behind the shirt is plain, so the rest is for the front view.
        if (pose_.facing == StaffFacing::AWAY) return;
        // The collar, a pocket and, for the chief, a badge.
        const Vec2 collar[] = {top + Vec2{-1.3, 0.1}, top + Vec2{-0.3, 1.3}, top + Vec2{0.7, 0.1}};
        painter_.stroke_polyline(details, collar, 0.5, darken(o_.shirt, 0.35));
        painter_.fill_polygon(details, rounded_rect(top + Vec2{0.6, 2.0}, {1.4, 1.2}, 0.3),
                              darken(o_.shirt, 0.12));
        if (o_.badge) painter_.fill_polygon(details, star(top + Vec2{-1.3, 2.4}, 5, 0.95, 0.42), o_.trim);
    }

    void neck() {
        // The neck runs from 1.3 above the shoulders to 0.4 below them. It laps over the shirt,
        // and the head, whose lower edge is about 0.56 above the shoulders, is drawn next and
        // covers its top.
        painter_.fill_polygon(layer(StaffLayer::SKIN),
                              rounded_rect(s_.shoulders + Vec2{-0.75, -kNeck - 0.6}, {1.5, kNeck + 1.0}, 0.4),
                              kTintShade);
    }

    void head(bool towards) {
        const double r = kHead;
        const Vec2 at = s_.head;
        const int skin = layer(StaffLayer::SKIN);
        const int hair = layer(StaffLayer::HAIR);
        const int details = layer(StaffLayer::DETAILS);
        painter_.fill_ellipse(
            skin, at, {r * 0.95, r},
            engine::Paint::linear(at + Vec2{-r, -r}, kTintLit, at + Vec2{r, r}, kTintShade));
        // From behind there is no face: hair covers nearly the whole skull and one ear shows on
        // the faced side. What follows the return is for the front view.
        if (!towards) {
            painter_.fill_ellipse(hair, at + Vec2{r * 0.06, -r * 0.12}, {r * 1.0, r * 0.9}, kTintLit);
            painter_.fill_ellipse(skin, at + Vec2{-r * 0.8, r * 0.12}, {r * 0.2, r * 0.28}, kTintShade);
            return;
        }
        // The ear sits on the head's edge, below the side lock that half covers it.
        painter_.fill_ellipse(skin, at + Vec2{r * 0.88, r * 0.22}, {r * 0.17, r * 0.24}, kTintShade);
        painter_.fill_ellipse(hair, at + Vec2{r * 0.35, -r * 0.5}, {r * 0.8, r * 0.58}, kTintLit);
        painter_.fill_ellipse(hair, at + Vec2{r * 0.62, -r * 0.05}, {r * 0.4, r * 0.62}, kTintLit);
        const Vec2 fringe[] = {at + Vec2{-r * 0.9, -r * 0.36}, at + Vec2{-r * 0.4, -r * 0.95},
                               at + Vec2{r * 0.25, -r * 0.6}};
        painter_.fill_polygon(hair, fringe, kTintLit);
        const bool camera_at_eye = o_.tool == Tool::CAMERA && pose_.action == StaffAction::WORKING;
        // The eyes are left out while the camera is held up to them. Their offsets, -0.55 and
        // 0.05, are uneven on purpose of the pose: they shift the eyes left, the way the face is
        // turned.
        if (!camera_at_eye)
            for (const double x : {-0.55, 0.05})
                painter_.fill_ellipse(details, at + Vec2{r * x, r * 0.2}, {r * 0.13, r * 0.16}, kPersonEye);
        // Also chooses between the two mouths: 0 gives the drawn line, 0.35 an open mouth with a
        // half-height of 2.9 * 0.35, about 1.
        const double talk = pose_.action == StaffAction::TALKING && pose_.phase == 1 ? 0.35 : 0.0;
        if (talk > 0.0) {
            painter_.fill_ellipse(details, at + Vec2{-r * 0.32, r * 0.62}, {r * 0.16, r * talk},
                                  kPersonMouth);
        } else {
            const Vec2 mouth[] = {at + Vec2{-r * 0.5, r * 0.58}, at + Vec2{-r * 0.14, r * 0.64}};
            painter_.stroke_polyline(details, mouth, r * 0.1, kPersonMouth);
        }
    }

    // A ponytail or long hair: behind the head seen from the front, down the back seen from behind.
    void hair_behind() {
        const double r = kHead;
        const Vec2 at = s_.head;
        const int hair = layer(StaffLayer::HAIR);
        // Cropped hair takes neither branch, as head() already draws all of it. Long hair ends 1.5
        // head radii, or 4.35, below the head's centre; the shoulders are 3.455 below it, so the
        // hair falls nearly a pixel past them.
        if (o_.hair == Hair::LONG) {
            painter_.fill_polygon(
                hair, rounded_rect(at + Vec2{-r * 1.0, -r * 0.7}, {r * 2.05, r * 2.2}, r * 0.7), kTintShade);
            const Vec2 strand[] = {at + Vec2{r * 0.3, 0.0}, at + Vec2{r * 0.5, r * 1.3}};
            painter_.stroke_polyline(hair, strand, r * 0.09, kTintStrand);
        } else if (o_.hair == Hair::PONYTAIL) {
            const Vec2 tail[] = {at + Vec2{r * 0.8, -r * 0.2}, at + Vec2{r * 1.35, r * 0.5},
                                 at + Vec2{r * 1.15, r * 1.4}};
            painter_.fill_polygon(hair, tapered_stroke(smooth_open(tail), r * 0.7, r * 0.25), kTintShade);
        }
    }

    void hat(bool towards) {
        if (o_.hat == Hat::NONE) return;
        const double r = kHead;
        const Vec2 at = s_.head;
        const int details = layer(StaffLayer::DETAILS);
        const Color crown = o_.hat_color;
        if (o_.hat == Hat::CAP) {
            painter_.fill_ellipse(details, at + Vec2{0.1, -r * 0.55}, {r * 1.0, r * 0.62}, crown);
            const Vec2 peak = at + Vec2{towards ? -r * 1.05 : r * 0.9, -r * 0.35};
            painter_.fill_ellipse(details, peak, {r * 0.6, r * 0.22}, darken(crown, 0.2));
            return;
        }
        // A brimmed hat: the brim, the crown and its band; the ranger's is wider and pinched.
        const double brim = o_.hat == Hat::RANGER ? 1.55 : 1.35;
        const double rise = o_.hat == Hat::RANGER ? 1.25 : 1.0;
        const Vec2 base = at + Vec2{0.0, -r * 0.55};
        painter_.fill_ellipse(details, base, {r * brim, r * 0.36}, darken(crown, 0.12));
        const Vec2 top = base + Vec2{0.0, -r * rise};
        // For the ranger the points on either side of the top sit 0.18 head radii lower than it,
        // which makes a peak; the other crown stays level there.
        const Vec2 outline[] = {base + Vec2{-r * 0.78, 0.0},
                                base + Vec2{-r * 0.7, -r * rise * 0.8},
                                top + Vec2{-r * 0.25, o_.hat == Hat::RANGER ? r * 0.18 : 0.0},
                                top,
                                top + Vec2{r * 0.25, o_.hat == Hat::RANGER ? r * 0.18 : 0.0},
                                base + Vec2{r * 0.7, -r * rise * 0.8},
                                base + Vec2{r * 0.78, 0.0}};
        painter_.fill_polygon(details, smooth_closed(outline, 3), crown);
        const Vec2 band[] = {base + Vec2{-r * 0.76, -r * 0.2}, base + Vec2{r * 0.76, -r * 0.2}};
        painter_.stroke_polyline(details, band, r * 0.26, o_.trim);
    }

    // A broom held at a slant from the hands to the ground ahead, its head sweeping with the phase.
    void broom() {
        const int details = layer(StaffLayer::DETAILS);
        const Vec2 top = s_.arms[1].end + Vec2{0.8, -1.6};
        const Vec2 ground{-7.2 + pose_.phase * 1.6, -0.6};
        const Vec2 stick[] = {top, ground};
        painter_.stroke_polyline(details, stick, 0.65, kWood);
        const Vec2 head[] = {ground + Vec2{0.9, -0.8}, ground + Vec2{-0.9, -1.1}, ground + Vec2{-2.0, 0.5},
                             ground + Vec2{1.4, 0.6}};
        painter_.fill_polygon(details, head, kBristles);
    }

    // A feed bucket hanging from the hand, or tipped forward with feed falling out.
    void bucket(Vec2 hand, bool tipped) {
        const int details = layer(StaffLayer::DETAILS);
        const Vec2 pivot = hand + Vec2{0.0, 0.6};
        // The first two corners are the rim. The rim stroke and the falling feed use body[0] and
        // body[1], so the order of the corners has to stay.
        std::vector<Vec2> body{{-1.6, 0.4}, {1.6, 0.4}, {1.2, 3.4}, {-1.2, 3.4}};
        body = moved(std::move(body), pivot);
        if (tipped) body = rotated(std::move(body), pivot, -70.0);
        painter_.fill_polygon(details, body, kMetal);
        const Vec2 rim[] = {body[0], body[1]};
        painter_.stroke_polyline(details, rim, 0.5, darken(kMetal, 0.3));
        if (!tipped) return;
        // Each grain falls 0.5 further left and 1.3 lower than the one before: (-0.6, 1.0), (-1.1,
        // 2.3) and (-1.6, 3.6) from the rim corner in phase 0, and 0.5 lower in phase 1.
        for (int i = 0; i < 3; ++i)
            painter_.fill_ellipse(details, body[1] + Vec2{-0.6 - 0.5 * i, 1.0 + 1.3 * i + pose_.phase * 0.5},
                                  {0.5, 0.5}, kFeed);
    }

    // A camera in the hand; at the eye it flashes in the second phase.
    void camera(Vec2 hand) {
        const int details = layer(StaffLayer::DETAILS);
        const Vec2 body = hand + Vec2{-1.2, -1.0};
        painter_.fill_polygon(details, rounded_rect(body, {2.8, 1.9}, 0.4), kCamera);
        painter_.fill_ellipse(details, body + Vec2{0.2, 0.95}, {0.75, 0.75}, kLens);
        if (pose_.action == StaffAction::WORKING && pose_.phase == 1)
            painter_.fill_polygon(details, star(body + Vec2{-1.4, -0.4}, 4, 2.2, 0.6), kFlash);
    }

    LayeredPainter& painter_;
    // Must stay declared before s_: members are initialised in the order of declaration, and s_ is
    // worked out from o_.tool.
    StaffOutfit o_;
    StaffPose pose_;
    Skeleton s_;
};

}  // namespace

void draw_staff_figure(LayeredPainter& painter, STAFF_SHEETS kind, StaffPose pose) {
    StaffPen(painter, kind, pose).draw();
}

void draw_staff_shadow(engine::ImagePainter& painter) {
    // The same for each sheet and pose, with half-axes of 2.5 * 1.9 = 4.75 and 2.5 * 0.6 = 1.5.
    painter.fill_ellipse({0.0, -0.1}, {kHips * 1.9, kHips * 0.6}, kPersonShadow);
}

}  // namespace zoo
