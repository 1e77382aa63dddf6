#include "core/data_manager.h"

namespace zoo {

void DataManager::reset() {}

}  // namespace zoo
