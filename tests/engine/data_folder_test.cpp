/*
 * Checks the order in which candidate data folders are tried, building each candidate inside a
 * temporary folder as the test proceeds, so the sequence of calls matters.
 */
#include "engine/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/log.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Creates the two subfolders that set a data folder apart from the bare `empty` one, which is
// refused below.
fs::path make_data_folder(const fs::path& folder) {
    fs::create_directories(folder / "content");
    fs::create_directories(folder / "translations");
    return folder;
}

TEST(DataFolder, TheEnvironmentThenBesideTheProgramThenTheBuildsOwn) {
    TempFolder root;
    const fs::path built_in = root.path() / "built";
    const fs::path program = root.path() / "moved" / "zoo";
    const fs::path from_environment = make_data_folder(root.path() / "chosen");
    const fs::path not_data = root.path() / "empty";
    fs::create_directories(not_data);

    // The folder beside the program does not exist yet, so the search falls through to the
    // built-in path, which is returned although it was never created.
    EXPECT_EQ(engine::locate_data_folder(std::nullopt, program, built_in), built_in);
    EXPECT_EQ(engine::locate_data_folder(std::nullopt, "", built_in), built_in);
    const fs::path beside = make_data_folder(root.path() / "moved" / "data");
    EXPECT_EQ(engine::locate_data_folder(std::nullopt, program, built_in), beside);
    EXPECT_EQ(engine::locate_data_folder(from_environment, program, built_in), from_environment);

    engine::LogCapture log;
    EXPECT_EQ(engine::locate_data_folder(not_data, program, built_in), beside);
    EXPECT_EQ(log.count("holds no game data"), 1);
}

}  // namespace
