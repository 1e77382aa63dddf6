#include "core/research_manager.h"

namespace zoo {

void ResearchManager::reset() {}

}  // namespace zoo
