#pragma once

#include <map>

#include "core/id_refs.h"

namespace zoo {

// The trees standing on an enclosure's cells: their count, and their count by species and by biome (a tree
// counts once for each of its biomes).
struct EnclosureTrees {
    int tree_count = 0;
    std::map<IdRefs::TREE_SPECIES, int> species;
    std::map<IdRefs::BIOMES, int> biomes;
};

}  // namespace zoo
