#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/signal.h"
#include "engine/timer.h"
#include "persistence/save_files.h"
#include "persistence/save_reader.h"
#include "persistence/save_world.h"
#include "persistence/save_writer.h"

namespace zoo {

// Saving the zoo to its file (with a backup copy) and rebuilding it from there, and the autosave.
//
// A save copies the game into plain values on the main thread, then a worker thread writes the text,
// the main file and the backup while play goes on. Its completion comes back to the main thread
// (`finished_saving_game`, then `game_saved`); a second thread reads the file back, and its verdict shows
// as the top message "GAME_SAVED" or "SAVE_FAILED". One save runs at a time, and a save's worker waits
// for the read-back of the one before it before it writes.
class SaveManager {
  public:
    static constexpr double kAutosaveSeconds = 300.0;

    SaveManager();
    SaveManager(const SaveManager&) = delete;
    SaveManager& operator=(const SaveManager&) = delete;
    ~SaveManager();

    // The save of a listed zoo: the file of this name in the saves folder, and its backup. A name that
    // would leave the folder is refused with a log line, and then nothing is saved or loaded.
    void set_save_file(std::string_view file_name);
    // The file of a new zoo, named after it (see new_save_file_name): never one of another zoo's.
    void set_new_zoo_save_file(std::string_view zoo_name);
    const std::filesystem::path& current_save_path() const { return files_.main; }
    const std::filesystem::path& backup_save_path() const { return files_.backup; }

    // The game scene's world, while it exists. A scene that goes takes only its own world away.
    void attach_world(const SaveWorld& world) { world_ = world; }
    void detach_world(const SaveWorld& world) {
        if (world_ == world) world_ = {};
    }

    // The save of the bus's `save_game`, the autosave and the "save_game" key. Dropped while the game is
    // not running, while a save is under way, and while the zoo's files are kept from being overwritten.
    // A save that began always ends with `finished_saving_game`, on the main thread.
    void thread_save_game();
    // The same save wholly on the main thread (the options menu's).
    void manual_save_game();
    // Rebuilds the zoo of the current save file, or of its backup when the main file is missing or is no
    // loadable save, and says which. When neither reads, the player is told at the game's start and no
    // save replaces the two files until the game scene is left.
    SaveSource load_game();

    // The autosave countdown, from its full length.
    void on_game_started() { autosave_timer_.start(); }
    // The game scene is left: no autosave until the next game.
    void on_stop_game();
    bool is_autosave_running() const { return autosave_timer_.is_running(); }

    bool is_saving_game() const { return is_saving_game_; }
    // A save or its read-back has not yet reported back to the main thread.
    bool is_busy() const { return is_saving_game_ || validations_running_ > 0; }
    // Blocks until the worker and the read-back threads have ended; what they report to the main thread
    // runs with the game clock's next step.
    void wait_for_threads();

    // Where the text goes to disk; engine::write_file_atomic by default.
    void set_file_writer(SaveFileWriter writer) { file_writer_ = std::move(writer); }

    engine::Signal<> finished_saving_game;

  private:
    bool accepts_save_request() const;
    // Both saves' preparation on the main thread: none when there is nothing to save into.
    std::optional<SaveSnapshot> start_save_manager();
    void use_saves_folder();
    // The completion on the main thread; none for a save that ended before writing.
    void save_finished(std::optional<SaveWriteResult> result);
    void start_validation(bool backup_written);
    void on_validated(bool valid);
    void tell_if_files_are_kept() const;

    SaveFiles files_;
    SaveWorld world_;
    SaveFileWriter file_writer_;
    bool is_saving_game_ = false;
    int validations_running_ = 0;   // read-backs whose verdict has not yet come back
    bool is_save_refused_ = false;  // the zoo could not be read: its files are kept as they are
    bool saves_folder_used_ = false;
    std::int64_t save_stamp_ = 0;  // the running save's "unixTime"
    std::thread writer_;
    std::thread validator_;  // the last read-back; the next save's worker waits for it before writing
    engine::Timer autosave_timer_;
    engine::Connection save_requested_;
    engine::Connection save_key_;
    engine::Connection game_started_;
};

// The program's one SaveManager, owned by the services owner.
SaveManager& save_manager();

}  // namespace zoo
