#include "progression/expedition/expedition_manager.h"

namespace zoo {

void ExpeditionManager::reset() {}

}  // namespace zoo
