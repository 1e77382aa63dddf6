#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/json.h"
#include "engine/signal.h"
#include "engine/timer.h"

namespace zoo {

// Saving the zoo to its file (with a backup copy) and rebuilding it from there, and the autosave.
class SaveManager {
  public:
    static constexpr std::string_view kSaveFolder = "sandbox_saves";
    static constexpr std::string_view kBackupFolder = "backup";
    static constexpr double kAutosaveSeconds = 300.0;

    SaveManager();

    // The file of this name in the saves folder, and its backup.
    void set_save_file(std::string_view file_name);
    const std::filesystem::path& current_save_path() const { return current_save_path_; }
    const std::filesystem::path& backup_save_path() const { return backup_save_path_; }

    // Writes the zoo while the game runs; ends with `finished_saving_game`, then `game_saved` when the
    // file was written. A request while the game is not running is dropped.
    void save_game();
    // Rebuilds the zoo of the current save file, or of its backup when the main file does not parse.
    void load_game();

    // The autosave countdown, from its full length.
    void on_game_started() { autosave_timer_.start(); }
    // The game scene is left: no autosave until the next game.
    void on_stop_game();
    bool is_autosave_running() const { return autosave_timer_.is_running(); }

    engine::Signal<> finished_saving_game;

  private:
    engine::Json build_save_data() const;
    engine::Json get_save_file_data() const;
    bool write_save_file(const engine::Json& save_data) const;
    std::optional<engine::Json> read_save_file() const;
    void validate_save() const;
    static void load_blocks(const engine::Json& save_data);

    std::filesystem::path current_save_path_;
    std::filesystem::path backup_save_path_;
    bool is_save_refused_ = false;  // the zoo could not be read: its files are kept as they are
    engine::Timer autosave_timer_;
    engine::Connection save_requested_;
    engine::Connection game_started_;
    engine::Connection exiting_game_scene_;
};

// The program's one SaveManager, owned by the services owner.
SaveManager& save_manager();

}  // namespace zoo
