#pragma once

#include <span>
#include <vector>

#include "core/content/records/shelter_resource.h"
#include "core/content_manager.h"
#include "core/id_refs.h"
#include "engine/json.h"
#include "engine/vec2.h"

namespace zoo {

// One shelter as its save keeps it, in plain values: copied on the main thread for a save, and handed to
// the shelter manager to build it again on a load.
struct SavedShelter {
    const shelter_resource* shelter_res = nullptr;  // never null once read back
    engine::Cell starting_tile;
    IdRefs::DIRECTIONS direction = IdRefs::DIRECTIONS::E;

    bool operator==(const SavedShelter&) const = default;
};

// The "shelterData" block: the shelters numbered from 1 in the order given, each with "shelter_res" (the
// record's path), "starting_tile_x", "starting_tile_y" and "direction".
engine::Json shelter_data_block(std::span<const SavedShelter> shelters);

// The block read back, entries in numbered order; the start cell's coordinates and the direction are cut
// to whole numbers. An entry that is no object, names no shelter record, or has no finite start cell or
// known direction is skipped with a log line.
std::vector<SavedShelter> read_shelter_data(const engine::Json& block, const ContentManager& catalogue);

}  // namespace zoo
