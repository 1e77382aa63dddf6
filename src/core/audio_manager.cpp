#include "core/audio_manager.h"

namespace zoo {

void AudioManager::reset() {}

}  // namespace zoo
