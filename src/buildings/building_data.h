#pragma once

#include <span>
#include <vector>

#include "core/content/records/building_resource.h"
#include "core/content_manager.h"
#include "core/id_refs.h"
#include "engine/json.h"
#include "engine/vec2.h"

namespace zoo {

// One building as its save keeps it, in plain values: what the save copies on the main thread, and what
// the load hands to the building manager to build it again.
struct SavedBuilding {
    int id = 0;
    const building_resource* building_res = nullptr;  // never null once read back
    IdRefs::DIRECTIONS direction = IdRefs::DIRECTIONS::E;
    engine::Cell start_tile;
    engine::Json shop_data;  // a shop's products and statistics as they came; null for none

    bool operator==(const SavedBuilding&) const = default;
};

// The "buildingData" block: the buildings numbered from 1 in the order given, each with "building_type",
// "building_id", "building_res" (the record's path), "direction", "start_tile" ({"x_pos", "y_pos"}) and,
// for a shop that has it, "shop_data".
engine::Json building_data_block(std::span<const SavedBuilding> buildings);

// The block read back, entries in numbered order. An entry that is no object, has no usable id or start
// cell, or names no building record is skipped with a log line; a missing or bad "direction" faces E.
std::vector<SavedBuilding> read_building_data(const engine::Json& block, const ContentManager& catalogue);

}  // namespace zoo
