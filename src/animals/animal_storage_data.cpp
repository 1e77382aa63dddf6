/*
 * Converts the stored animals and the shop's stock to JSON blocks and back. Saving reads the
 * storage manager and leaves it unchanged. Loading checks each level of a block and drops only the
 * part that is unusable, so one bad record does not cost the others. Loading adds to what the
 * manager already holds and sets the wait that its `start()` reads, so it belongs after `reset()`
 * and before `start()`.
 */
#include "animals/animal_storage_data.h"

#include <memory>
#include <string>
#include <string_view>

#include "animals/animal_storage_manager.h"
#include "animals/stored_animal.h"
#include "engine/log.h"

namespace zoo {

namespace {

constexpr std::string_view kStoredAnimalsKey = "storedAnimalData";
constexpr std::string_view kStoreKey = "AnimalStoreData";
constexpr std::string_view kTimerWaitTimeKey = "TimerWaitTime";
constexpr std::string_view kAvailableCountKey = "store_animals_available_count";
constexpr std::string_view kStoreAnimalsKey = "StoreAnimals";

// A stock larger than this comes from a damaged file: drawing it would stall
// the game.
constexpr int kMostStoreAnimals = 1000;

// The record of a saved form, or null (with a log line) when it is to be
// skipped.
std::unique_ptr<StoredAnimal> restored_record(const engine::Json& data, const ContentManager& catalogue,
                                              const std::string& context) {
    auto animal = std::make_unique<StoredAnimal>();
    // A failed restore may leave the record partly filled; it is destroyed here and never reaches
    // the storage.
    if (!animal->restore_save_data(data, catalogue, context)) {
        engine::log_line(context + ": skipped");
        return nullptr;
    }
    return animal;
}

// Whether `value` is an object; a log line when it is something else than null.
bool is_object(const engine::Json& value, std::string_view context) {
    // Null counts as a block that is simply absent and is passed over without a log line.
    if (value.is_object()) return true;
    if (!value.is_null())
        engine::log_line(std::string(context) +
                         ": not an object, nothing read: " + engine::json_preview(value));
    return false;
}

}  // namespace

engine::Json stored_animal_data_block(const AnimalStorageManager& storage) {
    engine::Json block = engine::Json::object();
    for (const auto& [species, records] : storage.stored_animals()) {
        engine::Json list = engine::Json::array();
        for (const auto& record : records) list.push_back(record->get_saved_data());
        block[std::to_string(static_cast<int>(species))] = std::move(list);
    }
    return block;
}

engine::Json animal_store_data_block(const AnimalStorageManager& storage) {
    engine::Json offered = engine::Json::object();
    for (const auto& [species, records] : storage.available_animals_in_store()) {
        // The stock is written flat, by animal id; `add_store_animal_data` groups it by species
        // again from each record's own `species_id`.
        for (const auto& record : records) offered[std::to_string(record->id)] = record->get_saved_data();
    }
    return {{kTimerWaitTimeKey, storage.get_renew_store_time_left()},
            {kAvailableCountKey, storage.store_animals_available_count},
            {kStoreAnimalsKey, std::move(offered)}};
}

void load_stored_animal_data(const engine::Json& block, const ContentManager& catalogue,
                             AnimalStorageManager& storage) {
    if (!is_object(block, kStoredAnimalsKey)) return;
    // The species key serves only the log lines: the storage files each record under the species
    // the record itself names.
    for (const auto& [species, records] : block.items()) {
        const std::string context = std::string(kStoredAnimalsKey) + " " + engine::text_preview(species);
        if (!records.is_array()) {
            engine::log_line(context + ": not a list, skipped: " + engine::json_preview(records));
            continue;
        }
        for (const engine::Json& data : records) {
            if (data.is_object() && data.contains("id"))
                engine::log_line(context + ": stored animal " + engine::json_preview(data["id"]));
            // False marks the animal as already known, so the conservation manager does not count
            // it as new again.
            if (auto animal = restored_record(data, catalogue, context))
                storage.add_animal_data(std::move(animal), false);
        }
    }
}

void load_animal_store_data(const engine::Json& block, const ContentManager& catalogue,
                            AnimalStorageManager& storage) {
    if (!is_object(block, kStoreKey)) return;
    const std::string context(kStoreKey);
    // Zero is allowed and means an empty stock; 1001 is out of range and gives the initial count.
    storage.store_animals_available_count =
        engine::read_in_range(block, kAvailableCountKey, AnimalStorageManager::kInitialStoreAnimalsCount, 0,
                              kMostStoreAnimals, context);
    const int wait_time =
        engine::read_in_range(block, kTimerWaitTimeKey, AnimalStorageManager::renew_timer_default_wait_time,
                              0, AnimalStorageManager::renew_timer_default_wait_time, context);
    // The saved time is cut to whole seconds, so a save with 0.7 seconds left holds 0. Such a load
    // leaves `loaded_wait_time` alone, which is the full default after `reset()`.
    if (wait_time != 0) storage.loaded_wait_time = wait_time;
    const auto offered = block.find(kStoreAnimalsKey);
    // With no stock read the shop stays empty, and the manager's `start()` draws a new one.
    if (offered == block.end()) return;
    const std::string offered_context = context + " " + std::string(kStoreAnimalsKey);
    if (!is_object(*offered, offered_context)) return;
    for (const auto& [id, data] : offered->items()) {
        if (auto animal = restored_record(data, catalogue, offered_context + " " + engine::text_preview(id)))
            storage.add_store_animal_data(std::move(animal));
    }
}

}  // namespace zoo
