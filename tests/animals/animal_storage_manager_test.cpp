#include "animals/animal_storage_manager.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>

#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::ANIMAL_SOURCES;
using IdRefs::ANIMAL_SPECIES;

std::size_t count_records(const AnimalStorageManager::AnimalsBySpecies& animals) {
    std::size_t count = 0;
    for (const auto& [species, records] : animals) count += records.size();
    return count;
}

class AnimalStorageManagerTest : public testing::GameFixture {
  protected:
    const animal_resource& zebra = content_manager().animals.at(ANIMAL_SPECIES::ZEBRA);
    const animal_resource& panda = content_manager().animals.at(ANIMAL_SPECIES::PANDA_BEAR);
};

TEST_F(AnimalStorageManagerTest, NewAnimalsAreAdultsWithTheNextIdAndANumberedName) {
    const auto first = animal_storage_manager().create_animal(zebra, ANIMAL_SOURCES::QUEST);
    const auto second = animal_storage_manager().create_animal(zebra, ANIMAL_SOURCES::STORE);

    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(second->id, 2);
    EXPECT_EQ(first->species_id, ANIMAL_SPECIES::ZEBRA);
    EXPECT_EQ(first->source, ANIMAL_SOURCES::QUEST);
    EXPECT_EQ(first->animal_name, tr(zebra.tr_name) + " #1");
    EXPECT_GE(first->months_of_life, zebra.months_to_adulthood + zebra.months_of_expected_lifetime / 20);
    EXPECT_LE(first->months_of_life, zebra.months_to_adulthood + zebra.months_of_expected_lifetime * 3 / 10);
    EXPECT_EQ(first->needs_hunger, StoredAnimal::kNewAnimalNeeds);
    EXPECT_EQ(first->total_health, 1.0);
    EXPECT_GE(first->animal_color_variation, 1);
    EXPECT_LE(first->animal_color_variation, zebra.possible_sprite_variations);
}

TEST_F(AnimalStorageManagerTest, OnlyNewAnimalsReachTheConservationScore) {
    AnimalStorageManager& storage = animal_storage_manager();
    int updates = 0;
    const engine::Connection counted = storage.stored_animals_updated.connect([&] { ++updates; });
    conservation_manager().set_conservation_score(100);

    storage.add_animal_data(storage.create_animal(panda, ANIMAL_SOURCES::EXPEDITION), true);
    storage.add_animal_data(storage.create_animal(panda, ANIMAL_SOURCES::EXPEDITION), false);

    EXPECT_EQ(conservation_manager().conservation_score(), 80);
    EXPECT_EQ(storage.current_stored_count(), 2);
    EXPECT_EQ(storage.stored_animals().at(ANIMAL_SPECIES::PANDA_BEAR).size(), 2u);
    EXPECT_EQ(updates, 2);
}

TEST_F(AnimalStorageManagerTest, PlacingAStoredAnimalTakesExactlyThatRecord) {
    AnimalStorageManager& storage = animal_storage_manager();
    storage.start();
    storage.add_animal_data(storage.create_animal(panda, ANIMAL_SOURCES::STORE), false);
    const int placed_id = storage.stored_animals().at(ANIMAL_SPECIES::PANDA_BEAR).front()->id;
    storage.add_animal_data(storage.create_animal(zebra, ANIMAL_SOURCES::STORE), false);
    int updates = 0;
    const engine::Connection counted = storage.stored_animals_updated.connect([&] { ++updates; });

    signal_bus().animal_placed.emit(placed_id);
    signal_bus().animal_placed.emit(9999);

    EXPECT_FALSE(storage.stored_animals().contains(ANIMAL_SPECIES::PANDA_BEAR)) << "its species had no other";
    EXPECT_EQ(storage.current_stored_count(), 1);
    EXPECT_EQ(updates, 2) << "an id that is not stored still announces an update";
}

TEST_F(AnimalStorageManagerTest, TheShopOffersOnlyUnlockedSpecies) {
    AnimalStorageManager& storage = animal_storage_manager();
    storage.renew_available_store_animals();
    EXPECT_EQ(count_records(storage.available_animals_in_store()), 0u) << "nothing unlocked, nothing offered";

    research_manager().unlock_animal(ANIMAL_SPECIES::ZEBRA);
    research_manager().unlock_animal(ANIMAL_SPECIES::PANDA_BEAR);
    std::map<ANIMAL_SPECIES, int> offered;
    for (int renewal = 0; renewal < 100; ++renewal) {
        storage.renew_available_store_animals();
        ASSERT_EQ(count_records(storage.available_animals_in_store()),
                  static_cast<std::size_t>(storage.store_animals_available_count));
        for (const auto& [species, records] : storage.available_animals_in_store()) {
            offered[species] += static_cast<int>(records.size());
            for (const auto& record : records) EXPECT_EQ(record->source, ANIMAL_SOURCES::STORE);
        }
    }
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_GT(offered[ANIMAL_SPECIES::ZEBRA], 10 * offered[ANIMAL_SPECIES::PANDA_BEAR])
        << "a common species is drawn 16 times as often as a rare one";
}

TEST_F(AnimalStorageManagerTest, StartRenewsAnEmptyShopAndThenEvery150Seconds) {
    AnimalStorageManager& storage = animal_storage_manager();
    research_manager().unlock_animal(ANIMAL_SPECIES::ZEBRA);
    int renewals = 0;
    const engine::Connection counted = storage.store_animals_updated.connect([&] { ++renewals; });

    storage.start();
    EXPECT_EQ(renewals, 1);
    play(AnimalStorageManager::renew_timer_default_wait_time - 1.0);
    EXPECT_EQ(renewals, 1);
    play(2.0);
    EXPECT_EQ(renewals, 2);
    EXPECT_NEAR(storage.get_renew_store_time_left(), AnimalStorageManager::renew_timer_default_wait_time - 1,
                1);
}

TEST_F(AnimalStorageManagerTest, LeavingTheGameEmptiesStorageAndShopAndStopsTheRenewals) {
    AnimalStorageManager& storage = animal_storage_manager();
    research_manager().unlock_animal(ANIMAL_SPECIES::ZEBRA);
    storage.start();
    storage.add_animal_data(storage.create_animal(zebra, ANIMAL_SOURCES::STORE), false);
    storage.store_animals_available_count = 6;

    signal_bus().exiting_game_scene.emit();
    EXPECT_TRUE(storage.stored_animals().empty());
    EXPECT_TRUE(storage.available_animals_in_store().empty());
    EXPECT_EQ(storage.current_stored_count(), 0);
    EXPECT_EQ(storage.store_animals_available_count, AnimalStorageManager::kInitialStoreAnimalsCount);
    int renewals = 0;
    const engine::Connection counted = storage.store_animals_updated.connect([&] { ++renewals; });
    play(2 * AnimalStorageManager::renew_timer_default_wait_time);
    EXPECT_EQ(renewals, 0);
}

}  // namespace
}  // namespace zoo
