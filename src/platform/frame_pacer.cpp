/*
 * Turns a measured frame time into the wait before the next frame, shortened by what the last
 * reported wait overslept.
 */
#include "platform/frame_pacer.h"

#include <algorithm>

namespace platform {

void FramePacer::set_refresh_rate(double hz) { period_ = 1.0 / (hz > 0.0 ? hz : kFallbackRefreshHz); }

double FramePacer::wait_after(double frame_seconds) const {
    if (frame_seconds >= kPacedByDisplay * period_) return 0.0;
    // At 60 Hz, a 10 ms frame after a 1 ms oversleep waits about 5.7 ms.
    return std::max(0.0, period_ - frame_seconds - overshoot_);
}

void FramePacer::waited(double requested_seconds, double actual_seconds) {
    overshoot_ = std::clamp(actual_seconds - requested_seconds, 0.0, kMaxCarriedOvershoot);
}

}  // namespace platform
