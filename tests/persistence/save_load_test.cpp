/*
 * Tests loading at the level of the save manager: what a good file restores, which file is taken
 * when one is damaged, and how impossible numbers are replaced. The tests write a real save, often
 * alter its JSON, load it into a freshly built world and then save again, because a bad load must
 * not spoil the files either. A load that finds nothing readable also stops later saves until the
 * player leaves that game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "persistence/save_fixture.h"
#include "persistence/save_manager.h"

namespace zoo {
namespace {

using engine::Json;

class SaveLoadTest : public testing::SaveFixture {
  protected:
    // The text of a real save of a zoo of this name.
    std::string saved_zoo(const std::string& name) {
        // The text is returned by value, as the next call writes the same file again. The messages
        // are cleared so that this save's own message isn't counted by the test.
        zoo_manager().zoo_name = name;
        save_through_worker();
        messages.clear();
        return *text_of(main_file());
    }
};

TEST_F(SaveLoadTest, TheLoadRestoresTheSavedBlocksInItsPhases) {
    zoo_manager().zoo_name = "Lakeside";
    zoo_manager().starting_zoo_expedition = IdRefs::EXPEDITIONS::JAPAN;
    research_manager().unlock_animal(IdRefs::ANIMAL_SPECIES::RED_PANDA);
    finance_manager().add_money(250.0, IdRefs::PAYMENT_ADD_TYPES::DONATION);
    lay(testing::rect_cells({3, 3}, {3, 8}), 2);
    // Moves the month timer on, so that the time left differs from that of a timer just started.
    play(50.0);
    const double money = finance_manager().current_money();
    const double month_left = time_manager().get_timer_time_left();
    save_through_worker();
    // The clock moves only after the save, so the load has to report exactly these 90 as the time
    // away.
    wall_clock().advance(90);

    engine::LogCapture log;
    EXPECT_EQ(leave_and_load(), SaveSource::MAIN_FILE);
    // The whole log is compared, so this fixes the order of the phases and also shows that a good
    // file causes no warnings.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "loading game", "LOAD PHASE - TILEMAPS", "LOAD PHASE - STORED ANIMALS",
                  "LOAD PHASE - ANIMAL STORE", "LOAD PHASE - PEEP GROUPS", "LOAD PHASE - STAFF",
                  "LOAD PHASE - ZOO MANAGER", "LOAD PHASE - ZOO MANAGER DATA", "LOAD PHASE - SAVE FILE DATA",
                  "LOAD PHASE - RESEARCH", "LOAD PHASE - MARKETING DATA", "LOAD PHASE - UPDATING NAVIGATION",
                  "LOAD FINISHED"}));
    EXPECT_EQ(zoo_manager().zoo_name, "Lakeside");
    EXPECT_EQ(zoo_manager().starting_zoo_expedition, IdRefs::EXPEDITIONS::JAPAN);
    EXPECT_TRUE(research_manager().unlocked_animals.contains(IdRefs::ANIMAL_SPECIES::RED_PANDA));
    EXPECT_DOUBLE_EQ(finance_manager().current_money(), money);
    EXPECT_DOUBLE_EQ(time_manager().get_timer_time_left(), month_left);
    EXPECT_EQ(time_manager().get_delta_unix_time(), 90);
    // The path was laid with type 2, which is the atlas row; {3, 5} lies inside the strip from {3,
    // 3} to {3, 8}.
    EXPECT_EQ(tile_map_ref().get_path_atlas({3, 5}).y, 2);
    // The navigation object was newly made for this load, so the cell is walkable only if the load
    // updated it from the paths.
    EXPECT_TRUE(peep_navigation->navigation().is_walkable({3, 5}));
}

// Which file a load takes, what the player is told, and whether the game's saves go on writing.
TEST_F(SaveLoadTest, TheBackupStandsInForAnUnreadableMainFile) {
    // The two texts differ in the zoo's name, so the name found after a load tells which file it
    // came from.
    const std::string zoo_a = saved_zoo("Main Zoo");
    const std::string zoo_b = saved_zoo("Backup Zoo");
    // These two stay valid JSON: a file can parse and still be refused for a missing or mistyped
    // block.
    Json without_layers = *engine::parse_json(zoo_a, "zoo a");
    without_layers.erase("tilemapData");
    Json wrong_block = *engine::parse_json(zoo_a, "zoo a");
    wrong_block["financeData"] = Json::array({1, 2});

    struct Case {
        const char* name;
        std::optional<std::string> main;  // none: no main file
        std::string backup;
        SaveSource source;
        const char* zoo_name;
    };
    const Case cases[] = {
        {"main fine", zoo_a, zoo_b, SaveSource::MAIN_FILE, "Main Zoo"},
        {"main cut short", zoo_a.substr(0, zoo_a.size() / 2), zoo_b, SaveSource::BACKUP_FILE, "Backup Zoo"},
        {"main missing", std::nullopt, zoo_b, SaveSource::BACKUP_FILE, "Backup Zoo"},
        {"main without tile layers", without_layers.dump(), zoo_b, SaveSource::BACKUP_FILE, "Backup Zoo"},
        {"main with a block of the wrong type", wrong_block.dump(), zoo_b, SaveSource::BACKUP_FILE,
         "Backup Zoo"},
        {"both bad", zoo_a.substr(0, 100), "not a save", SaveSource::NONE, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are written first and the main one is then removed, so nothing from the case
        // before is left over.
        put_files(c.main.value_or(""), c.backup);
        if (!c.main) std::filesystem::remove(main_file());
        messages.clear();
        notifications.clear();

        engine::LogCapture log;
        EXPECT_EQ(leave_and_load(), c.source);
        EXPECT_EQ(zoo_manager().zoo_name, c.zoo_name);
        // The notification is looked for after the start of the game, not straight after the load.
        start_the_game();
        const bool readable = c.source != SaveSource::NONE;
        EXPECT_EQ(log.count("NO SAVE FILE FOUND"), readable ? 0 : 1);
        EXPECT_EQ(notifications,
                  readable ? std::vector<std::string>{} : std::vector<std::string>{tr("SAVE_UNREADABLE")});

        // One automatic and one manual save. Both must work after a readable load, hence two
        // messages, and both must do nothing after an unreadable one.
        save_through_worker();
        save_manager().manual_save_game();
        finish_saving();
        if (readable) {
            EXPECT_EQ(json_of(main_file())["zoo_manager_data"]["zoo_name"], c.zoo_name);
            // Equal texts mean that the damaged or missing file has been replaced too, so the zoo
            // has two good copies again.
            EXPECT_EQ(text_of(backup_file()), text_of(main_file()));
            EXPECT_EQ(messages, std::vector<std::string>(2, tr("GAME_SAVED")));
        } else {
            // Both files stay byte for byte as they were, so whatever can still be rescued from
            // them isn't lost.
            EXPECT_EQ(text_of(main_file()), c.main);
            EXPECT_EQ(text_of(backup_file()), c.backup);
            EXPECT_TRUE(messages.empty());
        }
    }

    // The last case ended with saving blocked. Leaving that game and starting another lifts the
    // block.
    signal_bus().exiting_game_scene.emit();
    start_the_game();
    save_through_worker();
    EXPECT_TRUE(json_of(main_file()).contains("tilemapData")) << "the next game saves again";
}

// Numbers a file may hold that no game could have made: each is read as its safe value, and the next
// save writes only finite numbers.
TEST_F(SaveLoadTest, OutOfRangeNumbersAreReplacedAndNeverWrittenBack) {
    // Gives the file an entry at current_loans/0, which two of the cases below alter.
    finance_manager().create_loan(5000.0);
    play(TimeManager::default_month_time);
    const Json good = *engine::parse_json(saved_zoo("Lakeside"), "Lakeside");

    struct Case {
        const char* pointer;
        Json value;
        std::function<void()> check;
    };
    // The values are valid JSON and finite, so the parser lets them through and the loading code
    // has to judge them. The outcome depends on the field: a loan with an impossible term or
    // amount is dropped whole, money goes back to the starting sum, and an entrance price of 1e300
    // is held at kMaxEntrancePrice.
    const Case cases[] = {
        {"/timeData/current_year", 2147483647, [] { EXPECT_EQ(time_manager().current_year, 0); }},
        {"/timeData/current_month", -2147483648LL, [] { EXPECT_EQ(time_manager().current_month, 1); }},
        {"/financeData/current_loans/0/months_left", -2147483648LL,
         [] { EXPECT_TRUE(finance_manager().current_loans().empty()); }},
        {"/financeData/current_loans/0/amount", 1e300,
         [] { EXPECT_TRUE(finance_manager().current_loans().empty()); }},
        {"/financeData/current_money", 1e308,
         [] { EXPECT_EQ(finance_manager().current_money(), FinanceManager::kStartingMoney); }},
        {"/financeData/monthly_stats/0/expenditures/13", -1e300,
         [] { EXPECT_TRUE(finance_manager().monthly_stats().front().expenditures.empty()); }},
        {"/saveFileData/unixTime", 1e300, [] { EXPECT_EQ(time_manager().last_save_unix_time(), 0); }},
        {"/zoo_manager_data/next_animal_id", 2147483647,
         [] { EXPECT_LE(zoo_manager().next_animal_id(), ZooManager::kMaxIdCounter); }},
        {"/zoo_manager_data/entrance_price", 1e300,
         [] { EXPECT_EQ(zoo_manager().entrance_price(), ZooManager::kMaxEntrancePrice); }},
        {"/zoo_manager_data/zoo_world_position", "(1e300, 5)",
         [] { EXPECT_EQ(zoo_manager().zoo_world_position, zoo_manager().generate_zoo_world_position()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        Json file = good;
        // One value is changed in a fresh copy of the good file, so the cases don't add up.
        file[Json::json_pointer(c.pointer)] = c.value;
        // The same text goes into both files, and MAIN_FILE is still expected: an odd number is
        // repaired in place and doesn't make the file unreadable.
        put_files(file.dump(), file.dump());

        engine::LogCapture log;
        EXPECT_EQ(leave_and_load(), SaveSource::MAIN_FILE);
        c.check();
        EXPECT_GE(log.lines().size(), 8u) << "the phases and a line on the value";

        start_the_game();
        save_through_worker();
        // JSON has no notation for infinity or NaN and the library writes them as null, so a
        // "null" in the text would betray such a number.
        EXPECT_EQ(text_of(main_file())->find("null"), std::string::npos);
        EXPECT_EQ(messages.back(), tr("GAME_SAVED"));
    }
}

// JSON keys are strings. Were the loaded type not turned back into a number, the second donation
// would open an entry of its own; instead 40 and 2 add up to 42 in one.
TEST_F(SaveLoadTest, LoadedPaymentTypesAreWholeNumbersAgain) {
    finance_manager().add_money(40.0, IdRefs::PAYMENT_ADD_TYPES::DONATION);
    save_through_worker();
    leave_and_load();
    start_the_game();
    finance_manager().add_money(2.0, IdRefs::PAYMENT_ADD_TYPES::DONATION);

    const MonthRecord& month = finance_manager().current_month_stats();
    ASSERT_EQ(month.income.size(), 1u) << "one entry per payment type";
    EXPECT_DOUBLE_EQ(*month.income.find(IdRefs::PAYMENT_ADD_TYPES::DONATION), 42.0);
}

}  // namespace
}  // namespace zoo
