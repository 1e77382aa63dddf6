#include "core/game_manager.h"

namespace zoo {

void GameManager::reset() {}

}  // namespace zoo
