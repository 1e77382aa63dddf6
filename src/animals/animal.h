#pragma once

#include "engine/object.h"

namespace zoo {

// An animal of the zoo, owned by the animal manager.
class Animal : public engine::Object {};

}  // namespace zoo
