/*
 * Takes the save manager through whole saves: a request on the main thread, the worker's writes of
 * the main file and its backup, and the completion that a later main-thread step announces. Tests
 * replace the file writer to count, fail or stall those writes, then judge the result by signals,
 * player messages, log lines and the files on disk. thread_save_game only starts a save, so
 * signals and messages are checked after finish_saving, unless a test is proving that nothing has
 * been announced yet. The last test covers the folder itself, where leftovers of interrupted saves
 * are removed.
 */
#include "persistence/save_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/log.h"
#include "persistence/save_fixture.h"
#include "persistence/save_snapshot.h"
#include "persistence/save_validation.h"

namespace zoo {
namespace {

using testing::rect_cells;

class SaveManagerTest : public testing::SaveFixture {};

// Lets a test hold the worker in its first write until the test opens the gate.
class WriteGate {
  public:
    // The returned function keeps a pointer to this gate, so the gate must outlive every write
    // made through it. The wait tests the flag first, so a write that arrives after open() goes
    // straight through.
    SaveFileWriter writer() {
        return [this](const std::filesystem::path& path, std::string_view text) {
            std::unique_lock lock(mutex_);
            opened_.wait(lock, [this] { return open_; });
            return engine::write_file_atomic(path, text);
        };
    }
    // The flag changes under the mutex, so a worker between its check and its sleep cannot miss
    // the wake-up. Nothing closes the gate again: the backup's write, which follows the main
    // file's, does not wait.
    void open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

TEST_F(SaveManagerTest, ASaveWritesTheFileAndItsBackupThenAnnouncesItOnTheMainThread) {
    std::vector<std::string> events;
    const engine::Connection finished =
        save_manager().finished_saving_game.connect([&] { events.push_back("finished_saving_game"); });
    const engine::Connection saved = signal_bus().game_saved.connect([&] { events.push_back("game_saved"); });
    engine::LogCapture log;

    save_manager().thread_save_game();
    EXPECT_TRUE(save_manager().is_saving_game());
    // This waits for the worker but runs no step of the main thread, so the completion is still
    // pending and the event list must be empty.
    save_manager().wait_for_threads();
    EXPECT_TRUE(events.empty()) << "nothing is announced off the main thread";
    finish_saving();

    EXPECT_EQ(events, (std::vector<std::string>{"finished_saving_game", "game_saved"}));
    EXPECT_EQ(messages, std::vector<std::string>{tr("GAME_SAVED")});
    EXPECT_EQ(log.count("starting save"), 1);
    EXPECT_EQ(log.count("Game saved"), 1);
    EXPECT_EQ(main_file(), user_root() / "sandbox_saves" / "Lakeside.json");
    EXPECT_EQ(backup_file(), user_root() / "sandbox_saves" / "backup" / "Lakeside.json");
    EXPECT_EQ(text_of(main_file()), text_of(backup_file()));

    const engine::Json file = json_of(main_file());
    std::vector<std::string> keys;
    for (const auto& [key, block] : file.items()) keys.push_back(key);
    // The keys are compared as a list, so a block that moves fails this as surely as one that is
    // missing or added.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "tilemapData",   "enclosureData",      "animalData",         "sceneryData",
                        "peepGroupData", "zoo_manager_data",   "score_manager_data", "buildingData",
                        "waterData",     "fixtureData",        "staffData",          "AnimalStoreData",
                        "shelterData",   "financeData",        "timeData",           "researchData",
                        "saveFileData",  "availableStaffData", "storedAnimalData",   "marketingData"}));
    EXPECT_EQ(file["saveFileData"]["datetime"], "2026-12-31T00:00:00") << "the fixed wall clock, zero-padded";
    EXPECT_EQ(file["saveFileData"]["unixTime"], static_cast<double>(kUnixTime));
    EXPECT_EQ(file["tilemapData"]["PathLayer"].size(), PathManager::gate_path_cells().size());
    EXPECT_EQ(time_manager().get_delta_unix_time(), 0) << "the save time is the last save's";
}

