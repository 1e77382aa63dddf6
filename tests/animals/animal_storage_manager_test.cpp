/*
 * Exercises the manager that creates animal records, keeps the stored ones and draws the shop's
 * stock. A record is created first and belongs to the caller until it is added to storage; from
 * there it leaves by release or by placement, and a shop record comes in by purchase. The tests
 * watch three results together: the lists by species, the stored count and the conservation score,
 * along with the signals that announce changes. Random results are checked either by seeding the
 * shared rng or over enough draws for chance to even out.
 */
#include "animals/animal_storage_manager.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::ANIMAL_SOURCES;
using IdRefs::ANIMAL_SPECIES;

// Sums the records over the species, because a species can stay in the map with an empty list and
// the map's size would then say nothing about the animals.
std::size_t count_records(const AnimalStorageManager::AnimalsBySpecies& animals) {
    std::size_t count = 0;
    for (const auto& [species, records] : animals) count += records.size();
    return count;
}

class AnimalStorageManagerTest : public testing::GameFixture {
  protected:
    const animal_resource& zebra = content_manager().animals.at(ANIMAL_SPECIES::ZEBRA);
    const animal_resource& panda = content_manager().animals.at(ANIMAL_SPECIES::PANDA_BEAR);

    // Stores a new record of the species with the given source, unbooked, and returns it.
    StoredAnimal& store(const animal_resource& species, ANIMAL_SOURCES source) {
        AnimalStorageManager& storage = animal_storage_manager();
        storage.add_animal_data(storage.create_animal(species, source), false);
        return *storage.stored_animals().at(species.id).back();
    }
};

// Seeds the rng so that a newborn's albino draw (after its gender and colour draws) lands above 98 or not.
void force_albino_draw(bool above, const animal_resource& species) {
    // Replays the two draws that come before the albino draw, with the same ranges, and tries
    // seeds until the third lands on the wanted side. A change to the order or number of draws for
    // a newborn would put the forced value on another draw. The loop has no limit and relies on
    // both sides being reachable.
    for (std::uint64_t seed = 1;; ++seed) {
        rng().seed(seed);
        rng().randi_range(0, 1);
        rng().randi_range(1, species.possible_sprite_variations);
        const bool drawn_above = rng().randi_range(0, AnimalStorageManager::kAlbinoDrawHighest) >
                                 AnimalStorageManager::kAlbinoDrawAbove;
        if (drawn_above == above) {
            // Seeds again to undo the three trial draws, so the newborn gets the same three
            // values.
            rng().seed(seed);
            return;
        }
    }
}

// A newborn of a species for a forced albino draw, and what it comes out as.
struct NewbornCase {
    ANIMAL_SPECIES species;
    bool albino_draw_above;
    bool albino;
    bool egg;
    int conservation_gain;  // 10 for a birth, times the rarity's multiplier
};

TEST_F(AnimalStorageManagerTest, ANewbornIsAnInfantBornInTheZooBookedOnceItIsPlaced) {
    // Flamingo and jaguar get the high draw and still come out in a normal colour, so the draw
    // alone does not decide. The gains are 10 x 1 for the capybara and the flamingo and 10 x 2 for
    // the jaguar and the crocodile.
    const std::vector<NewbornCase> cases{
        {ANIMAL_SPECIES::CAPYBARA, true, true, false, 10},
        {ANIMAL_SPECIES::CAPYBARA, false, false, false, 10},
        {ANIMAL_SPECIES::JAGUAR, true, false, false, 20},  // cannot be albino
        {ANIMAL_SPECIES::AMERICAN_FLAMINGO, true, false, true, 10},
        {ANIMAL_SPECIES::AMERICAN_CROCODILE, true, true, true, 20},
        {ANIMAL_SPECIES::AMERICAN_CROCODILE, false, false, true, 20},
    };
    for (const NewbornCase& c : cases) {
        const animal_resource& species = content_manager().animals.at(c.species);
        SCOPED_TRACE(species.tr_name + (c.albino_draw_above ? " drawn above 98" : " drawn at most 98"));
        conservation_manager().set_conservation_score(100);
        force_albino_draw(c.albino_draw_above, species);

        const auto newborn = animal_storage_manager().create_offsprint_animal(species);

        EXPECT_EQ(newborn->species_id, c.species);
        EXPECT_EQ(newborn->source, ANIMAL_SOURCES::BORN_IN_ZOO);
        EXPECT_EQ(newborn->months_of_life, 0);
        EXPECT_TRUE(newborn->is_infant);
        EXPECT_EQ(newborn->is_egg, c.egg);
        EXPECT_EQ(newborn->animal_name, tr(species.tr_name) + " #" + std::to_string(newborn->id));
        // The albino sprite comes right after the normal ones: with 3 variations the normal values
        // are 1 to 3 and the albino is 4.
        const int albino = species.possible_sprite_variations + 1;
        if (c.albino) {
            EXPECT_EQ(newborn->animal_color_variation, albino);
        } else {
            EXPECT_GE(newborn->animal_color_variation, 1);
            EXPECT_LT(newborn->animal_color_variation, albino);
        }
        EXPECT_EQ(animal_storage_manager().current_stored_count(), 0) << "a newborn is not stored";
        EXPECT_EQ(conservation_manager().conservation_score(), 100) << "not booked before it is placed";
        conservation_manager().add_new_animal(*newborn);
        EXPECT_EQ(conservation_manager().conservation_score(), 100 + c.conservation_gain);
    }
}

