/*
 * Starts the real game program with a bare environment, collects what it prints through a pipe and
 * checks the exact message and the exit status.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

// The game started with no display named and no driver asked for, as from a plain terminal session.
TEST(NoDisplay, TheGameSaysSoInOneLineAndEndsWithStatusOne) {
    TempFolder user;
    int output[2];
    ASSERT_EQ(pipe(output), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and error share one pipe, so a stray line on either would break the exact
    // comparison at the end.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::string home = "XDG_DATA_HOME=" + user.path().string();
    std::string path = "PATH=/usr/bin:/bin";
    char* environment[] = {home.data(), path.data(),
                           nullptr};  // no DISPLAY, WAYLAND_DISPLAY, SDL_VIDEODRIVER
    char* argv[] = {const_cast<char*>(ZOO_GAME_PROGRAM), nullptr};
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, ZOO_GAME_PROGRAM, &actions, nullptr, argv, environment), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's own copy of the write end has to go, or read would never report the end and the
    // loop would hang.
    close(output[1]);
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(output[0]);
    int status = 0;
    // Waiting comes after the pipe is drained, so the game cannot block on a full pipe while the
    // test waits for it.
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(said, "no display found: set DISPLAY or WAYLAND_DISPLAY\n");
}

}  // namespace
