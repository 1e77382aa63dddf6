#include "core/zoo_manager.h"

namespace zoo {

void ZooManager::reset() {}

}  // namespace zoo
