#include "core/time_manager.h"

namespace zoo {

void TimeManager::reset() {}

}  // namespace zoo
