#include "animals/animal_storage_manager.h"

namespace zoo {

void AnimalStorageManager::reset() {}

}  // namespace zoo
