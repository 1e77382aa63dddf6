/*
 * Saves a zoo with a filled animal storage and a shop part-way through its wait, then loads it as
 * it is or with the file edited first. SetUp makes the save in a run of its own; each test then
 * opens a new run, attaches any watch or log capture, and calls load(), which stops before the
 * cover ends. That gap lets a test compare the loaded records before the shop can renew. Finishing
 * the cover starts the game and, with it, the shop's wait.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "animals/animal_storage_manager.h"
#include "core/content_manager.h"
#include "core/signal_bus.h"
#include "engine/file_io.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "persistence/save_manager.h"
#include "scene/main.h"
#include "scene/services.h"
#include "services/game_manager.h"
#include "support/headless_run.h"
#include "support/temp_folder.h"

namespace zoo {
namespace {

using IdRefs::ANIMAL_SOURCES;
using IdRefs::ANIMAL_SPECIES;
using testing::HeadlessRun;

constexpr int kStoredRecords = 30;        // past the storage's limit, as purchases may take it
constexpr double kShopSecondsLeft = 4.5;  // saved as its whole 4 seconds

// Every record of a storage or stock, in its saved form, species by species.
std::vector<engine::Json> saved_forms(const AnimalStorageManager::AnimalsBySpecies& animals) {
    // Comparing saved forms covers every field the save keeps, and the order of species and of
    // records within them.
    std::vector<engine::Json> forms;
    for (const auto& [species, records] : animals) {
        for (const auto& record : records) forms.push_back(record->get_saved_data());
    }
    return forms;
}

std::vector<engine::Json> stored_forms() { return saved_forms(animal_storage_manager().stored_animals()); }
std::vector<engine::Json> stock_forms() {
    return saved_forms(animal_storage_manager().available_animals_in_store());
}

// The game time at which the loaded game starts, and of the shop's first
// renewal (the load itself renews nothing).
struct RenewalWatch {
    // The slots hold this object's address, so it must stay where it was made. Make it after the
    // run, whose services own the signals, and before load(), or the start could be missed.
    RenewalWatch()
        : started(signal_bus().game_started.connect([this] { start_time = game_clock().now(); })),
          renewed(animal_storage_manager().store_animals_updated.connect([this] {
              // Later renewals are ignored, so a test may play on well past the first one.
              if (!renewal_time) renewal_time = game_clock().now();
          })) {}

    std::optional<double> start_time;
    std::optional<double> renewal_time;
    // Declared after the times, so the connections are destroyed before the values their slots
    // write to.
    engine::Connection started;
    engine::Connection renewed;
};

// A new savanna zoo whose storage holds 30 records, an egg among them, and whose shop has 4.5 s left.
class SaveStorageRoundTrip : public ::testing::Test {
  protected:
    void SetUp() override {
        HeadlessRun run(user_root.path());
        game_manager().is_new_game = true;
        game_manager().starting_expedition = &content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA);
        run.enter_game_scene();
        run.finish_cover();
        AnimalStorageManager& storage = animal_storage_manager();
        const ANIMAL_SPECIES kinds[] = {ANIMAL_SPECIES::ZEBRA, ANIMAL_SPECIES::PANDA_BEAR,
                                        ANIMAL_SPECIES::AMERICAN_FLAMINGO};
        // The 29 adults cycle through the species: 10 zebras (i = 0, 3, ... 27), 10 pandas and 9
        // flamingos. The egg added below makes it 10 flamingos and 30 records.
        for (int i = 0; i < kStoredRecords - 1; ++i) {
            auto animal =
                storage.create_animal(content_manager().animals.at(kinds[i % 3]), ANIMAL_SOURCES::STORE);
            // A different value and name for each record, so that a swapped or repeated one shows
            // up in the comparison.
            animal->needs_play = 10.0 + i;
            animal->animal_name = "Stored " + std::to_string(i);
            storage.add_animal_data(std::move(animal), false);
        }
        auto egg =
            storage.create_offsprint_animal(content_manager().animals.at(ANIMAL_SPECIES::AMERICAN_FLAMINGO));
        egg->months_as_egg = 2;
        storage.add_animal_data(std::move(egg), false);
        // The renewal starts a full wait, so playing all but 4.5 s of it leaves 4 whole seconds to
        // be saved.
        storage.renew_available_store_animals();
        run.play(AnimalStorageManager::renew_timer_default_wait_time - kShopSecondsLeft);
        ASSERT_EQ(storage.get_renew_store_time_left(), 4);
        // Taken after the last play before the save, so they are what the file should give back. A
        // failed check here ends SetUp, and the test body is then not run.
        stored = stored_forms();
        stock = stock_forms();
        ASSERT_EQ(stored.size(), static_cast<std::size_t>(kStoredRecords));
        ASSERT_FALSE(stock.empty());
        // The save must have ended before its path is read and before the run goes out of scope.
        save_manager().thread_save_game();
        run.finish_saving();
        file_name = save_manager().current_save_path().filename().string();
        saved_path = save_manager().current_save_path();
    }

    // The saved zoo loaded, before its cover ends.
    void load(HeadlessRun& run) {
        // The flag and the file name must be set before the scene is entered, which is when they
        // are used. The single step then lets the load happen while the cover is still up.
        game_manager().is_load_game = true;
        save_manager().set_save_file(file_name);
        run.enter_game_scene();
        run.play(engine::GameClock::kStepSeconds);
    }

    // Changes the file between runs, so call it before load(). The edit gets the parsed save and
    // alters it in place.
    void edit_file(const std::function<void(engine::Json&)>& edit) {
        engine::Json file = engine::parse_json(engine::read_file(saved_path).value_or(""), "save").value();
        edit(file);
        ASSERT_TRUE(engine::write_file_atomic(saved_path, file.dump()));
    }

    TempFolder user_root;
    std::filesystem::path saved_path;
    std::string file_name;
    std::vector<engine::Json> stored;
    std::vector<engine::Json> stock;
};

TEST_F(SaveStorageRoundTrip, EveryStoredRecordAndTheStockComeBackAndTheShopRenewsOnItsSavedTime) {
    HeadlessRun run(user_root.path());
    RenewalWatch watch;
    load(run);
    EXPECT_EQ(stored_forms(), stored) << "all 30 records, the egg's months included";
    EXPECT_EQ(animal_storage_manager().current_stored_count(), kStoredRecords);
    EXPECT_EQ(stock_forms(), stock);

    run.finish_cover();
    // A full wait is far longer than needed; the watch keeps the first renewal alone, which should
    // come 4 s after the start and not 4.5.
    run.play(AnimalStorageManager::renew_timer_default_wait_time);
    ASSERT_TRUE(watch.start_time);
    ASSERT_TRUE(watch.renewal_time);
    EXPECT_NEAR(*watch.renewal_time - *watch.start_time, 4.0, engine::GameClock::kStepSeconds);
}

TEST_F(SaveStorageRoundTrip, AnEmptySavedStockRenewsAtOnce) {
    // The saved time of 4 s stays in the file, so a renewal at the start can come from the empty
    // stock alone.
    edit_file([](engine::Json& file) { file["AnimalStoreData"]["StoreAnimals"] = engine::Json::object(); });
    HeadlessRun run(user_root.path());
    RenewalWatch watch;
    load(run);
    EXPECT_TRUE(stock_forms().empty());

    run.finish_cover();
    ASSERT_TRUE(watch.start_time);
    ASSERT_TRUE(watch.renewal_time);
    // Exact equality holds because both times are read from the clock within the same step.
    EXPECT_EQ(*watch.renewal_time, *watch.start_time);
    EXPECT_FALSE(stock_forms().empty());
    // The time left comes in whole seconds, hence the tolerance of 1: with 0.5 s gone the exact
    // value is half a second under the full wait, and the call gives a full second under it.
    EXPECT_NEAR(
        animal_storage_manager().get_renew_store_time_left(),
        AnimalStorageManager::renew_timer_default_wait_time - (game_clock().now() - *watch.start_time), 1.0)
        << "then a full wait";
}

TEST_F(SaveStorageRoundTrip, AnUnknownSpeciesIsSkippedAndAMissingKeyTakesItsStartValue) {
    edit_file([](engine::Json& file) {
        engine::Json& zebras =
            file["storedAnimalData"][std::to_string(static_cast<int>(ANIMAL_SPECIES::ZEBRA))];
        // The first zebra gets a species that does not exist and the second loses a field. With
        // the first one skipped, the second is at the front of the loaded zebras, where its hunger
        // is checked.
        zebras[0]["species_id"] = 999;
        zebras[1].erase("needs_hunger");
        file["AnimalStoreData"].erase("store_animals_available_count");
        file["AnimalStoreData"]["TimerWaitTime"] = 0;
    });
    // In place before the load, so that it catches the messages logged there.
    const engine::LogCapture log;
    HeadlessRun run(user_root.path());
    load(run);

    // Just the one record is dropped: the other 29, the damaged second zebra among them, still
    // load.
    EXPECT_EQ(animal_storage_manager().current_stored_count(), kStoredRecords - 1);
    EXPECT_EQ(log.count("skipped"), 1);
    EXPECT_EQ(log.count("needs_hunger"), 1);
    const auto& zebras = animal_storage_manager().stored_animals().at(ANIMAL_SPECIES::ZEBRA);
    EXPECT_EQ(zebras.front()->needs_hunger, 70.0);
    EXPECT_EQ(animal_storage_manager().store_animals_available_count,
              AnimalStorageManager::kInitialStoreAnimalsCount);
    EXPECT_EQ(animal_storage_manager().loaded_wait_time, AnimalStorageManager::renew_timer_default_wait_time)
        << "a saved 0 keeps the full wait";
}

}  // namespace
}  // namespace zoo
