#include "peeps/score_manager.h"

namespace zoo {

void ScoreManager::reset() {}

}  // namespace zoo
