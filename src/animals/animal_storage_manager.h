#pragma once

#include <map>
#include <memory>
#include <vector>

#include "animals/stored_animal.h"
#include "core/id_refs.h"
#include "engine/signal.h"
#include "engine/timer.h"

namespace zoo {

class Animal;
class animal_resource;

// Animals off the map: the storage and the animal shop's stock, renewed on a timer.
class AnimalStorageManager {
  public:
    using AnimalsBySpecies = std::map<IdRefs::ANIMAL_SPECIES, std::vector<std::unique_ptr<StoredAnimal>>>;

    static constexpr int maximum_storage = 25;
    static constexpr int kInitialStoreAnimalsCount = 4;
    static constexpr int renew_timer_default_wait_time = 150;
    static constexpr int kRarityWeights[] = {16, 6, 1};  // COMMON, UNCOMMON, RARE
    // A newborn of a species that can be albino is one when a draw of 0..100 is above this.
    static constexpr int kAlbinoDrawHighest = 100;
    static constexpr int kAlbinoDrawAbove = 98;

    AnimalStorageManager();

    // A new adult of the species, not yet stored anywhere.
    std::unique_ptr<StoredAnimal> create_animal(const animal_resource& species,
                                                IdRefs::ANIMAL_SOURCES source);

    // A newborn (an egg for an egg layer), not yet stored anywhere; the birth books it once it is placed.
    std::unique_ptr<StoredAnimal> create_offsprint_animal(const animal_resource& species);

    // A record of a world animal as it is now.
    std::unique_ptr<StoredAnimal> store_existing_animal(const Animal& animal) const;

    // Stores the record; a new animal (bought, found, given) is booked with the conservation record first.
    void add_animal_data(std::unique_ptr<StoredAnimal> animal, bool is_new);
    // Takes the record out of the storage; the caller gets it back, or null if it was not stored.
    std::unique_ptr<StoredAnimal> remove_animal_data(const StoredAnimal& animal);

    // Sets a stored record free: booked with the conservation record, then taken out of the storage.
    void on_animal_released(const StoredAnimal& animal);
    // Releases every stored record, species by species, each list from its first record on.
    void release_all_animals();

    // Moves a record of the stock into the storage as a new animal; its species keeps its (maybe empty)
    // list in the stock until the next renewal. The caller has taken the price.
    void on_animal_bought(const StoredAnimal& animal);
    // Puts a record into the stock under its species.
    void add_store_animal_data(std::unique_ptr<StoredAnimal> animal);

    // The stock drawn afresh from the unlocked species, weighted by rarity.
    void renew_available_store_animals();
    int get_renew_store_time_left() const;

    // Once per game, when it runs: follows placements and starts the shop's renewals.
    void start();

    // Back to the state of a fresh game.
    void reset();

    const AnimalsBySpecies& stored_animals() const { return stored_animals_; }
    const AnimalsBySpecies& available_animals_in_store() const { return available_animals_in_store_; }
    int current_stored_count() const { return current_stored_count_; }

    int store_animals_available_count = kInitialStoreAnimalsCount;
    int loaded_wait_time = renew_timer_default_wait_time;

    engine::Signal<> stored_animals_updated;
    engine::Signal<> store_animals_updated;

  private:
    void on_animal_placed(int animal_id);
    // No record on offer (a bought animal's species keeps its empty list).
    bool is_store_empty() const;

    AnimalsBySpecies stored_animals_;
    AnimalsBySpecies available_animals_in_store_;
    int current_stored_count_ = 0;
    engine::Timer renew_timer_;
    engine::Connection animal_placed_;
};

// The program's one AnimalStorageManager, owned by the services owner.
AnimalStorageManager& animal_storage_manager();

}  // namespace zoo
