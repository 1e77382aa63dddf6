#include "core/finance_manager.h"

namespace zoo {

void FinanceManager::reset() {}

}  // namespace zoo
