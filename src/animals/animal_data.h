#pragma once

#include <vector>

#include "core/content/records/animal_resource.h"
#include "core/content_manager.h"
#include "engine/json.h"
#include "engine/vec2.h"

namespace zoo {

// One placed animal as its save keeps it: the entry copied on the main thread, and on a load the species
// and the whole-pixel position it is spawned at.
struct SavedAnimal {
    int id = 0;
    engine::Json entry;
    const animal_resource* animal_res = nullptr;  // never null once read back
    engine::Vec2 position;
};

// The "animalData" block: each entry under its animal's id, moved in.
engine::Json animal_data_block(std::vector<SavedAnimal> animals);

// The block read back in file order, positions cut to whole pixels. An entry that is no object, names no
// species record or has no finite position is skipped with a log line.
std::vector<SavedAnimal> read_animal_data(const engine::Json& block, const ContentManager& catalogue);

}  // namespace zoo
