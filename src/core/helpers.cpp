#include "core/helpers.h"

namespace zoo {

void Helpers::reset() {}

}  // namespace zoo
