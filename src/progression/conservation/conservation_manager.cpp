#include "progression/conservation/conservation_manager.h"

namespace zoo {

void ConservationManager::reset() {}

}  // namespace zoo
