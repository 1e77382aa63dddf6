#pragma once

#include "engine/object.h"

namespace zoo {

// A shop building or staff station of the zoo, owned by the building manager.
class Building : public engine::Object {};

// A building from which staff work.
class StaffStation : public Building {};

}  // namespace zoo
