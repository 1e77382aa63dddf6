#pragma once

#include "engine/object.h"

namespace zoo {

// A fenced enclosure of the zoo, owned by the enclosure manager.
class Enclosure : public engine::Object {};

}  // namespace zoo
