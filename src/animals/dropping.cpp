/*
 * Draws the heap's look once, at construction, from the shared random generator: a small heap that
 * draws 2 gets column 5.
 */
#include "animals/dropping.h"

#include "core/engine_services.h"
#include "engine/random.h"

namespace zoo {

Dropping::Dropping(engine::Vec2 position, IdRefs::DROPPING_SIZES size)
    : position_(position),
      size_(size),
      sprite_column_(static_cast<int>(rng().below(kColumnsPerSize)) +
                     (size == IdRefs::DROPPING_SIZES::SMALL ? kColumnsPerSize : 0)) {}

}  // namespace zoo
