/*
 * Checks how folder paths are worked out from an application name and a UserEnvironment. The
 * fixture tests describe a home inside a temporary folder, write a user-dirs.dirs file where one
 * is needed, and then build a UserFolders and compare its paths. The file is written before each
 * UserFolders is built, so the result can reflect it. The plain tests cover an environment without
 * a home, a fixed root and the environment of the running process.
 */
#include "engine/user_folders.h"

#include "engine/file_io.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using engine::UserEnvironment;
using engine::UserFolders;

namespace {

// A home folder in a temporary place, with an optional ~/.config/user-dirs.dirs.
class UserFoldersTest : public ::testing::Test {
  protected:
    fs::path home() const { return temp_.path() / "home"; }
    // Tests that need an XDG folder copy this value and set that one field on the copy.
    UserEnvironment environment() const { return {home().string(), "", ""}; }

    // A failed ASSERT leaves just this helper, not the calling test, which would run on without
    // the file.
    void write_user_dirs(const std::string& text, const fs::path& config) const {
        ASSERT_TRUE(engine::ensure_dir(config));
        ASSERT_TRUE(engine::write_file_atomic(config / "user-dirs.dirs", text));
    }
    void write_user_dirs(const std::string& text) const { write_user_dirs(text, home() / ".config"); }

    TempFolder temp_;
};

}  // namespace

TEST_F(UserFoldersTest, DefaultsFollowTheXdgBaseFolders) {
    const UserFolders plain("zoo", environment());
    EXPECT_EQ(plain.data_root(), home() / ".local/share/zoo");
    EXPECT_EQ(plain.downloads(), home() / "Downloads");
    EXPECT_EQ(plain.pictures(), home() / "Pictures");

    UserEnvironment custom = environment();
    custom.xdg_data_home = "/srv/data";
    EXPECT_EQ(UserFolders("zoo", custom).data_root(), fs::path("/srv/data/zoo"));
    custom.xdg_data_home = "relative/data";  // not absolute: ignored
    EXPECT_EQ(UserFolders("zoo", custom).data_root(), home() / ".local/share/zoo");
}

TEST_F(UserFoldersTest, UserDirsFileNamesDownloadsAndPictures) {
    // The download line ends in CRLF, and the pictures line has blanks at both ends and escaped
    // quotes inside; none of these may end up in the path.
    write_user_dirs(
        "# This file is written by xdg-user-dirs-update\n"
        "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
        "XDG_DOWNLOAD_DIR=\"$HOME/Téléchargements\"\r\n"
        "  XDG_PICTURES_DIR=\"/mnt/photos/my \\\"best\\\"\"  \n");
    const UserFolders folders("zoo", environment());
    EXPECT_EQ(folders.downloads(), home() / "Téléchargements");
    EXPECT_EQ(folders.pictures(), fs::path("/mnt/photos/my \"best\""));
}

TEST_F(UserFoldersTest, MalformedUserDirsLinesFallBack) {
    const struct {
        const char* line;
        fs::path expected_downloads;  // relative: under home
    } cases[] = {
        {"XDG_DOWNLOAD_DIR=\"$HOME/\"", ""},
        {"XDG_DOWNLOAD_DIR=\"$HOME\"", ""},
        {"XDG_DOWNLOAD_DIR=\"$HOME//dl\"", "dl"},
        {"XDG_DOWNLOAD_DIR=\"$HOMEWORK/dl\"", "Downloads"},
        {"XDG_DOWNLOAD_DIR=\"relative/dl\"", "Downloads"},
        {"XDG_DOWNLOAD_DIR=\"$HOME/unclosed", "Downloads"},
        {"XDG_DOWNLOAD_DIR=$HOME/unquoted", "Downloads"},
        {"XDG_DOWNLOAD_DIRECTORY=\"/elsewhere\"", "Downloads"},
        {"=\"\"\n\n\"\"\"", "Downloads"},
        {"\xff\xfe garbage", "Downloads"},
    };
    for (const auto& c : cases) {
        write_user_dirs(c.line);
        // Joining a path with an empty one appends a separator, and "/h/" does not equal "/h", so
        // the rows that expect the home itself are compared with home() directly.
        const fs::path expected = c.expected_downloads.empty() ? home() : home() / c.expected_downloads;
        EXPECT_EQ(UserFolders("zoo", environment()).downloads(), expected) << c.line;
    }
}

TEST_F(UserFoldersTest, UserDirsFileIsReadFromXdgConfigHome) {
    const fs::path config = temp_.path() / "config";
    // This folder lies beside the home, not in it, so "Fotos" is found just when xdg_config_home
    // is followed, while $HOME in the file still means the home folder.
    write_user_dirs("XDG_PICTURES_DIR=\"$HOME/Fotos\"\n", config);
    UserEnvironment custom = environment();
    custom.xdg_config_home = config.string();
    EXPECT_EQ(UserFolders("zoo", custom).pictures(), home() / "Fotos");
}

TEST(UserFolders, WithoutAHomeFolderPathsStayUsable) {
    const UserFolders folders("zoo", UserEnvironment{});
    EXPECT_TRUE(folders.data_root().is_absolute());
    EXPECT_EQ(folders.data_root().filename(), "zoo");
    EXPECT_EQ(folders.downloads().filename(), "Downloads");
}

TEST(UserFolders, RootedFoldersKeepEverythingUnderTheRoot) {
    // A root is used as given: no application name is appended, and the two subfolders are in
    // lower case.
    const UserFolders folders = UserFolders::rooted_at("/tmp/run");
    EXPECT_EQ(folders.data_root(), fs::path("/tmp/run"));
    EXPECT_EQ(folders.downloads(), fs::path("/tmp/run/downloads"));
    EXPECT_EQ(folders.pictures(), fs::path("/tmp/run/pictures"));
}

TEST(UserFolders, ProcessEnvironmentGivesAHome) {
    // This reads the machine's own environment, so the test can fix the last folder name but not
    // the full path.
    EXPECT_FALSE(UserEnvironment::from_process().home.empty());
    EXPECT_EQ(UserFolders("zoo").data_root().filename(), "zoo");
}
