/*
 * Tries the candidate folders in order of preference and returns the first that passes the check;
 * the built-in one is the last resort and is returned unchecked.
 */
#include "engine/data_folder.h"

#include <string>
#include <system_error>

#include "engine/log.h"

namespace engine {

namespace {

bool is_data_folder(const std::filesystem::path& folder) {
    std::error_code error;
    // With an error code, a missing or unreadable folder counts as "no" instead of throwing.
    return std::filesystem::is_directory(folder / "content", error) &&
           std::filesystem::is_directory(folder / "translations", error);
}

}  // namespace

std::filesystem::path locate_data_folder(const std::optional<std::filesystem::path>& from_environment,
                                         const std::filesystem::path& executable,
                                         const std::filesystem::path& built_in) {
    if (from_environment) {
        if (is_data_folder(*from_environment)) return *from_environment;
        log_line(std::string(kDataFolderVariable) + "=" + from_environment->string() +
                 " holds no game data; looking beside the program");
    }
    const std::filesystem::path beside = executable.parent_path() / "data";
    // An empty executable path would make `beside` the relative path "data", found from the
    // working directory.
    if (!executable.empty() && is_data_folder(beside)) return beside;
    return built_in;
}

}  // namespace engine
