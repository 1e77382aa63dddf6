#include "persistence/save_manager.h"

namespace zoo {

void SaveManager::reset() {}

}  // namespace zoo
