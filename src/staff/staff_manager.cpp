#include "staff/staff_manager.h"

namespace zoo {

void StaffManager::reset() {}

}  // namespace zoo
