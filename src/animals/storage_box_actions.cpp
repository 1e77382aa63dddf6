/*
 * Carries out the boxes' actions through the conservation and storage services, with a bulk
 * release going through the single one.
 */
#include "animals/storage_box_actions.h"

#include <memory>
#include <vector>

#include "animals/animal_storage_manager.h"
#include "progression/conservation/conservation_manager.h"

namespace zoo {

void release_stored_animal(const StoredAnimal& animal) {
    AnimalStorageManager& storage = animal_storage_manager();
    // Booked while the record still exists: the removal hands back its owning pointer, which is
    // dropped here, so the record is destroyed.
    conservation_manager().add_released_animal(animal);
    storage.remove_animal_data(animal);
}

void release_all_stored_animals() {
    // Gathered before the first release, because each release changes the lists that these loops
    // walk.
    std::vector<const StoredAnimal*> records;
    for (const auto& [species, stored] : animal_storage_manager().stored_animals())
        for (const auto& record : stored) records.push_back(record.get());
    for (const StoredAnimal* record : records) release_stored_animal(*record);
}

void buy_store_animal(const StoredAnimal& animal) {
    animal_storage_manager().add_animal_data(std::make_unique<StoredAnimal>(animal), true);
}

}  // namespace zoo
