#pragma once

#include <string>
#include <vector>

#include "animals/animal_manager.h"
#include "core/signal_bus.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/shelters/shelter_manager.h"
#include "world/water/water_manager.h"
#include "world/world_fixture.h"

namespace zoo::testing {

// Enclosures beside a path, with the managers that animals live among, and the texts they tell.
class AnimalFixture : public WorldFixture {
  protected:
    AnimalFixture() {
        tile_map_ref().set_enclosure_manager(&enclosures);
        connections.push_back(signal_bus().tooltip.connect(
            [this](const std::string& text, SignalBus::OptionalPosition) { tooltips.push_back(text); }));
        connections.push_back(signal_bus().notification.connect(
            [this](const std::string& text, engine::Vec2) { notifications.push_back(text); }));
    }
    ~AnimalFixture() override { tile_map_ref().set_enclosure_manager(nullptr); }

    static const animal_resource& species(IdRefs::ANIMAL_SPECIES id) {
        return content_manager().animals.at(id);
    }

    // The rectangle north of a path along the row below it, fenced with the strongest fence, its gate on
    // the path; a step later its navigation areas stand.
    Enclosure& build(engine::Cell from, engine::Cell to) {
        lay(rect_cells({from.x - 2, to.y + 1}, {to.x + 2, to.y + 1}), 1);
        enclosures.build_enclosure({.cells = rect_cells(from, to), .fence = strongest_fence()});
        play(0.5);
        tooltips.clear();
        return *enclosures.get_enclosure_by_cell(from);
    }
    static const fence_resource* strongest_fence() {
        const fence_resource* strongest = nullptr;
        for (const fence_resource& fence : content_manager().fences)
            if (!strongest || fence.fence_level > strongest->fence_level) strongest = &fence;
        return strongest;
    }

    // The saved state of a new adult with these needs.
    static engine::Json state(int id, double hunger = 95.0, double rest = 95.0, double play = 95.0) {
        return {{"id", id},
                {"animal_gender", 0},
                {"needs_rest", rest},
                {"needs_hunger", hunger},
                {"needs_play", play},
                {"is_animal_pregnant", false},
                {"months_pregnant", 0},
                {"is_looking_for_mate", false},
                {"is_infant", false},
                {"months_of_life", 60}};
    }
    Animal* place(IdRefs::ANIMAL_SPECIES id, engine::Cell cell, const engine::Json& saved) {
        return animals.spawn_animal(TileMapRef::cell_to_position(cell), species(id), saved);
    }
    Animal& zebra(engine::Cell cell, int id = 1) {
        return *place(IdRefs::ANIMAL_SPECIES::ZEBRA, cell, state(id));
    }

    EnclosureManager enclosures;
    ShelterManager shelters;
    WaterManager water;
    AnimalManager animals;
    std::vector<std::string> tooltips;
    std::vector<std::string> notifications;
    std::vector<engine::Connection> connections;
};

}  // namespace zoo::testing
