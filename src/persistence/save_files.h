#pragma once

#include <filesystem>
#include <string_view>

namespace zoo {

// The saves folder in the per-user data folder, and the folder of the backup copies inside it.
inline constexpr std::string_view kSaveFolder = "sandbox_saves";
inline constexpr std::string_view kBackupFolder = "backup";

// A saved game's two files: the main file in the saves folder and its copy under the same name in the
// backup folder.
struct SaveFiles {
    std::filesystem::path main;
    std::filesystem::path backup;

    bool empty() const { return main.empty(); }
};

inline SaveFiles save_files_in(const std::filesystem::path& saves_folder, std::string_view file_name) {
    return {saves_folder / file_name, saves_folder / kBackupFolder / file_name};
}

}  // namespace zoo
