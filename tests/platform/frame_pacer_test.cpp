#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr double kMs = 0.001;

TEST(FramePacer, PeriodFollowsTheDisplayAndFallsBackToSixtyHertz) {
    FramePacer pacer;
    EXPECT_DOUBLE_EQ(pacer.period(), 1.0 / 60.0);
    pacer.set_refresh_rate(144.0);
    EXPECT_DOUBLE_EQ(pacer.period(), 1.0 / 144.0);
    pacer.set_refresh_rate(0.0);  // SDL does not know
    EXPECT_DOUBLE_EQ(pacer.period(), 1.0 / 60.0);
}

TEST(FramePacer, WaitsOutTheRestOfThePeriodOnlyAfterAQuickFrame) {
    struct Case {
        double frame_seconds;
        double wait;
    };
    const double period = 1.0 / 60.0;
    const Case cases[] = {
        {0.0, period},
        {4 * kMs, period - 4 * kMs},
        {0.9 * period, 0.1 * period},
        {0.96 * period, 0.0},  // presenting waited for the display: vsync works
        {period, 0.0},
        {40 * kMs, 0.0},  // a slow frame is never held up further
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        EXPECT_NEAR(pacer.wait_after(c.frame_seconds), c.wait, 1e-12) << c.frame_seconds;
    }
}

TEST(FramePacer, AWaitThatOversleptShortensTheNextByAtMostTwoMilliseconds) {
    FramePacer pacer;
    const double period = pacer.period();
    pacer.waited(10 * kMs, 10.5 * kMs);
    EXPECT_NEAR(pacer.wait_after(4 * kMs), period - 4.5 * kMs, 1e-12);
    pacer.waited(10 * kMs, 30 * kMs);  // a stall is not paid back
    EXPECT_NEAR(pacer.wait_after(4 * kMs), period - 6 * kMs, 1e-12);
    pacer.waited(10 * kMs, 9 * kMs);  // woke early: nothing to give back
    EXPECT_NEAR(pacer.wait_after(4 * kMs), period - 4 * kMs, 1e-12);
}

}  // namespace
}  // namespace platform
