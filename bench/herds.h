#pragma once

#include <cstddef>
#include <vector>

#include "animals/animal_feed.h"
#include "animals/animal_storage_manager.h"
#include "animals/stored_animal.h"
#include "core/content_manager.h"
#include "engine/signal.h"
#include "scene/main.h"
#include "world/enclosures/enclosure.h"
#include "world/tile_map_ref.h"

namespace bench {

// The enclosure's dry cells that animals may stand on, in the enclosure's order.
inline std::vector<engine::Cell> dry_standing_cells(const zoo::Enclosure& enclosure) {
    std::vector<engine::Cell> cells;
    for (const engine::Cell cell : enclosure.cells().ordered()) {
        if (!zoo::tile_map_ref().is_invalid_enclosure_tile(cell) && !zoo::tile_map_ref().is_water_tile(cell))
            cells.push_back(cell);
    }
    return cells;
}

// `count` new adults of the species, each bought into storage and placed as the ANIMAL tool places it, on
// dry cells spread over the gated enclosure. Answers how many came into the world.
inline int place_herd(zoo::Main& main, const zoo::Enclosure& enclosure, zoo::IdRefs::ANIMAL_SPECIES species,
                      int count) {
    const std::vector<engine::Cell> free = dry_standing_cells(enclosure);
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

// A feed spot on the first dry cell from the middle of the enclosure (which holds animals) that takes one,
// filled now and again each time it runs out, as a zookeeper would. The refills last as long as the
// connection.
inline engine::Connection keep_fed(zoo::Enclosure& enclosure) {
    const std::vector<engine::Cell> cells = dry_standing_cells(enclosure);
    for (std::size_t index = cells.size() / 2; index < cells.size(); ++index) {
        zoo::AnimalFeed* spot = enclosure.add_new_feed_instance(cells[index]);
        if (!spot) continue;
        spot->fill();
        return spot->running_out.connect([spot] { spot->fill(); });
    }
    return {};
}

}  // namespace bench