TEST_F(AnimalStorageManagerTest, ReleasingBooksTheRecordAndTakesItOut) {
    AnimalStorageManager& storage = animal_storage_manager();
    const StoredAnimal& quest_panda = store(panda, ANIMAL_SOURCES::QUEST);
    store(zebra, ANIMAL_SOURCES::STORE);
    int updates = 0;
    const engine::Connection counted = storage.stored_animals_updated.connect([&] { ++updates; });

    // The reference to the panda must not be used after this call, which takes the record out of
    // storage.
    storage.on_animal_released(quest_panda);
    EXPECT_EQ(conservation_manager().conservation_score(), 30) << "a rare quest animal earns 5 x 6";
    EXPECT_FALSE(storage.stored_animals().contains(ANIMAL_SPECIES::PANDA_BEAR));
    EXPECT_EQ(storage.current_stored_count(), 1);
    EXPECT_EQ(updates, 1);

    // The storage has no panda left by now, so this also covers a species that is missing from the
    // map.
    const auto unstored = storage.create_animal(panda, ANIMAL_SOURCES::QUEST);
    storage.on_animal_released(*unstored);
    EXPECT_EQ(conservation_manager().conservation_score(), 30) << "a record not in storage earns nothing";
    EXPECT_EQ(storage.current_stored_count(), 1);
}

TEST_F(AnimalStorageManagerTest, ReleasingAllEmptiesTheStorageAndBooksEachRelease) {
    AnimalStorageManager& storage = animal_storage_manager();
    store(panda, ANIMAL_SOURCES::QUEST);                    // +30
    store(panda, ANIMAL_SOURCES::QUEST);                    // +30
    // The elderly panda leaves storage without any score, so the total is 30 + 30 + 0 + 5 = 65,
    // while the update signal still comes four times, once a record.
    store(panda, ANIMAL_SOURCES::QUEST).is_elderly = true;  // sent away
    store(zebra, ANIMAL_SOURCES::QUEST);                    // +5
    int updates = 0;
    const engine::Connection counted = storage.stored_animals_updated.connect([&] { ++updates; });

    storage.release_all_animals();

    EXPECT_TRUE(storage.stored_animals().empty());
    EXPECT_EQ(storage.current_stored_count(), 0);
    EXPECT_EQ(conservation_manager().conservation_score(), 65);
    EXPECT_EQ(updates, 4);
}

