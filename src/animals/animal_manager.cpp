/*
 * Turns saved states into living animals inside enclosures and takes them out again. Placing from
 * storage, loading a save and a birth all end in spawn_animal, which checks the position, builds
 * the animal, connects its signals and announces it. Leaving runs the other way: the animal's own
 * animal_removed signal reaches despawn_animal, which empties the slot in animals_ and hands the
 * object to the clock to be freed. The next compaction in step drops the empty slots, so code that
 * walks animals_ must expect null entries until then.
 */
#include "animals/animal_manager.h"

#include <algorithm>
#include <string>

#include "animals/animal_storage_manager.h"
#include "animals/stored_animal.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/translator.h"
#include "progression/conservation/conservation_manager.h"
#include "services/effects.h"
#include "services/game_manager.h"
#include "services/zoo_manager.h"
#include "world/enclosures/enclosure.h"
#include "world/tile_map_ref.h"

namespace zoo {

// stepped_ is the last member declared, so the connection is made after the animal list exists and
// is destroyed before it.
AnimalManager::AnimalManager()
    : stepped_(game_clock().stepped.connect([this](double delta) { step(delta); })) {}

AnimalManager::~AnimalManager() = default;

// The tests run from general to specific, and each relies on the one before: without an enclosure
// there is no door, species or fence to ask about.
bool AnimalManager::check_if_valid_position(engine::Vec2 position, const animal_resource& species,
                                            bool quiet) const {
    // While a save loads, the refused animal's own log line says it.
    const auto refuse = [quiet](const char* key) {
        if (game_manager().game_running && !quiet) signal_bus().tooltip.emit(tr(key), std::nullopt);
        return false;
    };
    const Enclosure* enclosure = tile_map_ref().get_enclosure_by_cell(TileMapRef::position_to_cell(position));
    if (!enclosure) return refuse("TOOLTIP_REQUIRES_ENCLOSURE");
    if (!enclosure->entrance_door_cell()) return refuse("TOOLTIP_REQUIRES_ENTRANCE");
    // Species are compared by address, so both sides must refer to the same resource object. An
    // enclosure with no species yet accepts any.
    if (enclosure->enclosure_species() && enclosure->enclosure_species() != &species)
        return refuse("TOOLTIP_NO_ANIMAL_MIXING");
    // No fence resource counts as level 0: a species with minimum level 0 still passes, one with
    // minimum level 1 is refused.
    const int fence_level =
        enclosure->fence_res() ? static_cast<int>(enclosure->fence_res()->fence_level) : 0;
    if (fence_level < species.minimum_fence_level) return refuse("TOOLTIP_ENCLOSURE_NOT_SAFE");
    return true;
}

// Searches every species' records for the id. The loops are left as soon as the record is found,
// so their iterators are not used again after a placement, which may change the storage.
Animal* AnimalManager::spawn_stored_animal(engine::Vec2 position, int stored_animal_id) {
    for (const auto& [species, records] : animal_storage_manager().stored_animals()) {
        for (const auto& record : records)
            if (record->id == stored_animal_id) return spawn_stored_animal(position, *record);
    }
    engine::log_line("animal " + std::to_string(stored_animal_id) +
                     " is no longer in storage; nothing placed");
    return nullptr;
}

Animal* AnimalManager::spawn_stored_animal(engine::Vec2 position, const StoredAnimal& stored) {
    const animal_resource* species = content_manager().animals.find(stored.species_id);
    if (!species) {
        engine::log_line("stored animal " + std::to_string(stored.id) +
                         " has no species record; nothing placed");
        return nullptr;
    }
    return spawn_animal(position, *species, stored.get_saved_data());
}

// The id is set before initialize_animal on both paths, because read_saved_state builds a missing
// name from it.
Animal* AnimalManager::spawn_animal(engine::Vec2 position, const animal_resource& species,
                                    const engine::Json& saved_state) {
    const int id = engine::read_or<int>(saved_state, "id", 0, "animal");
    if (!check_if_valid_position(position, species)) {
        if (game_manager().game_running) return nullptr;
        engine::log_line("ERROR - Invalid animal position, adding it to storage");
        // This animal is a local that never enters animals_ and has no enclosure or click areas.
        // It exists just long enough for initialize_animal to deal with the refused state, and is
        // destroyed on return.
        Animal refused;
        refused.id = id;
        refused.initialize_animal(species, position, nullptr, saved_state);
        return nullptr;
    }
    // Not null here: the check above has just found an enclosure at the same cell.
    Enclosure* enclosure = tile_map_ref().get_enclosure_by_cell(TileMapRef::position_to_cell(position));
    auto created = std::make_unique<Animal>(click_areas_);
    // The reference stays valid after the pointer moves into animals_, since the animal itself
    // stays where it is on the heap.
    Animal& animal = *created;
    animal.id = id;
    animal.initialize_animal(species, position, enclosure, saved_state);
    cub_connections_.emplace(&animal,
                             animal.spawn_cub.connect([this](Animal& parent) { spawn_cub(parent); }));
    removal_connections_.emplace(
        &animal, animal.animal_removed.connect([this](Animal& leaving) { despawn_animal(leaving); }));
    // The animal is in the list before animal_placed goes out, so a listener that reads animals()
    // already finds it there.
    animals_.push_back(std::move(created));
    animal.enter_game_scene();
    zoo_manager().add_animal(species.id, id, &animal);
    signal_bus().animal_placed.emit(id);
    effects().wobble(animal, [&animal](engine::Vec2 scale) { animal.sprite_scale = scale; });
    enclosure->add_animal(animal);
    return &animal;
}

// Everything needed from the newborn is read before the last use: once it is moved into storage
// the pointer is null, which is why the name is copied first.
void AnimalManager::spawn_cub(Animal& parent) {
    AnimalStorageManager& storage = animal_storage_manager();
    std::unique_ptr<StoredAnimal> newborn = storage.create_offsprint_animal(parent.animal_res());
    const std::string name = newborn->animal_name;
    conservation_manager().add_new_animal(*newborn);
    if (!place_newborn(parent, *newborn)) storage.add_animal_data(std::move(newborn), false);
    signal_bus().notification.emit(
        engine::format(tr("NOTIFICATION_ANIMAL_BORN"), std::span<const std::string>(&name, 1)),
        parent.position());
}

// Tries the spot below the parent, then the enclosure's cells in their fixed order, and takes the
// first that passes. The checks are quiet because no player chose these spots. Null tells
// spawn_cub to store the newborn instead.
Animal* AnimalManager::place_newborn(const Animal& parent, const StoredAnimal& newborn) {
    const animal_resource& species = parent.animal_res();
    // A parent at (40, 60) gives (40, 70).
    const engine::Vec2 below = parent.position() + kCubOffset;
    if (check_if_valid_position(below, species, true))
        return spawn_animal(below, species, newborn.get_saved_data());
    const Enclosure* enclosure = parent.enclosure();
    if (!enclosure) return nullptr;
    for (const engine::Cell cell : enclosure->cells().ordered()) {
        if (tile_map_ref().is_invalid_enclosure_tile(cell)) continue;
        const engine::Vec2 centre = TileMapRef::cell_to_position(cell);
        if (check_if_valid_position(centre, species, true))
            return spawn_animal(centre, species, newborn.get_saved_data());
    }
    return nullptr;
}

void AnimalManager::spawn_saved_animals(std::vector<SavedAnimal> animals) {
    // The list is moved into the deferred call, since the parameter is gone by the time it runs.
    // Each entry's animal_res must point to a species that still exists then.
    game_clock().defer([this, animals = std::move(animals)] {
        for (const SavedAnimal& saved : animals) spawn_animal(saved.position, *saved.animal_res, saved.entry);
    });
}

std::vector<SavedAnimal> AnimalManager::saved_animals() const {
    std::vector<SavedAnimal> saved;
    for (const auto& animal : animals_)
        if (animal)
            saved.push_back(
                {.id = animal->id,
                 .entry = animal->get_saved_data(),
                 .animal_res = &animal->animal_res(),
                 .position = {animal->cached_global_position_x, animal->cached_global_position_y}});
    return saved;
}

// Counts filled slots, not the size of the list: five slots of which one was emptied this step
// give 4.
std::size_t AnimalManager::animal_count() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(animals_, [](const auto& animal) { return animal != nullptr; }));
}

// Walks by index and reads the size anew each time, so an animal added during the loop, which may
// reallocate the vector, does no harm to the walk and is stepped in the same pass. Slots are
// erased after the loop, so no index shifts under it.
void AnimalManager::step(double delta) {
    for (std::size_t i = 0; i < animals_.size(); ++i)
        if (Animal* animal = animals_[i].get()) animal->physics_process(delta);
    if (!has_left_) return;
    std::erase(animals_, nullptr);
    has_left_ = false;
}

// Runs inside a signal the animal itself is emitting, so the object must outlive this call:
// defer_free takes it over instead of deleting it here. The slot stays behind as null, and
// has_left_ asks step to remove it.
void AnimalManager::despawn_animal(Animal& animal) {
    zoo_manager().remove_animal(animal.animal_species(), animal.id);
    removal_connections_.erase(&animal);
    cub_connections_.erase(&animal);
    const auto owned =
        std::ranges::find_if(animals_, [&animal](const auto& held) { return held.get() == &animal; });
    if (owned == animals_.end()) return;
    game_clock().defer_free(std::move(*owned));
    has_left_ = true;
}

}  // namespace zoo
