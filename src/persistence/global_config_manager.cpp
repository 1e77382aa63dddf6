#include "persistence/global_config_manager.h"

namespace zoo {

void GlobalConfigManager::reset() {}

}  // namespace zoo
