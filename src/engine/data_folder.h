#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Where the game's data folder is, given what the process knows of itself: the folder named by the
// environment variable ZOO_DATA_DIR when it is set, else the "data" folder beside the executable, else
// the folder the build put in. A folder counts only when it holds "content" and "translations"; an
// environment setting that does not is logged and passed over.
inline constexpr std::string_view kDataFolderVariable = "ZOO_DATA_DIR";

std::filesystem::path locate_data_folder(const std::optional<std::filesystem::path>& from_environment,
                                         const std::filesystem::path& executable,
                                         const std::filesystem::path& built_in);

}  // namespace engine
