#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The parts of the process environment that decide where user files go. Empty means unset.
struct UserEnvironment {
    std::string home;             // $HOME, else the account's home folder
    std::string xdg_data_home;    // $XDG_DATA_HOME
    std::string xdg_config_home;  // $XDG_CONFIG_HOME

    static UserEnvironment from_process();
};

// Where the game keeps its own files and where it puts files meant for the player.
// Folders are not created here: see ensure_dir.
class UserFolders {
  public:
    // $XDG_DATA_HOME/<app_folder> or ~/.local/share/<app_folder>; downloads and pictures from
    // the XDG user folders (~/.config/user-dirs.dirs), else ~/Downloads and ~/Pictures.
    explicit UserFolders(std::string_view app_folder);
    UserFolders(std::string_view app_folder, const UserEnvironment& environment);

    // Everything under one folder, for tests: the root itself, root/downloads and root/pictures.
    static UserFolders rooted_at(const std::filesystem::path& root);

    const std::filesystem::path& data_root() const { return data_root_; }
    const std::filesystem::path& downloads() const { return downloads_; }
    const std::filesystem::path& pictures() const { return pictures_; }

  private:
    UserFolders(std::filesystem::path data_root, std::filesystem::path downloads,
                std::filesystem::path pictures);

    std::filesystem::path data_root_;
    std::filesystem::path downloads_;
    std::filesystem::path pictures_;
};

}  // namespace engine
