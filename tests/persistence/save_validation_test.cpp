/*
 * Checks when a save just written counts as good: the file on disk must carry the expected stamp
 * to within 30 s. A table of main and backup contents is written to a new folder per case and
 * judged by one call. The backup is consulted when the main file's content is unusable, but not
 * when the main file is absent or cannot be read.
 */
#include "persistence/save_validation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/file_io.h"
#include "engine/json.h"
#include "support/temp_folder.h"

namespace zoo {
namespace {

constexpr std::int64_t kStamp = 1798675200;

// A loadable save's text with this stamp; none leaves the stamp out.
std::string save_with_stamp(std::optional<double> stamp) {
    engine::Json save = {{"tilemapData", engine::Json::object()}, {"saveFileData", engine::Json::object()}};
    if (stamp) save["saveFileData"]["unixTime"] = *stamp;
    return save.dump();
}

TEST(SaveValidation, TheFileOnDiskMustCarryThisSavesStamp) {
    const std::string good = save_with_stamp(kStamp);
    struct Case {
        const char* name;
        std::optional<std::string> main;  // none: no main file
        std::optional<std::string> backup;
        bool valid;
    };
    // The limit is inclusive both ways and fractions are dropped: 30.9 counts as 30 and passes, 31
    // fails. A huge stamp such as 1e300 fits no 64-bit integer and has to be refused. A backup
    // that steps in is held to the same limit.
    const Case cases[] = {
        {"the same stamp", good, good, true},
        {"30 s later", save_with_stamp(kStamp + 30), good, true},
        {"30 s earlier", save_with_stamp(kStamp - 30), good, true},
        {"31 s later", save_with_stamp(kStamp + 31), good, false},
        {"31 s earlier", save_with_stamp(kStamp - 31), good, false},
        {"a fraction past 30 s", save_with_stamp(kStamp + 30.9), good, true},
        {"no stamp", save_with_stamp(std::nullopt), good, false},
        {"a stamp past the year 9999", save_with_stamp(1e300), good, false},
        {"a main file that does not parse, a good backup", std::string("{\"tilemapData\": {"), good, true},
        {"a main file without tile layers, a good backup", std::string("{\"saveFileData\": {}}"), good, true},
        {"a main file that does not parse, an old backup", std::string("{"), save_with_stamp(kStamp - 31),
         false},
        {"neither parses", std::string("{"), std::string("}"), false},
        {"no main file", std::nullopt, good, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const SaveFiles files = save_files_in(folder.path(), "Zoo.json");
        // The backup has a folder of its own, which must exist before the file is written.
        std::filesystem::create_directories(files.backup.parent_path());
        if (c.main) {
            ASSERT_TRUE(engine::write_file_atomic(files.main, *c.main));
        }
        if (c.backup) {
            ASSERT_TRUE(engine::write_file_atomic(files.backup, *c.backup));
        }
        EXPECT_EQ(validate_save_files(files, kStamp), c.valid);
    }
}

TEST(SaveValidation, AMainFileThatCannotBeReadFails) {
    TempFolder folder;
    const SaveFiles files = save_files_in(folder.path(), "Zoo.json");
    // The path exists but has no text to read. The backup below is good, so the failure shows that
    // it is not used here.
    std::filesystem::create_directories(files.main);  // a folder where the file should be
    std::filesystem::create_directories(files.backup.parent_path());
    ASSERT_TRUE(engine::write_file_atomic(files.backup, save_with_stamp(kStamp)));
    EXPECT_FALSE(validate_save_files(files, kStamp));
}

}  // namespace
}  // namespace zoo
