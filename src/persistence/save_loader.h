#pragma once

#include "engine/json.h"
#include "persistence/save_world.h"

namespace zoo {

// Whether a parsed file can be loaded: an object with a "tilemapData" object, and every other block that
// the loader knows, where present, an object. Logs why not.
bool is_loadable_save(const engine::Json& data);

// Rebuilds the saved zoo from a file that is_loadable_save accepts, before the game runs: the tile
// layers first, then the blocks in their fixed order ("storedAnimalData", "AnimalStoreData",
// "zoo_manager_data", "score_manager_data", "saveFileData", "researchData", "financeData", "timeData"), each
// phase logged. A missing block is skipped; without "timeData" a full month starts. Ends with a rebuild of
// the visitors' navigation area.
void load_save_document(const engine::Json& data, const SaveWorld& world);

}  // namespace zoo
