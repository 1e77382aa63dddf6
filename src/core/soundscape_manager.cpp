#include "core/soundscape_manager.h"

namespace zoo {

void SoundscapeManager::reset() {}

}  // namespace zoo
