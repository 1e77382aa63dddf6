#include "animals/animal_storage_manager.h"

#include <algorithm>
#include <string>
#include <vector>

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
    std::vector<const animal_resource*> draw_list;
    for (const auto& [id, species] : research_manager().unlocked_animals) {
        const int weight = AnimalStorageManager::kRarityWeights[static_cast<int>(species->rarity)];
        draw_list.insert(draw_list.end(), static_cast<std::size_t>(weight), species);
    }
    return draw_list;
}

}  // namespace

AnimalStorageManager::AnimalStorageManager()
    : renew_timer_(game_clock(), renew_timer_default_wait_time, [this] { renew_available_store_animals(); }) {
}

// An adult of random gender, colour and age: between 5 % and 30 % of its expected lifetime past adulthood.
std::unique_ptr<StoredAnimal> AnimalStorageManager::create_animal(const animal_resource& species,
                                                                  IdRefs::ANIMAL_SOURCES source) {
    auto animal = std::make_unique<StoredAnimal>();
    animal->create_new_animal({{"id", zoo_manager().generate_animal_id()}}, &species);
    animal->animal_color_variation = rng().randi_range(1, species.possible_sprite_variations);
    animal->months_of_life =
        species.months_to_adulthood +
        static_cast<int>(rng().randf_range(0.05, 0.3) * species.months_of_expected_lifetime);
    animal->source = source;
    animal->animal_name = tr(species.tr_name) + " #" + std::to_string(animal->id);
    return animal;
}

void AnimalStorageManager::add_animal_data(std::unique_ptr<StoredAnimal> animal, bool is_new) {
    if (is_new) conservation_manager().add_new_animal(*animal);
    stored_animals_[animal->species_id].push_back(std::move(animal));
    ++current_stored_count_;
    stored_animals_updated.emit();
}

std::unique_ptr<StoredAnimal> AnimalStorageManager::remove_animal_data(const StoredAnimal& animal) {
    const auto species = stored_animals_.find(animal.species_id);
    if (species == stored_animals_.end()) return nullptr;
    auto& records = species->second;
    const auto found =
        std::ranges::find_if(records, [&](const auto& record) { return record.get() == &animal; });
    if (found == records.end()) return nullptr;
    std::unique_ptr<StoredAnimal> removed = std::move(*found);
    records.erase(found);
    if (records.empty()) stored_animals_.erase(species);
    --current_stored_count_;
    stored_animals_updated.emit();
    return removed;
}

void AnimalStorageManager::renew_available_store_animals() {
    const std::vector<const animal_resource*> draw_list = store_draw_list();
    available_animals_in_store_.clear();
    for (int i = 0; i < store_animals_available_count && !draw_list.empty(); ++i) {
        const animal_resource& species = *draw_list[rng().below(draw_list.size())];
        available_animals_in_store_[species.id].push_back(
            create_animal(species, IdRefs::ANIMAL_SOURCES::STORE));
    }
    renew_timer_.start(renew_timer_default_wait_time);
    store_animals_updated.emit();
}

int AnimalStorageManager::get_renew_store_time_left() const {
    return static_cast<int>(renew_timer_.time_left());
}

void AnimalStorageManager::start() {
    animal_placed_ =
        signal_bus().animal_placed.connect([this](int animal_id) { on_animal_placed(animal_id); });
    renew_timer_.start(loaded_wait_time);
    if (is_store_empty()) renew_available_store_animals();
}

void AnimalStorageManager::reset() {
    renew_timer_.stop();
    animal_placed_.disconnect();
    stored_animals_.clear();
    available_animals_in_store_.clear();
    current_stored_count_ = 0;
    store_animals_available_count = kInitialStoreAnimalsCount;
    loaded_wait_time = renew_timer_default_wait_time;
}

bool AnimalStorageManager::is_store_empty() const {
    return std::ranges::all_of(available_animals_in_store_,
                               [](const auto& entry) { return entry.second.empty(); });
}

void AnimalStorageManager::on_animal_placed(int animal_id) {
    for (const auto& [species, records] : stored_animals_) {
        const auto found =
            std::ranges::find_if(records, [&](const auto& record) { return record->id == animal_id; });
        if (found != records.end()) {
            remove_animal_data(**found);
            return;
        }
    }
    stored_animals_updated.emit();
}

}  // namespace zoo
