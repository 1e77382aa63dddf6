#pragma once

#include <cstddef>
#include <vector>

#include "animals/animal_storage_manager.h"
#include "animals/stored_animal.h"
#include "core/content_manager.h"
#include "scene/main.h"
#include "world/enclosures/enclosure.h"
#include "world/tile_map_ref.h"

namespace bench {

// `count` new adults of the species, each bought into storage and placed as the ANIMAL tool places it, on
// cells spread over the gated enclosure that animals may stand on. Answers how many came into the world.
inline int place_herd(zoo::Main& main, const zoo::Enclosure& enclosure, zoo::IdRefs::ANIMAL_SPECIES species,
                      int count) {
    std::vector<engine::Cell> free;
    for (const engine::Cell cell : enclosure.cells().ordered()) {
        if (!zoo::tile_map_ref().is_invalid_enclosure_tile(cell) && !zoo::tile_map_ref().is_water_tile(cell))
            free.push_back(cell);
    }
    const zoo::animal_resource& record = zoo::content_manager().animals.at(species);
    zoo::AnimalStorageManager& storage = zoo::animal_storage_manager();
    int placed = 0;
    for (int index = 0; index < count && !free.empty(); ++index) {
        auto bought = storage.create_animal(record, zoo::IdRefs::ANIMAL_SOURCES::STORE);
        const int id = bought->id;
        storage.add_animal_data(std::move(bought), false);
        const engine::Cell cell = free[static_cast<std::size_t>(index) * free.size() / count];
        if (main.animal_manager.spawn_stored_animal(zoo::TileMapRef::cell_to_position(cell), id)) ++placed;
    }
    return placed;
}

}  // namespace bench
