#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "animals/animal.h"
#include "animals/animal_data.h"
#include "engine/json.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

class ClickDetectorAreas;
class StoredAnimal;

// Where animals enter and leave the world: the placement check, animals from storage and from a save,
// and their removal. It owns every animal and steps them each game step.
class AnimalManager {
  public:
    AnimalManager();
    AnimalManager(const AnimalManager&) = delete;
    AnimalManager& operator=(const AnimalManager&) = delete;
    ~AnimalManager();

    void set_click_detector_areas(ClickDetectorAreas* areas) { click_areas_ = areas; }

    // A newborn goes this far below its parent.
    static constexpr engine::Vec2 kCubOffset{0.0, 10.0};

    // May the species go there? While the game runs, the first failing test shows its tooltip at the
    // pointer, unless `quiet`.
    bool check_if_valid_position(engine::Vec2 position, const animal_resource& species,
                                 bool quiet = false) const;
    // The ANIMAL tool: the stored animal with this id goes to the position, and leaves storage.
    Animal* spawn_stored_animal(engine::Vec2 position, int stored_animal_id);
    Animal* spawn_stored_animal(engine::Vec2 position, const StoredAnimal& stored);
    // One animal from a saved state. Refused while the game runs: nothing happens; refused while it
    // loads: a living animal goes to storage. Null when no animal came into the world.
    Animal* spawn_animal(engine::Vec2 position, const animal_resource& species,
                         const engine::Json& saved_state);
    // A save's animals, at the end of the step (after the enclosures' gates), in the block's order.
    void spawn_saved_animals(std::vector<SavedAnimal> animals);

    // The "animalData" entries of the animals still in the world, their positions as cached.
    std::vector<SavedAnimal> saved_animals() const;

    // Every animal in the world, in order of arrival (an animal that left is null until the step ends).
    const std::vector<std::unique_ptr<Animal>>& animals() const { return animals_; }
    std::size_t animal_count() const;

    // A birth: the newborn goes below its parent, else on a valid cell of the parent's enclosure, else
    // into storage; it is announced and booked once it is somewhere.
    void spawn_cub(Animal& parent);

  private:
    void step(double delta);
    Animal* place_newborn(const Animal& parent, const StoredAnimal& newborn);
    void despawn_animal(Animal& animal);

    std::vector<std::unique_ptr<Animal>> animals_;
    std::unordered_map<const Animal*, engine::Connection> removal_connections_;
    std::unordered_map<const Animal*, engine::Connection> cub_connections_;
    bool has_left_ = false;  // an animal left during this step
    ClickDetectorAreas* click_areas_ = nullptr;
    engine::Connection stepped_;
};

}  // namespace zoo