TEST_F(AnimalStorageManagerTest, ABoughtAnimalMovesFromTheStockIntoTheStorageAsNew) {
    AnimalStorageManager& storage = animal_storage_manager();
    research_manager().unlock_animal(ANIMAL_SPECIES::ZEBRA);
    storage.renew_available_store_animals();
    // A reference into the map, so its size follows the purchases below. It stays valid after the
    // last one because the species keeps its entry when its list runs empty.
    const auto& offered = storage.available_animals_in_store().at(ANIMAL_SPECIES::ZEBRA);
    ASSERT_EQ(offered.size(), 4u);
    const StoredAnimal* chosen = offered[1].get();
    const int chosen_id = chosen->id;
    const std::string chosen_name = chosen->animal_name;

    // The owning pointer moves from one list to the other and the record stays in place, so the
    // address can be compared afterwards.
    storage.on_animal_bought(*chosen);

    EXPECT_EQ(offered.size(), 3u);
    const auto& stored = storage.stored_animals().at(ANIMAL_SPECIES::ZEBRA);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().get(), chosen) << "the same record, id, name, gender, colour and age";
    EXPECT_EQ(stored.front()->id, chosen_id);
    EXPECT_EQ(stored.front()->animal_name, chosen_name);
    EXPECT_EQ(storage.current_stored_count(), 1);

    while (!offered.empty()) storage.on_animal_bought(*offered.front());
    EXPECT_TRUE(storage.available_animals_in_store().contains(ANIMAL_SPECIES::ZEBRA))
        << "the species keeps its empty list until the next renewal";
    EXPECT_EQ(storage.current_stored_count(), 4);
    // This record is already in storage, so it is missing from the offered list and the count must
    // stay at 4.
    storage.on_animal_bought(*stored.front());
    EXPECT_EQ(storage.current_stored_count(), 4) << "a record that is not on offer is not bought";
}

TEST_F(AnimalStorageManagerTest, ARareSpeciesIsDrawnOnceIn17AgainstACommonOne) {
    AnimalStorageManager& storage = animal_storage_manager();
    research_manager().unlock_animal(ANIMAL_SPECIES::ZEBRA);
    research_manager().unlock_animal(ANIMAL_SPECIES::PANDA_BEAR);
    constexpr int kDraws = 1700;
    constexpr int kRenewals = 10;
    storage.store_animals_available_count = kDraws;
    int rare = 0;
    for (int renewal = 0; renewal < kRenewals; ++renewal) {
        storage.renew_available_store_animals();
        // A species that was not drawn may be missing from the map, so it is looked up with find()
        // and not with at(), which would throw.
        const auto pandas = storage.available_animals_in_store().find(ANIMAL_SPECIES::PANDA_BEAR);
        if (pandas != storage.available_animals_in_store().end())
            rare += static_cast<int>(pandas->second.size());
    }
    // 17000 draws at 1/17: 1000 expected, a standard deviation of about 31.
    EXPECT_NEAR(rare, kDraws * kRenewals / 17, 125);
}

TEST_F(AnimalStorageManagerTest, NewAnimalsAreAdultsWithTheNextIdAndANumberedName) {
    const auto first = animal_storage_manager().create_animal(zebra, ANIMAL_SOURCES::QUEST);
    const auto second = animal_storage_manager().create_animal(zebra, ANIMAL_SOURCES::STORE);

    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(second->id, 2);
    EXPECT_EQ(first->species_id, ANIMAL_SPECIES::ZEBRA);
    EXPECT_EQ(first->source, ANIMAL_SOURCES::QUEST);
    EXPECT_EQ(first->animal_name, tr(zebra.tr_name) + " #1");
    // A new adult's age lies between 5 and 30 percent of the expected lifetime past adulthood: for
    // 40 months to adulthood and a lifetime of 200 that is 50 to 100 months.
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

    // The panda added as new takes the score from 100 to 80; the one added with false changes
    // nothing, though both are stored and announced.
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
    // Checked before the line below uses operator[], which would add a missing species with 0 and
    // hide that it was not offered.
    EXPECT_EQ(offered.size(), 2u);
    // With 4 offers a renewal, 100 renewals give 400 draws: about 376 zebras and 24 pandas. Asking
    // for a factor of 10 where 16 is expected leaves room for chance.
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
    // Plays up to 149 seconds, where no renewal may come, then to 151, where one must have come;
    // about 149 seconds of the next wait are then left.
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
    // Moves the offer count off its initial value, so the check below shows a real reset.
    storage.store_animals_available_count = 6;

    signal_bus().exiting_game_scene.emit();
    EXPECT_TRUE(storage.stored_animals().empty());
    EXPECT_TRUE(storage.available_animals_in_store().empty());
    EXPECT_EQ(storage.current_stored_count(), 0);
    EXPECT_EQ(storage.store_animals_available_count, AnimalStorageManager::kInitialStoreAnimalsCount);
    int renewals = 0;
    // Connected after the exit, so a signal sent by the clearing itself is not counted. The 300
    // seconds played would hold two renewals if the timer still ran.
    const engine::Connection counted = storage.store_animals_updated.connect([&] { ++renewals; });
    play(2 * AnimalStorageManager::renew_timer_default_wait_time);
    EXPECT_EQ(renewals, 0);
}

}  // namespace
}  // namespace zoo
