#include "core/frame_timer.h"

namespace zoo {

void FrameTimer::reset() {}

}  // namespace zoo
