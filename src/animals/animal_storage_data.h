#pragma once

#include "core/content_manager.h"
#include "engine/json.h"

namespace zoo {

class AnimalStorageManager;

// The storage's "storedAnimalData" block: under each species id (as text) the
// saved forms of its records, in storage order. Copied into plain values, so a
// save under way sees no later change.
engine::Json stored_animal_data_block(const AnimalStorageManager& storage);

// The shop's "AnimalStoreData" block: "TimerWaitTime" (the renewal's whole
// seconds left), "store_animals_available_count" and "StoreAnimals" (the
// stock's saved forms under their ids as text).
engine::Json animal_store_data_block(const AnimalStorageManager& storage);

// Adds every record of a "storedAnimalData" block to the storage as an existing
// animal, however many. A record that is no object or names no species is
// skipped, with a log line.
void load_stored_animal_data(const engine::Json& block, const ContentManager& catalogue,
                             AnimalStorageManager& storage);

// Restores the shop from an "AnimalStoreData" block: the stock size (4 when
// missing or out of range), the first wait of the renewal timer (kept at its
// default when missing, out of range or 0) and the stock.
void load_animal_store_data(const engine::Json& block, const ContentManager& catalogue,
                            AnimalStorageManager& storage);

}  // namespace zoo