TEST_F(SaveManagerTest, TwoQuickRequestsGiveOneSave) {
    // Atomic because the writer runs on the worker while the test's thread owns the variable.
    std::atomic<int> writes = 0;
    save_manager().set_file_writer([&](const std::filesystem::path& path, std::string_view text) {
        ++writes;
        return engine::write_file_atomic(path, text);
    });
    int finished = 0;
    const engine::Connection counted = save_manager().finished_saving_game.connect([&] { ++finished; });

    signal_bus().save_game.emit();  // the autosave's or the menu's request
    // No main-thread step runs between the two requests, so the first save cannot have completed
    // when the key arrives and the second request is dropped.
    input_router().route(engine::KeyInput{engine::Key::F5, engine::KeyState::PRESSED}, {});
    finish_saving();

    EXPECT_EQ(finished, 1);
    EXPECT_EQ(writes, 2) << "the main file and its backup, once";
    EXPECT_EQ(messages.size(), 1u);

    input_router().route(engine::KeyInput{engine::Key::F5, engine::KeyState::RELEASED}, {});
    input_router().route(engine::KeyInput{engine::Key::F5, engine::KeyState::PRESSED}, {});
    finish_saving();
    EXPECT_EQ(finished, 2) << "the key saves again once the save is over";
}

TEST_F(SaveManagerTest, RequestsThatAreDroppedRaiseNothing) {
    int finished = 0;
    const engine::Connection counted = save_manager().finished_saving_game.connect([&] { ++finished; });
    input_router().route(engine::KeyInput{engine::Key::F5, engine::KeyState::PRESSED}, {.keyboard = true});
    // Gives a save that was started by mistake the time to finish and be counted; without it the
    // zero below would prove little.
    finish_saving();
    EXPECT_EQ(finished, 0) << "a text field took the key";

    // With the game not running, both the signal and the direct call must be ignored, and no file
    // may appear.
    game_manager().game_running = false;
    signal_bus().save_game.emit();
    save_manager().manual_save_game();
    finish_saving();
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(std::filesystem::exists(main_file()));
}

