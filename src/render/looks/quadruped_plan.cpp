/*
 * Turns an animal body kind into a table of side-view proportions, and reshapes such a table for a
 * young animal. Builder functions, private to this source, each return a fresh plan by value, and
 * quadruped_plan picks one by switching on the body kind. Nothing is shared or cached, so calls
 * are independent of each other. The size argument changes the result for the camel alone; the
 * other plans are fixed numbers. A juvenile is made in two steps: fetch the adult plan, check that
 * it exists, then pass it through cub_plan.
 */
#include "render/looks/quadruped_plan.h"

#include <algorithm>

namespace zoo {

namespace {

// Designated initializers must follow the order in which the struct declares its members, so a new
// entry has to go in its declared place. A member left out, such as gear or eye_size here, takes
// the default the struct gives it. That holds for every builder below. This is the one plan that
// asks for the RUFF mane.
QuadrupedPlan big_cat() {
    return {.body_x = 0.1,
            .length = 0.56,
            .chest_depth = 0.22,
            .rump_depth = 0.2,
            .front_height = 0.22,
            .hind_height = 0.22,
            .leg_width = 0.065,
            .leg_taper = 0.72,
            .feet = FootShape::PAW,
            .neck_length = 0.1,
            .neck_width = 0.15,
            .neck_angle = 28.0,
            .head_length = 0.16,
            .head_depth = 0.145,
            .head_tilt = 12.0,
            .muzzle_length = 0.05,
            .muzzle_depth = 0.085,
            .ears = EarShape::ROUND,
            .ear_size = 0.045,
            .tail = TailShape::THIN,
            .tail_length = 0.34,
            .mane = ManeStyle::RUFF};
}

// Neither mane nor gear is set, so both come from the struct's defaults. Height plus depth gives
// 0.25 + 0.18 = 0.43 at the front and 0.25 + 0.15 = 0.40 at the rear, so the front is slightly the
// larger.
QuadrupedPlan canine() {
    return {.body_x = 0.09,
            .length = 0.46,
            .chest_depth = 0.18,
            .rump_depth = 0.15,
            .front_height = 0.25,
            .hind_height = 0.25,
            .leg_width = 0.048,
            .leg_taper = 0.65,
            .feet = FootShape::PAW,
            .neck_length = 0.12,
            .neck_width = 0.11,
            .neck_angle = 40.0,
            .head_length = 0.13,
            .head_depth = 0.11,
            .head_tilt = 12.0,
            .muzzle_length = 0.09,
            .muzzle_depth = 0.06,
            .ears = EarShape::POINTED,
            .ear_size = 0.065,
            .tail = TailShape::BUSHY,
            .tail_length = 0.26};
}

QuadrupedPlan bear() {
    return {.body_x = 0.08,
            .length = 0.56,
            .chest_depth = 0.3,
            .rump_depth = 0.26,
            .front_height = 0.19,
            .hind_height = 0.19,
            .shoulder_hump = 0.035,
            .leg_width = 0.095,
            .leg_taper = 0.85,
            .feet = FootShape::PAW,
            .neck_length = 0.08,
            .neck_width = 0.19,
            .neck_angle = 8.0,
            .head_length = 0.18,
            .head_depth = 0.16,
            .head_tilt = 10.0,
            .muzzle_length = 0.07,
            .muzzle_depth = 0.085,
            .ears = EarShape::ROUND,
            .ear_size = 0.05,
            .tail = TailShape::STUB,
            .tail_length = 0.04};
}

// Also serves as the base for antelope(), so an edit here changes that plan too, for each field it
// does not override.
QuadrupedPlan deer() {
    return {.body_x = 0.08,
            .length = 0.46,
            .chest_depth = 0.2,
            .rump_depth = 0.19,
            .front_height = 0.34,
            .hind_height = 0.34,
            .leg_width = 0.045,
            .leg_taper = 0.55,
            .feet = FootShape::HOOF,
            .neck_length = 0.2,
            .neck_width = 0.09,
            .neck_angle = 60.0,
            .head_length = 0.13,
            .head_depth = 0.1,
            .head_tilt = 28.0,
            .muzzle_length = 0.08,
            .muzzle_depth = 0.065,
            .ears = EarShape::LONG,
            .ear_size = 0.075,
            .tail = TailShape::STUB,
            .tail_length = 0.06};
}

// Starts from the deer and replaces only what differs. Leg width and taper, hooves, neck width,
// head and muzzle sizes, head tilt and body_x all carry over.
QuadrupedPlan antelope() {
    QuadrupedPlan plan = deer();
    plan.length = 0.44;
    // Depth drops by 0.01 while height rises by 0.01, so the sums match the deer: 0.19 + 0.35 =
    // 0.54 at the front and 0.18 + 0.35 = 0.53 at the rear. Change the depths and heights together
    // to keep that.
    plan.chest_depth = 0.19;
    plan.rump_depth = 0.18;
    plan.front_height = 0.35;
    plan.hind_height = 0.35;
    plan.neck_angle = 55.0;
    plan.neck_length = 0.18;
    plan.ears = EarShape::POINTED;
    plan.ear_size = 0.06;
    plan.tail = TailShape::TUFTED;
    plan.tail_length = 0.12;
    // This gear value is one of the two that cub_plan removes, so the young come out hornless.
    plan.gear = HeadGear::ANTELOPE_HORNS;
    return plan;
}

// The only plan whose neck_length, 0.36, exceeds its body length, 0.32. Unequal legs and depths
// make the back fall away: 0.36 + 0.17 = 0.53 at the front against 0.31 + 0.13 = 0.44 at the rear.
QuadrupedPlan giraffe() {
    return {.body_x = 0.12,
            .length = 0.32,
            .chest_depth = 0.17,
            .rump_depth = 0.13,
            .front_height = 0.36,
            .hind_height = 0.31,
            .leg_width = 0.042,
            .leg_taper = 0.6,
            .feet = FootShape::HOOF,
            .neck_length = 0.36,
            .neck_width = 0.085,
            .neck_angle = 70.0,
            .head_length = 0.1,
            .head_depth = 0.07,
            .head_tilt = 35.0,
            .muzzle_length = 0.06,
            .muzzle_depth = 0.05,
            .eye_size = 0.02,
            .ears = EarShape::POINTED,
            .ear_size = 0.04,
            .tail = TailShape::TUFTED,
            .tail_length = 0.2,
            .gear = HeadGear::OSSICONES};
}

// The muzzle_length is zero and the TRUNK gear is set instead. Because cub_plan only multiplies, a
// zero stays zero, and it leaves TRUNK in place, so the young keep the same arrangement. A
// leg_taper of 0.95 is the closest to 1 of all the plans.
QuadrupedPlan elephant() {
    return {.body_x = 0.12,
            .length = 0.6,
            .chest_depth = 0.36,
            .rump_depth = 0.33,
            .front_height = 0.23,
            .hind_height = 0.23,
            .leg_width = 0.11,
            .leg_taper = 0.95,
            .feet = FootShape::PILLAR,
            .neck_length = 0.05,
            .neck_width = 0.26,
            .neck_angle = 15.0,
            .head_length = 0.22,
            .head_depth = 0.23,
            .head_tilt = 15.0,
            .muzzle_length = 0.0,
            .muzzle_depth = 0.1,
            .eye_size = 0.022,
            .ears = EarShape::FLAP,
            .ear_size = 0.17,
            .tail = TailShape::TUFTED,
            .tail_length = 0.2,
            .gear = HeadGear::TRUNK};
}

// The neck_angle is negative, the only one below zero here, so code that reads a plan must not
// assume that angles start at 0.
QuadrupedPlan rhino() {
    return {.body_x = 0.1,
            .length = 0.58,
            .chest_depth = 0.31,
            .rump_depth = 0.29,
            .front_height = 0.16,
            .hind_height = 0.16,
            .shoulder_hump = 0.02,
            .leg_width = 0.1,
            .leg_taper = 0.9,
            .feet = FootShape::PILLAR,
            .neck_length = 0.07,
            .neck_width = 0.22,
            .neck_angle = -5.0,
            .head_length = 0.2,
            .head_depth = 0.15,
            .head_tilt = 18.0,
            .muzzle_length = 0.1,
            .muzzle_depth = 0.11,
            .ears = EarShape::POINTED,
            .ear_size = 0.05,
            .tail = TailShape::TUFTED,
            .tail_length = 0.12,
            .gear = HeadGear::RHINO_HORNS};
}

// The size is mapped to a hump factor that runs from 0 at 1.2 to 1 at 1.5, and the clamp holds it
// there outside that range, so extreme sizes cannot push the proportions further. Hump, neck and
// head tilt blend smoothly with it. For size 1.44 the factor is 0.24 / 0.3 = 0.8, giving back_hump
// 0.104, neck_length 0.244, neck_angle 46.4 and head_tilt 17.
QuadrupedPlan camel(double size) {
    // Camelids under 1.2 (llamas, alpacas) have no hump and carry their necks upright.
    const double hump = std::clamp((size - 1.2) / 0.3, 0.0, 1.0);
    // Ears cannot be blended because their shape is an enum, so shape and size switch together
    // once the factor passes 0.5, near size 1.35. Both conditions must use the same threshold, or
    // a long ear would get the round ear's size.
    return {.body_x = 0.1,
            .length = 0.44,
            .chest_depth = 0.2,
            .rump_depth = 0.18,
            .front_height = 0.4,
            .hind_height = 0.38,
            .back_hump = 0.13 * hump,
            .leg_width = 0.045,
            .leg_taper = 0.6,
            .feet = FootShape::PAW,
            .neck_length = 0.26 - 0.02 * hump,
            .neck_width = 0.08,
            .neck_angle = 80.0 - 42.0 * hump,
            .head_length = 0.12,
            .head_depth = 0.08,
            .head_tilt = 5.0 + 15.0 * hump,
            .muzzle_length = 0.07,
            .muzzle_depth = 0.06,
            .ears = hump > 0.5 ? EarShape::ROUND : EarShape::LONG,
            .ear_size = hump > 0.5 ? 0.035 : 0.07,
            .tail = TailShape::TUFTED,
            .tail_length = 0.13};
}

// The mane is requested through always_maned, which no other plan sets, while the mane style
// itself stays at the struct's default. The head_tilt of 50 is the steepest of all the plans.
QuadrupedPlan horse() {
    return {.body_x = 0.08,
            .length = 0.5,
            .chest_depth = 0.22,
            .rump_depth = 0.21,
            .front_height = 0.33,
            .hind_height = 0.33,
            .leg_width = 0.052,
            .leg_taper = 0.6,
            .feet = FootShape::HOOF,
            .neck_length = 0.22,
            .neck_width = 0.11,
            .neck_angle = 55.0,
            .head_length = 0.13,
            .head_depth = 0.09,
            .head_tilt = 50.0,
            .muzzle_length = 0.11,
            .muzzle_depth = 0.07,
            .ears = EarShape::POINTED,
            .ear_size = 0.045,
            .tail = TailShape::FLOWING,
            .tail_length = 0.26,
            .always_maned = true};
}

// Sets both gear and mane, and cub_plan treats them differently: the horns are dropped for the
// young, while the CAPE style is copied unchanged.
QuadrupedPlan bovine() {
    return {.body_x = 0.09,
            .length = 0.54,
            .chest_depth = 0.28,
            .rump_depth = 0.25,
            .front_height = 0.24,
            .hind_height = 0.24,
            .shoulder_hump = 0.02,
            .leg_width = 0.065,
            .leg_taper = 0.65,
            .feet = FootShape::HOOF,
            .neck_length = 0.08,
            .neck_width = 0.18,
            .neck_angle = 20.0,
            .head_length = 0.15,
            .head_depth = 0.12,
            .head_tilt = 30.0,
            .muzzle_length = 0.07,
            .muzzle_depth = 0.09,
            .ears = EarShape::DROOPING,
            .ear_size = 0.05,
            .tail = TailShape::TUFTED,
            .tail_length = 0.24,
            .gear = HeadGear::BOVINE_HORNS,
            .mane = ManeStyle::CAPE};
}

// Depth and height add up to 0.26 + 0.14 = 0.40 at both ends, and the neck_angle is zero. The
// SNOUT gear survives cub_plan.
QuadrupedPlan pig() {
    return {.body_x = 0.08,
            .length = 0.52,
            .chest_depth = 0.26,
            .rump_depth = 0.26,
            .front_height = 0.14,
            .hind_height = 0.14,
            .leg_width = 0.055,
            .leg_taper = 0.8,
            .feet = FootShape::HOOF,
            .neck_length = 0.04,
            .neck_width = 0.2,
            .neck_angle = 0.0,
            .head_length = 0.16,
            .head_depth = 0.15,
            .head_tilt = 12.0,
            .muzzle_length = 0.08,
            .muzzle_depth = 0.085,
            .ears = EarShape::POINTED,
            .ear_size = 0.05,
            .tail = TailShape::CURLY,
            .tail_length = 0.06,
            .gear = HeadGear::SNOUT};
}

// The rear is the larger end, 0.08 + 0.32 = 0.40 against 0.1 + 0.28 = 0.38. No tail_length is
// given because the tail shape is NONE; cub_plan still scales whatever default the field holds.
QuadrupedPlan rodent() {
    return {.body_x = 0.07,
            .length = 0.5,
            .chest_depth = 0.28,
            .rump_depth = 0.32,
            .front_height = 0.1,
            .hind_height = 0.08,
            .leg_width = 0.06,
            .leg_taper = 0.8,
            .feet = FootShape::PAW,
            .neck_length = 0.03,
            .neck_width = 0.22,
            .neck_angle = 10.0,
            .head_length = 0.2,
            .head_depth = 0.16,
            .head_tilt = 8.0,
            .muzzle_length = 0.06,
            .muzzle_depth = 0.12,
            .eye_size = 0.028,
            .ears = EarShape::ROUND,
            .ear_size = 0.035,
            .tail = TailShape::NONE};
}

// Long and low: height plus depth is 0.30 at both ends, against a body length of 0.56.
QuadrupedPlan mustelid() {
    return {.body_x = 0.08,
            .length = 0.56,
            .chest_depth = 0.18,
            .rump_depth = 0.18,
            .front_height = 0.12,
            .hind_height = 0.12,
            .leg_width = 0.055,
            .leg_taper = 0.8,
            .feet = FootShape::PAW,
            .neck_length = 0.09,
            .neck_width = 0.14,
            .neck_angle = 30.0,
            .head_length = 0.16,
            .head_depth = 0.13,
            .head_tilt = 10.0,
            .muzzle_length = 0.05,
            .muzzle_depth = 0.07,
            .eye_size = 0.03,
            .ears = EarShape::ROUND,
            .ear_size = 0.04,
            .tail = TailShape::BUSHY,
            .tail_length = 0.3};
}

// The face is requested through the gear field, which holds a single value, so this plan cannot
// also carry horns or another headgear.
QuadrupedPlan primate() {
    return {.body_x = 0.06,
            .length = 0.38,
            .chest_depth = 0.19,
            .rump_depth = 0.17,
            .front_height = 0.25,
            .hind_height = 0.21,
            .leg_width = 0.05,
            .leg_taper = 0.8,
            .feet = FootShape::PAW,
            .neck_length = 0.04,
            .neck_width = 0.13,
            .neck_angle = 35.0,
            .head_length = 0.17,
            .head_depth = 0.16,
            .head_tilt = 5.0,
            .muzzle_length = 0.04,
            .muzzle_depth = 0.08,
            .eye_size = 0.03,
            .ears = EarShape::ROUND,
            .ear_size = 0.035,
            .tail = TailShape::RAISED,
            .tail_length = 0.3,
            .gear = HeadGear::FACE,
            .mane = ManeStyle::CAPE};
}

QuadrupedPlan ape() {
    return {.body_x = 0.05,
            .length = 0.36,
            .chest_depth = 0.3,
            .rump_depth = 0.22,
            .front_height = 0.34,
            .hind_height = 0.18,
            .shoulder_hump = 0.04,
            .leg_width = 0.085,
            .leg_taper = 0.9,
            .feet = FootShape::PAW,
            .neck_length = 0.02,
            .neck_width = 0.18,
            .neck_angle = 30.0,
            .head_length = 0.19,
            .head_depth = 0.19,
            .head_tilt = 0.0,
            .muzzle_length = 0.05,
            .muzzle_depth = 0.1,
            .eye_size = 0.03,
            .ears = EarShape::ROUND,
            .ear_size = 0.035,
            .tail = TailShape::NONE,
            .gear = HeadGear::FACE,
            .mane = ManeStyle::CAPE};
}

// The only plan with a tail longer than its body, 0.42 against 0.4. In cub_plan the tail shrinks
// faster than the body, to 0.294 against 0.328, so that no longer holds for the young.
QuadrupedPlan lemur() {
    return {.body_x = 0.06,
            .length = 0.4,
            .chest_depth = 0.16,
            .rump_depth = 0.16,
            .front_height = 0.2,
            .hind_height = 0.23,
            .leg_width = 0.045,
            .leg_taper = 0.8,
            .feet = FootShape::PAW,
            .neck_length = 0.06,
            .neck_width = 0.11,
            .neck_angle = 35.0,
            .head_length = 0.13,
            .head_depth = 0.12,
            .head_tilt = 8.0,
            .muzzle_length = 0.08,
            .muzzle_depth = 0.055,
            .eye_size = 0.036,
            .ears = EarShape::POINTED,
            .ear_size = 0.045,
            .tail = TailShape::RAISED,
            .tail_length = 0.42};
}

}  // namespace

// Returns an empty optional for any body kind without a case here, so callers must test the result
// before using it. A new quadruped needs both a builder and a case; the default branch means a
// forgotten case gives no plan rather than a failure.
std::optional<QuadrupedPlan> quadruped_plan(AnimalBody body, double size) {
    switch (body) {
        case AnimalBody::BIG_CAT:
            return big_cat();
        case AnimalBody::CANINE:
            return canine();
        case AnimalBody::BEAR:
            return bear();
        case AnimalBody::DEER:
            return deer();
        case AnimalBody::ANTELOPE:
            return antelope();
        case AnimalBody::GIRAFFE:
            return giraffe();
        case AnimalBody::ELEPHANT:
            return elephant();
        case AnimalBody::RHINO:
            return rhino();
        case AnimalBody::CAMEL:
            // The only builder that depends on size, since one body kind covers both humped and
            // humpless animals.
            return camel(size);
        case AnimalBody::HORSE:
            return horse();
        case AnimalBody::BOVINE:
            return bovine();
        case AnimalBody::PIG:
            return pig();
        case AnimalBody::RODENT:
            return rodent();
        case AnimalBody::MUSTELID:
            return mustelid();
        case AnimalBody::PRIMATE:
            return primate();
        case AnimalBody::APE:
            return ape();
        case AnimalBody::LEMUR:
            return lemur();
        default:
            return std::nullopt;
    }
}

// Expects an adult plan: the factors multiply, so a second pass would shrink the legs to 0.78 ×
// 0.78, about 0.61 of their height. Fields not mentioned, such as angles, leg_taper, feet, tail
// shape and mane, are copied as they are. The argument is taken by value, so the caller's plan is
// untouched.
QuadrupedPlan cub_plan(QuadrupedPlan adult) {
    QuadrupedPlan cub = adult;
    // Each step reads and writes only its own field, so their order does not matter. The body
    // shortens while the head grows, which shifts the balance strongly: a deer goes from head 0.13
    // on length 0.46, about 28%, to 0.1755 on 0.3772, about 47%.
    cub.length *= 0.82;
    cub.chest_depth *= 1.05;
    cub.rump_depth *= 1.05;
    cub.front_height *= 0.78;
    cub.hind_height *= 0.78;
    cub.shoulder_hump *= 0.5;
    // Matters only where a plan gives a back hump: a fully humped camel goes from 0.13 to 0.052.
    cub.back_hump *= 0.4;
    // Legs get thicker while their height falls by 22%, so they look stubbier: the deer's 0.045 by
    // 0.34 becomes 0.0495 by 0.2652.
    cub.leg_width *= 1.1;
    cub.neck_length *= 0.7;
    cub.head_length *= 1.35;
    cub.head_depth *= 1.4;
    cub.muzzle_length *= 0.6;
    cub.muzzle_depth *= 1.1;
    cub.eye_size *= 1.5;
    cub.ear_size *= 1.25;
    cub.tail_length *= 0.7;
    // Only these two horn kinds are removed. Ossicones, rhino horns, trunk, snout and face stay,
    // so a new headgear that the young should lack has to be added to this test.
    if (cub.gear == HeadGear::ANTELOPE_HORNS || cub.gear == HeadGear::BOVINE_HORNS) cub.gear = HeadGear::NONE;
    return cub;
}

}  // namespace zoo
