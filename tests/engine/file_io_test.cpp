/*
 * Exercises reading, atomic writing, folder creation and the clean-up of temporary files against a
 * real temporary folder. Failures are expected to come back as false or nullopt, with LogCapture
 * collecting the messages. The folder is listed after writes to show that no temporary file stays
 * behind. The clean-up test needs one process id that has ended and one that is alive, so it forks
 * a child.
 */
#include "engine/file_io.h"

#include "engine/log.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::read_file;
using engine::write_file_atomic;

namespace {

// The iteration order of a directory is unspecified, so callers sort the result or expect a single
// entry.
std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// The id of a process that has ended (and was reaped).
pid_t ended_process() {
    // _exit ends the child at once, without running exit handlers or flushing buffers copied from
    // the test program. Waiting for it matters, since an unreaped child still holds its process id
    // and would look alive.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

TEST(FileIo, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    TempFolder folder;
    const fs::path file = folder.path() / "save.json";
    // The explicit length of 16 keeps the text after the nul, where a plain literal would end.
    const std::string binary("line\n\0with nul\r\n", 16);

    // The longer text goes first, so bytes left over from it would show up after the second write.
    ASSERT_TRUE(write_file_atomic(file, "first version, longer than the second"));
    ASSERT_TRUE(write_file_atomic(file, binary));
    EXPECT_EQ(read_file(file), binary);
    ASSERT_TRUE(write_file_atomic(file, ""));
    EXPECT_EQ(read_file(file), "");
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"save.json"});
}

// The first write has no parent folder to work in and the second has a folder as its target. Each
// logs one line with "cannot", and the folder in the way survives.
TEST(FileIo, FailuresAreReportedNotThrown) {
    TempFolder folder;
    engine::LogCapture log;

    EXPECT_FALSE(write_file_atomic(folder.path() / "missing" / "save.json", "text"));
    fs::create_directory(folder.path() / "a folder");
    EXPECT_FALSE(write_file_atomic(folder.path() / "a folder", "text"))
        << "a folder cannot be replaced by a file";
    EXPECT_TRUE(fs::is_directory(folder.path() / "a folder"));
    EXPECT_EQ(log.count("cannot"), 2);
    EXPECT_EQ(names_in(folder.path()), std::vector<std::string>{"a folder"})
        << "no temporary file is left behind";

    // A file that cannot be read gives nullopt, which callers can tell apart from an empty file,
    // read above as an empty string.
    EXPECT_EQ(read_file(folder.path() / "nothing.json"), std::nullopt);
    EXPECT_EQ(read_file(folder.path() / "a folder"), std::nullopt);
}

TEST(FileIo, EnsureDirCreatesParentsAndReportsAFileInTheWay) {
    TempFolder folder;
    engine::LogCapture log;

    EXPECT_TRUE(engine::ensure_dir(folder.path() / "a" / "b" / "c"));
    EXPECT_TRUE(fs::is_directory(folder.path() / "a" / "b" / "c"));
    EXPECT_TRUE(engine::ensure_dir(folder.path() / "a")) << "an existing folder is fine";
    EXPECT_TRUE(log.lines().empty());

    ASSERT_TRUE(write_file_atomic(folder.path() / "file", "x"));
    EXPECT_FALSE(engine::ensure_dir(folder.path() / "file"));
    // Here the obstacle is a parent of the requested path instead of the path itself.
    EXPECT_FALSE(engine::ensure_dir(folder.path() / "file" / "below"));
    EXPECT_EQ(log.count("cannot create folder"), 2);
}

TEST(FileIo, ReadRefusesFilesOverTheCapWithALogLine) {
    TempFolder folder;
    const fs::path file = folder.path() / "texts.csv";
    ASSERT_TRUE(write_file_atomic(file, "0123456789"));
    engine::LogCapture log;

    EXPECT_EQ(read_file(file, 10), "0123456789") << "a file of exactly the cap is read";
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(read_file(file, 9), std::nullopt);
    // The whole line is compared, so the path, the actual size and the cap are all part of what is
    // checked.
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"not reading " + file.string() + ": 10 bytes, more than 9"});
}

// A temporary name is a dot, the target name, the writer's process id, a number and `.tmp`. Each
// name in `kept` misses one requirement: a living writer, a missing leading dot, a missing or
// malformed id, or a different ending.
TEST(FileIo, OnlyTheTemporaryFilesOfEndedWritersAreRemoved) {
    TempFolder folder;
    const std::string dead = std::to_string(ended_process());
    const std::string alive = std::to_string(getpid());
    // The target name may itself contain dots and spaces, so the id cannot be found by counting
    // dots from the front.
    const std::vector<std::string> stale = {".Zoo.json." + dead + ".0.tmp",
                                            ".My.Zoo 2.json." + dead + ".17.tmp"};
    std::vector<std::string> kept = {".Zoo.json." + alive + ".3.tmp",  // a write of this process
                                     "Zoo.json",
                                     ".Zoo.json.tmp",
                                     ".Zoo.json.x" + dead + ".0.tmp",
                                     "Zoo.json." + dead + ".0.tmp",
                                     ".Zoo.json." + dead + ".0.tmp.json"};
    for (const auto& name : stale) ASSERT_TRUE(write_file_atomic(folder.path() / name, "x"));
    for (const auto& name : kept) ASSERT_TRUE(write_file_atomic(folder.path() / name, "x"));
    fs::create_directory(folder.path() / (".Old.json." + dead + ".1.tmp"));
    kept.push_back(".Old.json." + dead + ".1.tmp");  // not a file

    engine::LogCapture log;
    EXPECT_EQ(engine::remove_stale_temporary_files(folder.path()), 2);
    std::vector<std::string> left = names_in(folder.path());
    std::ranges::sort(left);
    std::ranges::sort(kept);
    EXPECT_EQ(left, kept);
    EXPECT_EQ(log.count("interrupted write"), 2);
    // A folder that does not exist counts as having nothing to remove.
    EXPECT_EQ(engine::remove_stale_temporary_files(folder.path() / "missing"), 0);
}