TEST_F(SaveManagerTest, AFailedWriteKeepsTheLastGoodFilesAndSaysSaveFailed) {
    save_through_worker();
    const std::optional<std::string> good = text_of(main_file());
    ASSERT_TRUE(good);
    // Makes the next save's text differ from the good one. Without a change, a rewritten main file
    // would look the same as a kept one.
    finance_manager().add_money(500.0, IdRefs::PAYMENT_ADD_TYPES::DONATION);

    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> break_it;  // given the saves folder
        // Whether the main file still holds the old text afterwards; false means that the new save
        // replaced it.
        bool main_kept;
        // Follows the main file alone: when just the backup fails, game_saved is still emitted
        // although the player is told that the save failed.
        bool game_saved;
    };
    // Builds a step that installs a writer failing for one folder, picked by the name of the
    // path's parent. The main file's parent is sandbox_saves and the backup's is backup, so each
    // name hits one of the two. The && stops before the real write, so a failing path is not
    // touched on disk.
    const auto failing_file = [](const char* file) {
        return [file](const std::filesystem::path&) {
            save_manager().set_file_writer([file](const std::filesystem::path& path, std::string_view text) {
                return path.parent_path().filename() != file && engine::write_file_atomic(path, text);
            });
        };
    };
    const Case cases[] = {
        {"the main file's write fails", failing_file("sandbox_saves"), true, false},
        {"the backup's write fails", failing_file("backup"), false, true},
        {"a file stands where the backup folder must be",
         [](const std::filesystem::path& folder) {
             std::filesystem::remove_all(folder / "backup");
             ASSERT_TRUE(engine::write_file_atomic(folder / "backup", "in the way"));
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same good pair, since a case with a failing backup leaves the
        // new text in the main file.
        put_files(*good, *good);
        c.break_it(main_file().parent_path());
        messages.clear();
        int saved = 0;
        const engine::Connection counted = signal_bus().game_saved.connect([&] { ++saved; });

        save_through_worker();

        EXPECT_EQ(messages, std::vector<std::string>{tr("SAVE_FAILED")});
        EXPECT_EQ(saved, c.game_saved ? 1 : 0);
        // Compares two booleans. With a failing backup the main file holds the added 500, so it
        // differs from the good text and false matches main_kept.
        EXPECT_EQ(text_of(main_file()) == good, c.main_kept);
        // In the last case a plain file stands in place of the folder, so there is no backup file
        // to compare.
        if (std::filesystem::is_regular_file(backup_file())) {
            EXPECT_EQ(text_of(backup_file()), good);
        }
        // The last case installs no writer of its own; without this reset it would still run with
        // the writer that fails for the backup.
        save_manager().set_file_writer(engine::write_file_atomic);
    }
}

TEST_F(SaveManagerTest, AChangeAfterThePreparationNeverReachesTheFile) {
    WriteGate gate;
    save_manager().set_file_writer(gate.writer());
    const double money = finance_manager().current_money();

    // The state is captured before this call returns, and the worker then stops at the gate. The
    // edits below therefore happen while the save is under way, and the file must show the values
    // from before them.
    save_manager().thread_save_game();
    finance_manager().add_money(700.0, IdRefs::PAYMENT_ADD_TYPES::DONATION);
    zoo_manager().zoo_name = "Renamed";
    const std::span<const engine::Cell> gate_paths = PathManager::gate_path_cells();
    bulldoze({gate_paths.begin(), gate_paths.end()});
    gate.open();
    finish_saving();

    const engine::Json file = json_of(main_file());
    EXPECT_EQ(file["financeData"]["current_money"], money);
    EXPECT_EQ(file["zoo_manager_data"]["zoo_name"], "");
    EXPECT_EQ(file["tilemapData"]["PathLayer"].size(), PathManager::gate_path_cells().size());
}

TEST_F(SaveManagerTest, ASecondSaveRightAfterTheFirstLeavesTheFirstsReadBackItsOwnFile) {
    // Whether the first read-back overlaps the second write depends on thread timing, so the pair
    // of saves is repeated.
    for (int round = 0; round < 10; ++round) {
        save_manager().thread_save_game();
        save_manager().wait_for_threads();
        play(engine::GameClock::kStepSeconds);  // the completion: its read-back starts
        // Moves the clock beyond the tolerance, so that a read-back of the first save that found
        // the second save's stamp would not accept it.
        wall_clock().advance(kSaveStampTolerance + 60);
        save_manager().thread_save_game();  // writes a stamp the first read-back must not see
        finish_saving();
    }
    // Ten rounds of two saves give twenty messages, and a single mismatched read-back would put a
    // different text among them.
    EXPECT_EQ(messages, std::vector<std::string>(20, tr("GAME_SAVED")));
}

TEST_F(SaveManagerTest, TheMainThreadSaveCompletesAtOnce) {
    std::vector<std::string> events;
    const engine::Connection finished =
        save_manager().finished_saving_game.connect([&] { events.push_back("finished_saving_game"); });
    const engine::Connection saved = signal_bus().game_saved.connect([&] { events.push_back("game_saved"); });
    // Both signals have fired by the time this returns, with no step in between; the player's
    // message is checked only after finish_saving.
    save_manager().manual_save_game();
    EXPECT_EQ(events, (std::vector<std::string>{"finished_saving_game", "game_saved"}));
    EXPECT_TRUE(json_of(main_file()).contains("tilemapData"));
    finish_saving();
    EXPECT_EQ(messages, std::vector<std::string>{tr("GAME_SAVED")});
}

TEST_F(SaveManagerTest, ASaveWithoutAWorldOrAFileEndsEarlyWithoutAMessage) {
    struct Case {
        const char* name;
        std::function<void()> take_away;
    };
    for (const Case& c : {Case{"no game scene", [this] { save_manager().detach_world(world()); }},
                          Case{"a file name that would leave the folder",
                               [] { save_manager().set_save_file("../escape.json"); }}}) {
        SCOPED_TRACE(c.name);
        // Puts back what the previous case took away, so that each case fails for its own reason
        // alone.
        attach_world();
        save_manager().set_save_file(kFileName);
        c.take_away();
        int finished = 0;
        int saved = 0;
        const engine::Connection counted = save_manager().finished_saving_game.connect([&] { ++finished; });
        const engine::Connection saves = signal_bus().game_saved.connect([&] { ++saved; });
        engine::LogCapture log;
        save_manager().thread_save_game();
        EXPECT_EQ(finished, 0) << "the completion comes on the main thread's next step";
        // An early end still goes through the completion: finished_saving_game fires once so that
        // listeners are released, while game_saved stays silent.
        finish_saving();
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(saved, 0);
        EXPECT_EQ(log.count("Save initialization failed"), 1);
        EXPECT_TRUE(messages.empty());
    }
    // From sandbox_saves, "../escape.json" would land directly in the user folder, so that is
    // where a stray file is looked for.
    EXPECT_FALSE(std::filesystem::exists(user_root() / "escape.json"));
}

TEST_F(SaveManagerTest, ANumberThatIsNotFiniteRefusesTheSave) {
    save_through_worker();
    const std::optional<std::string> good = text_of(main_file());
    // JSON has no way to write NaN, so the save must be refused as a whole, with the log naming
    // the block and key, and the earlier file left as it was.
    zoo_manager().zoo_world_position = {std::numeric_limits<double>::quiet_NaN(), 4.0};
    messages.clear();
    engine::LogCapture log;
    save_through_worker();
    EXPECT_EQ(messages, std::vector<std::string>{tr("SAVE_FAILED")});
    EXPECT_EQ(log.count("zoo_manager_data/zoo_world_position"), 1);
    EXPECT_EQ(text_of(main_file()), good);
}

// A block's numbers are checked as the writer makes its text.
TEST_F(SaveManagerTest, ANumberThatIsNotFiniteInABlockRefusesItsText) {
    SaveSnapshot snapshot;
    snapshot.blocks.push_back({"financeData", engine::Json{{"money", 10.0}}});
    // A block may be a ready value or a function that yields one. This one is a function, so its
    // infinity can only be found once the text is being made.
    snapshot.blocks.push_back(
        {"fixtureData", std::function<engine::Json()>([] {
             return engine::Json{{"7", {{"x", std::numeric_limits<double>::infinity()}}}};
         })});
    engine::LogCapture log;
    EXPECT_EQ(save_text(snapshot), std::nullopt);
    EXPECT_EQ(log.count("fixtureData/7/x"), 1);
    // With the bad block gone the same snapshot gives a text, so the refusal came from that block.
    snapshot.blocks.pop_back();
    EXPECT_NE(save_text(snapshot), std::nullopt);
}

TEST_F(SaveManagerTest, AutosaveRunsFromTheGameStartUntilTheGameIsLeft) {
    int saves = 0;
    const engine::Connection counted = signal_bus().game_saved.connect([&] { ++saves; });
    signal_bus().game_started.emit();
    play(SaveManager::kAutosaveSeconds);
    // Each autosave is finished before the next interval is played, because a request made during
    // a running save is dropped.
    finish_saving();
    play(SaveManager::kAutosaveSeconds);
    finish_saving();
    EXPECT_EQ(saves, 2);

    signal_bus().exiting_game_scene.emit();
    EXPECT_FALSE(save_manager().is_autosave_running());
}

using SaveFolderTest = testing::GameFixture;

TEST_F(SaveFolderTest, TheFirstUseOfTheSavesFolderClearsWhatInterruptedSavesLeft) {
    const std::filesystem::path folder = user_root() / "sandbox_saves";
    std::filesystem::create_directories(folder / "backup");
    // A process id above the kernel's largest: no process has it.
    const std::vector<std::filesystem::path> stale = {folder / ".Lakeside.json.2147483647.0.tmp",
                                                      folder / "backup" / ".Lakeside.json.2147483647.1.tmp"};
    // Carries this process's own id, so its owner counts as running and the file must survive.
    const std::filesystem::path live = folder / (".Other.json." + std::to_string(getpid()) + ".0.tmp");
    for (const auto& path : stale) ASSERT_TRUE(engine::write_file_atomic(path, "{\"tilemapData\":"));
    ASSERT_TRUE(engine::write_file_atomic(live, "{"));

    // Naming the save file is the first use of the folder and triggers the clearing, so the
    // leftovers have to be in place before it.
    save_manager().set_save_file("Lakeside.json");

    for (const auto& path : stale) EXPECT_FALSE(std::filesystem::exists(path)) << path;
    EXPECT_TRUE(std::filesystem::exists(live)) << "a running game's write may be under way";
}

}  // namespace
}  // namespace zoo
