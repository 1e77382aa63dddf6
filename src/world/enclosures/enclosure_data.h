#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/content/records/fence_resource.h"
#include "core/content_manager.h"
#include "core/id_refs.h"
#include "engine/json.h"
#include "engine/vec2.h"

namespace zoo {

// One enclosure as its save keeps it, in plain values: what the save copies on the main thread, and what
// the load hands to the enclosure manager to build it again.
struct SavedEnclosure {
    int id = 0;
    std::vector<engine::Cell> cells;        // in the enclosure's order
    std::optional<engine::Cell> entrance;   // the door's own cell
    const fence_resource* fence = nullptr;  // never null once read back
    std::string name;
    bool in_work_queue = false;
    engine::Json feed = engine::Json::object();      // the feed spots' records, numbered from 1
    engine::Json droppings = engine::Json::array();  // the droppings' records

    bool operator==(const SavedEnclosure&) const = default;
};

// A saved heap of droppings.
struct SavedDropping {
    engine::Vec2 position;
    IdRefs::DROPPING_SIZES size = IdRefs::DROPPING_SIZES::LARGE;
};

// A record's whole "x" and "y" on the zoo's square, or none.
std::optional<engine::Cell> saved_cell(const engine::Json& record);
// A droppings record {"x", "y", "size"}: none without finite numbers for the position (logged); a size
// that is no member takes LARGE (logged).
std::optional<SavedDropping> saved_dropping(const engine::Json& record);

// The "enclosureData" block: the enclosures numbered from 1 in the order given, each with
// "enclosure_cells" (numbered {"x", "y"}), "enclosure_id", "enclosure_entrance" ({"x", "y"} or null),
// "enclosure_feed", "droppings", "fence_res" (the fence's path), "enclosure_name" and
// "is_enclosure_in_work_queue".
engine::Json enclosure_data_block(std::span<const SavedEnclosure> enclosures);

// The block read back, entries in file order. An entry that is no object or has no usable id is skipped;
// an unknown fence path takes the first fence; cells (and a door) that are not whole or lie off the square
// are dropped; each with a log line. Missing "droppings", "enclosure_name" and work-queue flags take their
// defaults.
std::vector<SavedEnclosure> read_enclosure_data(const engine::Json& block, const ContentManager& catalogue);

}  // namespace zoo
