/*
 * Remembers the last accepted fingerprint and refuses an equal one.
 */
#include "platform/redraw_gate.h"

namespace platform {

bool RedrawGate::should_draw(std::uint64_t fingerprint) {
    if (shown_ == fingerprint) return false;
    shown_ = fingerprint;
    return true;
}

}  // namespace platform
