/*
 * Tests saving through the whole game scene: which files a new zoo creates, and that going back to
 * the menu finishes even when no save can be made. Zoos are entered and left one after the other
 * in the same user folder, so files left by one affect the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/new_zoo.h"
#include "engine/file_io.h"

namespace zoo {
namespace {

class SaveGameSceneTest : public testing::GameSceneFixture {
  protected:
    std::filesystem::path saves_folder() const { return user_root() / "sandbox_saves"; }

    // Leaves to the menu the way the in-game menu does; true once the player is back at the menu.
    bool back_at_menu_after(const std::function<void()>& wait) {
        bool left = false;
        // Connected before leaving starts, since the signal may come while on_back_to_menu is
        // still running. With an empty wait it has to, or the result is false.
        const engine::Connection leaving = main().left_game.connect([&] { left = true; });
        main().on_back_to_menu();
        wait();
        return left;
    }
};

TEST_F(SaveGameSceneTest, ANewZooGetsAFileOfItsOwnNamedAfterIt) {
    // The order matters: "a_b" gets its 2 only because "a/b" has already taken a_b.json.
    const std::vector<std::pair<const char*, const char*>> zoos = {
        {"a/b", "a_b.json"}, {"a_b", "a_b 2.json"}, {"../../etc/zoo", "_.._etc_zoo.json"}, {"", "Zoo.json"}};
    for (const auto& [typed, file] : zoos) {
        SCOPED_TRACE(typed);
        enter_new_zoo({.zoo_name = typed});
        finish_start_up();
        EXPECT_EQ(save_manager().current_save_path(), saves_folder() / file);
        leave_game_scene();
        EXPECT_TRUE(std::filesystem::exists(saves_folder() / file));
        EXPECT_TRUE(std::filesystem::exists(saves_folder() / "backup" / file));
    }
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(user_root()))
        entries += entry.is_regular_file();
    // Four zoos with a save and a backup each make 8 files, and the settings file is the ninth;
    // folders don't count.
    EXPECT_EQ(entries, 2 * zoos.size() + 1) << "the saves and the settings file, nothing elsewhere";
}

TEST_F(SaveGameSceneTest, LeavingNeverWaitsForASaveThatWillNotCome) {
    enter_new_zoo();
    EXPECT_TRUE(back_at_menu_after([] {})) << "during the cover the game is not running: nothing is saved";

    enter_new_zoo();
    finish_start_up();
    save_manager().detach_world({.path_manager = &main().path_manager});  // no tile layers to save
    EXPECT_TRUE(back_at_menu_after([this] { finish_saving(); })) << "the save ends early, and completes";

    // Both files are cut short, so the load has no backup to fall back on.
    std::filesystem::create_directories(saves_folder() / "backup");
    for (const char* file :
         {"sandbox_saves/Savanna Gardens.json", "sandbox_saves/backup/Savanna Gardens.json"})
        ASSERT_TRUE(engine::write_file_atomic(user_root() / file, "{\"cut short"));
    enter_saved_zoo();
    finish_start_up();
    EXPECT_TRUE(back_at_menu_after([] {}))
        << "a zoo that could not be read is not saved: nothing to wait for";
    // The damaged text must still be there unchanged: leaving has not written over it.
    EXPECT_EQ(engine::read_file(saves_folder() / "Savanna Gardens.json"), "{\"cut short");
}

}  // namespace
}  // namespace zoo
