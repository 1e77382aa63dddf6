#pragma once

#include <span>
#include <vector>

#include "core/content_manager.h"
#include "core/content_record.h"
#include "core/id_refs.h"
#include "engine/json.h"
#include "world/scenery/scenery_manager.h"
#include "world/scenery/scenery_objects.h"

namespace zoo {

// One saved object read back: what `on_load_scenery` takes.
struct LoadedScenery {
    IdRefs::SCENERY_TYPES scenery_type = IdRefs::SCENERY_TYPES::TREE;
    const ContentRecord* res = nullptr;  // a record of the kind's class, never null
    SceneryLoadData data;
};

// The "sceneryData" block: the objects numbered from 1 in the order given, each with "scenery_type",
// "x_pos", "y_pos" and "res" (the record's path); a tree adds "atlas_y", a plant "random_y" and a
// decoration "direction".
engine::Json scenery_data_block(std::span<const SavedScenery> scenery);

// The block read back in file order, the position cut to whole pixels. An entry that is no object, has no
// known kind, names no record of its kind, has no finite position, or a row or facing that is not a whole
// number in range is skipped with a log line; a missing row or facing is left to `on_load_scenery`.
std::vector<LoadedScenery> read_scenery_data(const engine::Json& block, const ContentManager& catalogue);

}  // namespace zoo
