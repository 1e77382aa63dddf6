#include "core/music_manager.h"

namespace zoo {

void MusicManager::reset() {}

}  // namespace zoo
