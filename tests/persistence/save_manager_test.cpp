#include "persistence/save_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/file_io.h"
#include "engine/log.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

class SaveManagerTest : public testing::GameFixture {
  protected:
    SaveManagerTest() {
        save_manager().set_save_file("Lakeside.json");
        game_manager().game_running = true;
        time_manager().start_timer();
    }

    engine::Json saved(const std::filesystem::path& path) const {
        return engine::Json::parse(engine::read_file(path).value_or("null"));
    }

    // The player leaves; the next game's start-up loads the file.
    void leave_and_load() {
        signal_bus().exiting_game_scene.emit();
        save_manager().load_game();
    }
};

TEST_F(SaveManagerTest, SaveWritesTheFileAndItsBackupThenAnnouncesIt) {
    std::vector<std::string> events;
    const engine::Connection finished =
        save_manager().finished_saving_game.connect([&] { events.push_back("finished_saving_game"); });
    const engine::Connection saved_event =
        signal_bus().game_saved.connect([&] { events.push_back("game_saved"); });
    const engine::Connection message =
        signal_bus().top_screen_message.connect([&](const std::string& text) { events.push_back(text); });

    save_manager().save_game();

    EXPECT_EQ(events, (std::vector<std::string>{"finished_saving_game", "game_saved", tr("GAME_SAVED")}));
    EXPECT_EQ(save_manager().current_save_path(), user_root() / "sandbox_saves" / "Lakeside.json");
    EXPECT_EQ(save_manager().backup_save_path(), user_root() / "sandbox_saves" / "backup" / "Lakeside.json");
    const engine::Json file = saved(save_manager().current_save_path());
    EXPECT_EQ(file, saved(save_manager().backup_save_path()));
    for (const char* block :
         {"zoo_manager_data", "financeData", "timeData", "researchData", "saveFileData"}) {
        EXPECT_TRUE(file.contains(block)) << block;
    }
    EXPECT_EQ(file["saveFileData"]["datetime"], "2026-12-31T00:00:00") << "the fixed wall clock, zero-padded";
    EXPECT_EQ(file["saveFileData"]["unixTime"], static_cast<double>(kUnixTime));
    EXPECT_EQ(time_manager().get_delta_unix_time(), 0) << "the save time is the last save's";
}

TEST_F(SaveManagerTest, NothingIsSavedWhileTheGameIsNotRunning) {
    game_manager().game_running = false;
    int finished = 0;
    const engine::Connection counted = save_manager().finished_saving_game.connect([&] { ++finished; });
    signal_bus().save_game.emit();
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(std::filesystem::exists(save_manager().current_save_path()));
}

TEST_F(SaveManagerTest, LoadRestoresTheSavedBlocks) {
    zoo_manager().zoo_name = "Lakeside";
    zoo_manager().starting_zoo_expedition = IdRefs::EXPEDITIONS::JAPAN;
    research_manager().unlock_animal(IdRefs::ANIMAL_SPECIES::RED_PANDA);
    finance_manager().add_money(250.0, IdRefs::PAYMENT_ADD_TYPES::DONATION);
    play(50.0);
    save_manager().save_game();
    wall_clock().advance(90);

    leave_and_load();
    EXPECT_EQ(zoo_manager().zoo_name, "Lakeside");
    EXPECT_EQ(zoo_manager().starting_zoo_expedition, IdRefs::EXPEDITIONS::JAPAN);
    EXPECT_TRUE(research_manager().unlocked_animals.contains(IdRefs::ANIMAL_SPECIES::RED_PANDA));
    EXPECT_DOUBLE_EQ(finance_manager().current_money(), FinanceManager::kStartingMoney + 250.0);
    EXPECT_NEAR(time_manager().get_timer_time_left(), TimeManager::default_month_time - 50.0, 0.1);
    EXPECT_EQ(time_manager().get_delta_unix_time(), 90);
}

TEST_F(SaveManagerTest, ABrokenMainFileLoadsFromTheBackup) {
    zoo_manager().zoo_name = "Lakeside";
    save_manager().save_game();
    ASSERT_TRUE(engine::write_file_atomic(save_manager().current_save_path(), "{\"zoo_manager_data\": {"));

    leave_and_load();
    EXPECT_EQ(zoo_manager().zoo_name, "Lakeside");
}

TEST_F(SaveManagerTest, AZooThatCannotBeReadIsNeverOverwrittenByTheEmptyOne) {
    std::filesystem::create_directories(save_manager().backup_save_path().parent_path());
    for (const auto& path : {save_manager().current_save_path(), save_manager().backup_save_path()}) {
        ASSERT_TRUE(engine::write_file_atomic(path, "not a save"));
    }
    engine::LogCapture log;
    save_manager().load_game();
    EXPECT_EQ(log.count("NO SAVE FILE FOUND"), 1);

    int finished = 0;
    const engine::Connection counted = save_manager().finished_saving_game.connect([&] { ++finished; });
    save_manager().save_game();
    EXPECT_EQ(finished, 1) << "a leaving player still gets to the main menu";
    EXPECT_EQ(engine::read_file(save_manager().current_save_path()), "not a save");

    signal_bus().exiting_game_scene.emit();
    game_manager().game_running = true;
    save_manager().save_game();
    EXPECT_TRUE(saved(save_manager().current_save_path()).contains("timeData"))
        << "the next game saves again";
}

TEST_F(SaveManagerTest, AutosaveRunsFromTheGameStartUntilTheGameIsLeft) {
    int saves = 0;
    const engine::Connection counted = signal_bus().game_saved.connect([&] { ++saves; });
    signal_bus().game_started.emit();
    play(SaveManager::kAutosaveSeconds * 2);
    EXPECT_EQ(saves, 2);

    signal_bus().exiting_game_scene.emit();
    EXPECT_FALSE(save_manager().is_autosave_running());
}

}  // namespace
}  // namespace zoo
