#pragma once

#include <vector>

#include "core/content/records/building_resource.h"
#include "core/id_refs.h"
#include "engine/json.h"
#include "engine/object.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

// A shop building or staff station of the zoo, owned by the building manager, which sets its fields
// before it enters the world.
class Building : public engine::Object {
  public:
    int id = 0;
    engine::Vec2 start_tile;
    IdRefs::DIRECTIONS direction = IdRefs::DIRECTIONS::E;
    const building_resource* building_res = nullptr;
    IdRefs::BUILDINGS building_res_id = IdRefs::BUILDINGS::ICE_CREAM_SHOP;
    std::vector<engine::Cell> used_coordinates;
    engine::Vec2 position;  // the centre of the start cell
    bool is_shop = false;
    // The products and statistics of a shop restored from a save, as they were saved; null otherwise.
    engine::Json product_load_data;

    // Raised by remove_building(), once the player has confirmed.
    engine::Signal<Building&> building_removed;
    void remove_building() { building_removed.emit(*this); }
};

}  // namespace zoo
