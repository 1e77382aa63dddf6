#include "progression/quests/quest_manager.h"

namespace zoo {

void QuestManager::reset() {}

}  // namespace zoo
