/*
 * Checks the easing functions over their whole range instead of at a few points only. Most tests
 * walk through the families and modes by number, so a newly added family is picked up without
 * editing them. Fixed values then pin down individual curves, and symmetry and range checks cover
 * the shape between the ends.
 */
#include "engine/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using engine::Ease;
using engine::EaseMode;
using engine::EnumCount;

namespace {

// Calls `check` for each pair of family and mode. The casts rely on the enum values running from 0
// up to the count without gaps.
template <typename F>
void for_each_curve(F&& check) {
    for (int family = 0; family < EnumCount<Ease>::value; ++family) {
        for (int mode = 0; mode < EnumCount<EaseMode>::value; ++mode) {
            // The lambda's expectations do not say which curve they were run for, so the trace
            // adds it to a failure.
            SCOPED_TRACE("family " + std::to_string(family) + " mode " + std::to_string(mode));
            check(static_cast<Ease>(family), static_cast<EaseMode>(mode));
        }
    }
}

constexpr int kSamples = 200;

double sample(int i) { return static_cast<double>(i) / kSamples; }

}  // namespace

// The ends are compared exactly, so an animation finishes precisely on its target. NaN compares
// false with everything and can slip through an ordinary clamp, so its result of 0 is checked
// separately.
TEST(Ease, EveryCurveIsExactlyZeroAtZeroAndOneAtOneAndClampsOutside) {
    for_each_curve([](Ease family, EaseMode mode) {
        EXPECT_EQ(engine::ease(family, mode, 0.0), 0.0);
        EXPECT_EQ(engine::ease(family, mode, 1.0), 1.0);
        EXPECT_EQ(engine::ease(family, mode, -0.5), 0.0);
        EXPECT_EQ(engine::ease(family, mode, 1.5), 1.0);
        EXPECT_EQ(engine::ease(family, mode, std::nan("")), 0.0);
    });
}

// IN_OUT squeezes the IN curve into the first half: QUAD at 0.25 is half of IN at 0.5, 0.25 / 2 =
// 0.125. In the second half it mirrors this, so CUBIC at 0.75 is 1 - 0.125 / 2 = 0.9375.
TEST(Ease, KnownValues) {
    struct Case {
        Ease family;
        EaseMode mode;
        double t;
        double expected;
    };
    const Case cases[] = {
        {Ease::LINEAR, EaseMode::IN, 0.3, 0.3},
        {Ease::LINEAR, EaseMode::IN_OUT, 0.3, 0.3},
        {Ease::QUAD, EaseMode::IN, 0.5, 0.25},
        {Ease::QUAD, EaseMode::OUT, 0.5, 0.75},
        {Ease::QUAD, EaseMode::IN_OUT, 0.25, 0.125},
        {Ease::CUBIC, EaseMode::OUT, 0.5, 0.875},
        {Ease::CUBIC, EaseMode::IN_OUT, 0.75, 0.9375},
        {Ease::SINE, EaseMode::IN, 0.5, 1.0 - std::numbers::sqrt2 / 2.0},
        {Ease::SINE, EaseMode::IN_OUT, 0.5, 0.5},
        {Ease::EXPO, EaseMode::IN, 0.5, 1.0 / 32.0},
        {Ease::EXPO, EaseMode::OUT, 0.5, 31.0 / 32.0},
        {Ease::BACK, EaseMode::IN, 0.5, -0.0876975},
        {Ease::ELASTIC, EaseMode::IN, 0.5, -1.0 / 64.0},
        {Ease::BOUNCE, EaseMode::OUT, 0.5, 0.765625},
        {Ease::BOUNCE, EaseMode::IN, 0.5, 0.234375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << static_cast<int>(c.family) << " mode "
                                        << static_cast<int>(c.mode) << " t " << c.t);
        EXPECT_NEAR(engine::ease(c.family, c.mode, c.t), c.expected, 1e-12);
    }
}

// OUT is IN turned about the point (0.5, 0.5), and IN_OUT maps onto itself under that turn. The
// small tolerance absorbs the rounding in 1 - t.
TEST(Ease, OutMirrorsInAndInOutIsSymmetricAboutTheMiddle) {
    for (int family = 0; family < EnumCount<Ease>::value; ++family) {
        const auto f = static_cast<Ease>(family);
        SCOPED_TRACE(family);
        for (int i = 0; i <= kSamples; ++i) {
            const double t = sample(i);
            EXPECT_NEAR(engine::ease(f, EaseMode::OUT, t), 1.0 - engine::ease(f, EaseMode::IN, 1.0 - t),
                        1e-12);
            EXPECT_NEAR(engine::ease(f, EaseMode::IN_OUT, 1.0 - t),
                        1.0 - engine::ease(f, EaseMode::IN_OUT, t), 1e-12);
        }
    }
}

TEST(Ease, PlainFamiliesRiseSteadilyBounceStaysInRangeBackAndElasticOvershoot) {
    for_each_curve([](Ease family, EaseMode mode) {
        // Starting at 0 and 1 means these change only when a sample leaves that range, so the
        // equality checks below prove that none did.
        double lowest = 0.0;
        double highest = 1.0;
        double previous = 0.0;
        bool rises = true;
        for (int i = 0; i <= kSamples; ++i) {
            const double value = engine::ease(family, mode, sample(i));
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            rises = rises && value >= previous;
            previous = value;
        }
        switch (family) {
            case Ease::BACK:
            case Ease::ELASTIC:
                // Either side is enough, because an IN curve swings below 0 while an OUT curve
                // swings above 1.
                EXPECT_TRUE(lowest < 0.0 || highest > 1.0);
                break;
            case Ease::BOUNCE:
                EXPECT_EQ(lowest, 0.0);
                EXPECT_EQ(highest, 1.0);
                EXPECT_FALSE(rises);
                break;
            // A family without a case of its own is held to the strictest rule: never falling and
            // never leaving 0 to 1.
            default:
                EXPECT_TRUE(rises);
                EXPECT_EQ(lowest, 0.0);
                EXPECT_EQ(highest, 1.0);
        }
    });
}
