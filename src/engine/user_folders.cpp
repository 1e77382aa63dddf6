/*
 * Settles three folders (app data, downloads and pictures) from environment variables, the account
 * database and the user's user-dirs.dirs file. The process environment is first copied into a
 * UserEnvironment, and the constructor taking one does the rest, so chosen values can stand in for
 * the real environment. Home comes first, because the base folder fallbacks, the $HOME entries and
 * the last-resort folders all build on it. The text of user-dirs.dirs is read once, then scanned
 * separately for each of the two names.
 */
#include "engine/user_folders.h"

#include "engine/file_io.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

// getenv gives null for an unset variable; turning that into "" makes unset and empty the same
// case for the callers.
std::string environment_variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The strings of `entry` point into `buffer`, so the folder must be copied into the returned
// string before the buffer goes.
std::string account_home() {
    std::vector<char> buffer(16 * 1024);
    passwd entry{};
    passwd* found = nullptr;
    // An unknown user id is no error for getpwuid_r: it returns 0 and leaves `found` null, hence
    // both tests.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return "";
    return found->pw_dir;
}

// Without any home folder, user files go under the working folder rather than nowhere.
fs::path home_folder(const UserEnvironment& environment) {
    if (!environment.home.empty()) return environment.home;
    std::error_code error;
    // The error_code overload reports failure instead of throwing, for instance when the working
    // folder has been deleted.
    fs::path current = fs::current_path(error);
    return error ? fs::path(".") : current;
}

// XDG base folders must be absolute; a relative value is ignored.
fs::path base_folder(const std::string& value, const fs::path& fallback) {
    // An unset variable arrives as "", which is not absolute either, so it takes the fallback by
    // the same test.
    const fs::path folder(value);
    return folder.is_absolute() ? folder : fallback;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // Blanks inside the text stay: "  a b\r" has first = 2 and last = 4, giving the 3 characters
    // "a b". The \r in the set copes with CRLF line ends.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The quoted text at the start of `text` with \ escapes removed, or nullopt when the quote is not closed.
std::optional<std::string> unquoted(std::string_view text) {
    if (!text.starts_with('"')) return std::nullopt;
    std::string value;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '"') return value;
        // The character after a backslash is taken as it is, so an escaped quote does not end the
        // value. A backslash at the very end stands for itself, and the loop then finds no closing
        // quote.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        value += text[i];
    }
    return std::nullopt;
}

// One line of user-dirs.dirs: NAME="$HOME/sub/folder" or NAME="/absolute/folder". nullopt for any other line.
std::optional<fs::path> user_dir_from_line(std::string_view line, std::string_view name,
                                           const fs::path& home) {
    line = trimmed(line);
    // The = must follow the name at once, which keeps a longer name with the same beginning from
    // matching. Lines that start with # fail here too.
    if (!line.starts_with(name) || !line.substr(name.size()).starts_with('=')) return std::nullopt;
    const std::optional<std::string> quoted = unquoted(line.substr(name.size() + 1));
    if (!quoted) return std::nullopt;
    const std::string& value = *quoted;

    constexpr std::string_view home_prefix = "$HOME";
    if (value.starts_with(home_prefix)) {
        std::string_view below = std::string_view(value).substr(home_prefix.size());
        if (!below.empty() && below.front() != '/') return std::nullopt;  // $HOMEWORK is not a home path
        while (below.starts_with('/')) below.remove_prefix(1);
        return below.empty() ? home : home / below;
    }
    if (value.starts_with('/')) return fs::path(value);
    return std::nullopt;
}

// The folder user-dirs.dirs names for `name`, or home/fallback when the file or the line is missing or
// malformed.
fs::path user_dir(const std::optional<std::string>& user_dirs, std::string_view name, const fs::path& home,
                  std::string_view fallback) {
    std::optional<fs::path> found;
    if (user_dirs) {
        std::string_view rest = *user_dirs;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            // A last line without a newline gives npos: substr has then taken all that remained,
            // and the emptied `rest` ends the loop.
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            if (auto folder = user_dir_from_line(line, name, home))
                found = std::move(folder);  // the last one wins
        }
    }
    return found ? *found : home / fallback;
}

}  // namespace

UserEnvironment UserEnvironment::from_process() {
    UserEnvironment environment;
    environment.home = environment_variable("HOME");
    if (environment.home.empty()) environment.home = account_home();
    environment.xdg_data_home = environment_variable("XDG_DATA_HOME");
    environment.xdg_config_home = environment_variable("XDG_CONFIG_HOME");
    return environment;
}

UserFolders::UserFolders(std::string_view app_folder)
    : UserFolders(app_folder, UserEnvironment::from_process()) {}

UserFolders::UserFolders(std::string_view app_folder, const UserEnvironment& environment) {
    const fs::path home = home_folder(environment);
    // `app_folder` has to be relative, since joining an absolute path would discard the base.
    data_root_ = base_folder(environment.xdg_data_home, home / ".local/share") / app_folder;
    const fs::path config = base_folder(environment.xdg_config_home, home / ".config");
    const std::optional<std::string> user_dirs = read_file(config / "user-dirs.dirs");
    downloads_ = user_dir(user_dirs, "XDG_DOWNLOAD_DIR", home, "Downloads");
    pictures_ = user_dir(user_dirs, "XDG_PICTURES_DIR", home, "Pictures");
}

UserFolders::UserFolders(fs::path data_root, fs::path downloads, fs::path pictures)
    : data_root_(std::move(data_root)), downloads_(std::move(downloads)), pictures_(std::move(pictures)) {}

UserFolders UserFolders::rooted_at(const fs::path& root) {
    return UserFolders(root, root / "downloads", root / "pictures");
}

}  // namespace engine
