#pragma once

namespace zoo {

class StoredAnimal;

// What the storage and shop boxes ask of the storage service, in one place.

// Sets the stored animal free: its release score when it is releasable, else it is sent away.
void release_stored_animal(const StoredAnimal& animal);
// Every stored animal in turn, as a single release does.
void release_all_stored_animals();
// The shop's record enters storage as a new animal.
void buy_store_animal(const StoredAnimal& animal);

}  // namespace zoo
