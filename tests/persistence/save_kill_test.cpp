#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/content_manager.h"
#include "engine/log.h"
#include "persistence/save_fixture.h"
#include "persistence/save_manager.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "support/headless_run.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/fixtures/fixture_manager.h"
#include "world/paths/path_manager.h"
#include "world/paths/peep_navigation.h"
#include "world/terrain/terrain_manager.h"
#include "world/world_fixture.h"

extern char** environ;

namespace zoo {
namespace {

// The child's user folder; without it the child test does nothing.
constexpr const char* kChildFolderVariable = "ZOO_SAVE_KILL_CHILD";
// How many times each part's child is killed; the parts run side by side, as ctest runs them, so that
// `make test` kills four times kKillsPerPart. bench/save_kill.sh asks for more.
constexpr const char* kKillCountVariable = "ZOO_SAVE_KILLS";
constexpr int kKillsPerPart = 50;
constexpr int kParts = 4;
constexpr const char* kSaveFileName = "Lakeside.json";  // the file that SaveFixture loads
// The kill comes this long after the child's first save, at most: a few saves' time.
constexpr int kLongestWaitMicroseconds = 40'000;

int kill_count() {
    const char* text = std::getenv(kKillCountVariable);
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : kKillsPerPart;
}

// A program that saves a zoo again and again, changing it between saves, until it is killed. It says
// "ready" on its standard output once its first save is on disk. The zoo is the world of a new savanna zoo
// with a paved square; the scene itself (its music takes a third of a second to make) is left out.
TEST(SaveKillChild, SavesUntilKilled) {
    const char* folder = std::getenv(kChildFolderVariable);
    if (!folder) GTEST_SKIP() << "run by SaveKill";
    engine::set_log_sink([](std::string_view) {});  // its standard output is the parent's pipe
    Services services(testing::headless_options(folder));
    TerrainManager terrain_manager;
    PathManager path_manager;
    PeepNavigation peep_navigation;
    EnclosureManager enclosure_manager;
    FixtureManager fixture_manager;
    terrain_manager.generate_random_map(content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA));
    path_manager.build_path(testing::rect_cells({-20, -20}, {20, 20}), 1);
    game_manager().game_running = true;
    save_manager().attach_world({.path_manager = &path_manager,
                                 .enclosure_manager = &enclosure_manager,
                                 .fixture_manager = &fixture_manager});
    save_manager().set_save_file(kSaveFileName);
    for (bool first = true;; first = false) {
        save_manager().thread_save_game();
        testing::finish_saving(services);
        if (first) {
            std::fputs("ready\n", stdout);
            std::fflush(stdout);
        }
        finance_manager().add_money(1.0, IdRefs::PAYMENT_ADD_TYPES::DONATION);
        services.game_clock.step();
    }
}

class SaveKill : public testing::SaveFixture, public ::testing::WithParamInterface<int> {
  protected:
    struct Child {
        pid_t pid = 0;
        int output = -1;  // kept open until the child has ended, so that a late write never fails
    };

    // Starts the child on this test's user folder and returns once its first save is on disk.
    Child start_child() {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
        const std::string filter = "--gtest_filter=SaveKillChild.SavesUntilKilled";
        std::vector<std::string> environment = {std::string(kChildFolderVariable) + "=" +
                                                user_root().string()};
        for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()), nullptr};
        pid_t child = 0;
        EXPECT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        // gtest's own lines come first; the child's word is the last line before it waits to be killed.
        std::string said;
        char byte = 0;
        while (said.find("ready\n") == std::string::npos && read(ready[0], &byte, 1) == 1) said += byte;
        return {child, ready[0]};
    }
};

TEST_P(SaveKill, AKilledSaveLeavesTheMainFileOrItsBackupToLoad) {
    std::mt19937 random(kSeed + GetParam());
    std::uniform_int_distribution<int> wait(0, kLongestWaitMicroseconds);
    const int kills = kill_count();
    const engine::LogCapture quiet;  // a load's phases, a thousand times over
    int from_main = 0;
    int from_backup = 0;
    int unreadable = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const Child child = start_child();
        std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        waitpid(child.pid, &status, 0);
        close(child.output);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
        switch (leave_and_load()) {
            case SaveSource::MAIN_FILE:
                ++from_main;
                break;
            case SaveSource::BACKUP_FILE:
                ++from_backup;
                break;
            case SaveSource::NONE:
                ++unreadable;
                break;
        }
    }
    std::printf("part %d, %d kills: the main file loaded %d times, its backup %d times, neither %d times\n",
                GetParam(), kills, from_main, from_backup, unreadable);
    EXPECT_EQ(unreadable, 0);
}

INSTANTIATE_TEST_SUITE_P(Parts, SaveKill, ::testing::Range(0, kParts));

}  // namespace
}  // namespace zoo
