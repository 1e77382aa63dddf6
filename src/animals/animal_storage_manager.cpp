/*
 * Owns the stored animals and the shop's stock, two maps from species to lists of records, and
 * moves records between them and out. A purchase takes a record from the shop into storage;
 * placing or releasing an animal takes it out of storage. Each such change updates the count first
 * and then emits a signal, from which the boxes rebuild their rows. A timer replaces the whole
 * stock and restarts itself. Saved data goes in between `reset()` and `start()`.
 */
#include "animals/animal_storage_manager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "animals/animal.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/random.h"
#include "progression/conservation/conservation_manager.h"
#include "services/research_manager.h"
#include "services/zoo_manager.h"

namespace zoo {

namespace {

// The shop's draw list: each unlocked species as often as its rarity's weight.
std::vector<const animal_resource*> store_draw_list() {
    // A species is repeated so that an even draw from the list favours the common ones: with
    // weights of 3 and 1, say, two species fill four places and the first comes up three times in
    // four.
    std::vector<const animal_resource*> draw_list;
    for (const auto& [id, species] : research_manager().unlocked_animals) {
        const int weight = AnimalStorageManager::kRarityWeights[static_cast<int>(species->rarity)];
        draw_list.insert(draw_list.end(), static_cast<std::size_t>(weight), species);
    }
    return draw_list;
}

// A new record of the species with the next id, a random gender and colour, and its numbered name.
std::unique_ptr<StoredAnimal> new_record(const animal_resource& species, IdRefs::ANIMAL_SOURCES source) {
    auto animal = std::make_unique<StoredAnimal>();
    animal->create_new_animal({{"id", zoo_manager().generate_animal_id()}}, &species);
    // Ordinary colours are numbered from 1; the number after the last one is kept for albinos.
    animal->animal_color_variation = rng().randi_range(1, species.possible_sprite_variations);
    animal->source = source;
    // The name contains the id, so this has to follow `create_new_animal`.
    animal->animal_name = tr(species.tr_name) + " #" + std::to_string(animal->id);
    return animal;
}

using AnimalsBySpecies = AnimalStorageManager::AnimalsBySpecies;

// Where `animal` lies in `animals`: its species' entry and its place in that list.
struct RecordPlace {
    AnimalsBySpecies::iterator species;
    std::vector<std::unique_ptr<StoredAnimal>>::iterator record;
};

// Records are matched by address, not by id. A copy, such as the one a shop card keeps, is not
// found, which is why the shop box first looks up the live offer.
std::optional<RecordPlace> find_record(AnimalsBySpecies& animals, const StoredAnimal& animal) {
    const auto species = animals.find(animal.species_id);
    if (species == animals.end()) return std::nullopt;
    auto& records = species->second;
    const auto record =
        std::ranges::find_if(records, [&](const auto& stored) { return stored.get() == &animal; });
    if (record == records.end()) return std::nullopt;
    return RecordPlace{species, record};
}

// Takes the record out of its list, and the species out of `animals` when `drop_empty_species` and it
// has no other; null when `animal` is not there.
std::unique_ptr<StoredAnimal> take_record(AnimalsBySpecies& animals, const StoredAnimal& animal,
                                          bool drop_empty_species) {
    const std::optional<RecordPlace> place = find_record(animals, animal);
    if (!place) return nullptr;
    auto& records = place->species->second;
    // The record is moved out before its slot is erased, since erasing a filled slot would destroy
    // it.
    std::unique_ptr<StoredAnimal> taken = std::move(*place->record);
    records.erase(place->record);
    // This comes last because `records` refers into the entry being erased.
    if (drop_empty_species && records.empty()) animals.erase(place->species);
    return taken;
}

}  // namespace

AnimalStorageManager::AnimalStorageManager()
    : renew_timer_(game_clock(), renew_timer_default_wait_time, [this] { renew_available_store_animals(); }) {
}

// An adult of random gender, colour and age: between 5 % and 30 % of its expected lifetime past adulthood.
std::unique_ptr<StoredAnimal> AnimalStorageManager::create_animal(const animal_resource& species,
                                                                  IdRefs::ANIMAL_SOURCES source) {
    auto animal = new_record(species, source);
    // For adulthood at 24 months and a lifetime of 200, the draw adds 10 to 60 months, giving an
    // age of 34 to 84; fractions of a month are cut off.
    animal->months_of_life =
        species.months_to_adulthood +
        static_cast<int>(rng().randf_range(0.05, 0.3) * species.months_of_expected_lifetime);
    return animal;
}

// Age 0, so an infant until adulthood; a species that can be albino is one 2 times in 101.
std::unique_ptr<StoredAnimal> AnimalStorageManager::create_offsprint_animal(const animal_resource& species) {
    auto animal = new_record(species, IdRefs::ANIMAL_SOURCES::BORN_IN_ZOO);
    // `new_record` has already drawn an ordinary colour; an albino overwrites it with the number
    // after the last one.
    if (species.can_be_albino && rng().randi_range(0, kAlbinoDrawHighest) > kAlbinoDrawAbove)
        animal->animal_color_variation = species.possible_sprite_variations + 1;
    animal->is_infant = true;
    // The young of an egg layer is an egg and an infant at the same time.
    animal->is_egg = species.is_egg_layer;
    return animal;
}

// Only builds the record from the animal's present state. It counts as stored once
// `add_animal_data` takes it, and the animal itself is left unchanged.
std::unique_ptr<StoredAnimal> AnimalStorageManager::store_existing_animal(const Animal& animal) const {
    auto stored = std::make_unique<StoredAnimal>();
    stored->id = animal.id;
    stored->x_pos = animal.position().x;
    stored->y_pos = animal.position().y;
    stored->species_id = animal.animal_species();
    stored->needs_rest = animal.needs_rest();
    stored->needs_hunger = animal.needs_hunger();
    stored->needs_play = animal.needs_play();
    stored->animal_gender = animal.animal_gender;
    stored->is_animal_pregnant = animal.is_animal_pregnant;
    stored->months_pregnant = animal.months_pregnant;
    stored->is_looking_for_mate = animal.is_looking_for_mate;
    stored->is_infant = animal.is_infant;
    stored->is_elderly = animal.is_elderly;
    stored->animal_color_variation = animal.animal_color_variation;
    stored->months_of_life = animal.months_of_life;
    stored->months_in_zoo = animal.months_in_zoo;
    stored->is_inside_shelter = animal.is_inside_shelter();
    stored->animal_name = animal.animal_name;
    stored->source = animal.source;
    stored->is_egg = animal.is_egg;
    // Only the total is copied here, not the separate damages that make it up.
    stored->total_health = animal.health().total_health();
    stored->months_as_egg = animal.months_as_egg;
    return stored;
}

// The conservation manager must see the record before it is moved into the list, as `animal` is
// null afterwards. No maximum is checked here, so the count may pass it.
void AnimalStorageManager::add_animal_data(std::unique_ptr<StoredAnimal> animal, bool is_new) {
    if (is_new) conservation_manager().add_new_animal(*animal);
    stored_animals_[animal->species_id].push_back(std::move(animal));
    ++current_stored_count_;
    stored_animals_updated.emit();
}

// An emptied species is dropped, so each entry of `stored_animals_` has at least one record. The
// signal goes out while `removed` still holds the record, so listeners can replace their pointers
// to it before it can be destroyed. Null means it was not in storage, and nothing is emitted.
std::unique_ptr<StoredAnimal> AnimalStorageManager::remove_animal_data(const StoredAnimal& animal) {
    std::unique_ptr<StoredAnimal> removed = take_record(stored_animals_, animal, true);
    if (!removed) return nullptr;
    --current_stored_count_;
    stored_animals_updated.emit();
    return removed;
}

void AnimalStorageManager::on_animal_released(const StoredAnimal& animal) {
    // Without this check a record that is not in storage would still be reported as released.
    if (!find_record(stored_animals_, animal)) return;
    conservation_manager().add_released_animal(animal);
    // The returned record is not kept, so it is destroyed here, after the conservation manager has
    // read it.
    remove_animal_data(animal);
}

// Each pass removes one record and the last of a species takes its entry along, so `front()` has a
// record to give and the loop ends. Listeners are signalled once per animal.
void AnimalStorageManager::release_all_animals() {
    while (!stored_animals_.empty()) on_animal_released(*stored_animals_.begin()->second.front());
}

void AnimalStorageManager::on_animal_bought(const StoredAnimal& animal) {
    // The shop keeps the species' entry even when its list is now empty, so `is_store_empty` has
    // to look into the lists. A record no longer on offer changes nothing.
    if (std::unique_ptr<StoredAnimal> bought = take_record(available_animals_in_store_, animal, false))
        add_animal_data(std::move(bought), true);
}

void AnimalStorageManager::add_store_animal_data(std::unique_ptr<StoredAnimal> animal) {
    available_animals_in_store_[animal->species_id].push_back(std::move(animal));
}

void AnimalStorageManager::renew_available_store_animals() {
    const std::vector<const animal_resource*> draw_list = store_draw_list();
    available_animals_in_store_.clear();
    // Each draw is made from the full list, so a species can appear more than once. With no
    // species unlocked the list is empty and so is the shop, while the timer still runs on to the
    // next renewal.
    for (int i = 0; i < store_animals_available_count && !draw_list.empty(); ++i) {
        const animal_resource& species = *draw_list[rng().below(draw_list.size())];
        available_animals_in_store_[species.id].push_back(
            create_animal(species, IdRefs::ANIMAL_SOURCES::STORE));
    }
    renew_timer_.start(renew_timer_default_wait_time);
    // Emitted last, so listeners read the new stock and the restarted time.
    store_animals_updated.emit();
}

// Fractions are cut off: 59.9 seconds left reads as 59.
int AnimalStorageManager::get_renew_store_time_left() const {
    return static_cast<int>(renew_timer_.time_left());
}

void AnimalStorageManager::start() {
    animal_placed_ =
        signal_bus().animal_placed.connect([this](int animal_id) { on_animal_placed(animal_id); });
    // A loaded stock only waits out the time it had left; later renewals use the full default. An
    // empty shop is filled at once below, which also restarts the timer with that default.
    renew_timer_.start(loaded_wait_time);
    if (is_store_empty()) renew_available_store_animals();
}

void AnimalStorageManager::reset() {
    // Stopped first, so no renewal fills the shop again after it is cleared.
    renew_timer_.stop();
    animal_placed_.disconnect();
    stored_animals_.clear();
    available_animals_in_store_.clear();
    current_stored_count_ = 0;
    store_animals_available_count = kInitialStoreAnimalsCount;
    loaded_wait_time = renew_timer_default_wait_time;
}

// True also when the map has no entries at all, as before the first renewal.
bool AnimalStorageManager::is_store_empty() const {
    return std::ranges::all_of(available_animals_in_store_,
                               [](const auto& entry) { return entry.second.empty(); });
}

void AnimalStorageManager::on_animal_placed(int animal_id) {
    for (const auto& [species, records] : stored_animals_) {
        const auto found =
            std::ranges::find_if(records, [&](const auto& record) { return record->id == animal_id; });
        if (found != records.end()) {
            // Removing the record changes the list and perhaps the map being walked, so the method
            // must return right after it.
            remove_animal_data(**found);
            return;
        }
    }
    // No stored record has this id; nothing is removed, but listeners are still told to refresh.
    stored_animals_updated.emit();
}

}  // namespace zoo
