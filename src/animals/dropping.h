#pragma once

#include "core/id_refs.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

// One heap of dung lying in an enclosure, which owns it; zookeepers clear it.
class Dropping : public engine::Object {
  public:
    static constexpr int kColumnsPerSize = 3;

    // Its look is drawn at random among the columns of its size: 0 to 2 large, 3 to 5 small.
    Dropping(engine::Vec2 position, IdRefs::DROPPING_SIZES size);

    engine::Vec2 position() const { return position_; }
    void set_position(engine::Vec2 position) { position_ = position; }
    IdRefs::DROPPING_SIZES size() const { return size_; }
    int sprite_column() const { return sprite_column_; }

    // A zookeeper's clearing: `getting_cleared` with its position and the keeper's efficiency; the
    // enclosure takes it away with its neighbours.
    void clear_dropping(double efficiency) { getting_cleared.emit(position_, efficiency); }

    engine::Signal<engine::Vec2, double> getting_cleared;
    // The owning enclosure's handling of `getting_cleared`.
    engine::Connection owner_link;

  private:
    engine::Vec2 position_;
    IdRefs::DROPPING_SIZES size_;
    int sprite_column_;
};

}  // namespace zoo
