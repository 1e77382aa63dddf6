/*
 * Runs a save as a relay between threads: the main thread takes a snapshot, a writer thread puts
 * it on disk and posts the result back through the game clock, and a validator thread then reads
 * the files and posts its verdict the same way. The threads work on copies of the paths, the stamp
 * and the file writer, and reach the manager's state only through those posted callbacks. Loading
 * runs directly in the caller, and a zoo whose files cannot be read blocks saving until the game
 * is left.
 */
#include "persistence/save_manager.h"

#include <string>
#include <utility>
#include <variant>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/file_io.h"
#include "engine/game_clock.h"
#include "engine/input_bindings.h"
#include "engine/input_router.h"
#include "engine/log.h"
#include "engine/user_folders.h"
#include "persistence/save_file_name.h"
#include "persistence/save_loader.h"
#include "persistence/save_validation.h"
#include "services/game_manager.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

std::filesystem::path saves_folder() { return user_folders().data_root() / kSaveFolder; }

bool is_save_key(const engine::InputEvent& event) {
    const auto* action = std::get_if<engine::ActionInput>(&event);
    // The key's release arrives as an action too and must not ask for a second save.
    return action && action->action == engine::action::kSaveGame &&
           action->state == engine::KeyState::PRESSED;
}

}  // namespace

SaveManager::SaveManager()
    : file_writer_(engine::write_file_atomic),
      autosave_timer_(
          game_clock(), kAutosaveSeconds, [this] { thread_save_game(); }, engine::TimerMode::REPEATING),
      save_requested_(signal_bus().save_game.connect([this] { thread_save_game(); })),
      save_key_(input_router().unhandled_input.connect([this](const engine::InputEvent& event) {
          if (is_save_key(event)) thread_save_game();
      })),
      game_started_(signal_bus().game_started.connect([this] {
          on_game_started();
          tell_if_files_are_kept();
      })) {}

// Both threads use `this`, and destroying a std::thread that is still joinable ends the program.
SaveManager::~SaveManager() { wait_for_threads(); }

void SaveManager::set_save_file(std::string_view file_name) {
    use_saves_folder();
    if (!is_plain_file_name(file_name)) {
        engine::log_line("set_save_file: refusing \"" + std::string(file_name) + "\", not a file name");
        // Empty paths make start_save_manager give up, so a later save cannot land in the file
        // chosen before.
        files_ = {};
        return;
    }
    files_ = save_files_in(saves_folder(), file_name);
}

void SaveManager::set_new_zoo_save_file(std::string_view zoo_name) {
    use_saves_folder();
    files_ = save_files_in(saves_folder(), new_save_file_name(zoo_name, saves_folder()));
}

void SaveManager::thread_save_game() {
    if (!accepts_save_request()) return;
    // Set before the snapshot, so a request made while it is being taken is dropped.
    is_saving_game_ = true;
    std::optional<SaveSnapshot> snapshot = start_save_manager();
    if (!snapshot) {
        // Reported through the clock, as a written save is, and not from inside the request.
        game_clock().defer([this] { save_finished(std::nullopt); });
        return;
    }
    // The last read-back moves into the worker, which waits for it in place of the main thread;
    // validator_ is then empty until the next read-back starts.
    writer_ = std::thread([this, snapshot = *std::move(snapshot), files = files_, write = file_writer_,
                           previous_validation = std::move(validator_), &clock = game_clock()]() mutable {
        if (previous_validation.joinable()) previous_validation.join();
        const SaveWriteResult result = write_save(snapshot, files, write);
        clock.post([this, result] { save_finished(result); });
    });
}

void SaveManager::manual_save_game() {
    if (!accepts_save_request()) return;
    is_saving_game_ = true;
    const std::optional<SaveSnapshot> snapshot = start_save_manager();
    if (!snapshot) {
        save_finished(std::nullopt);
        return;
    }
    // Here the main thread itself waits for the last read-back and then writes; only the new
    // read-back gets a thread.
    if (validator_.joinable()) validator_.join();
    save_finished(write_save(*snapshot, files_, file_writer_));
}

SaveSource SaveManager::load_game() {
    engine::log_line("loading game");
    if (!world_.exists()) {
        engine::log_line("Save initialization failed");
        return SaveSource::NONE;
    }
    const std::optional<SaveDocument> document = read_save_files(files_);
    if (!document) {
        engine::log_line("NO SAVE FILE FOUND");
        // Set only when neither file reads; a missing world returns earlier and leaves saving
        // allowed.
        is_save_refused_ = true;
        return SaveSource::NONE;
    }
    load_save_document(document->data, world_);
    return document->source;
}

void SaveManager::on_stop_game() {
    autosave_timer_.stop();
    is_save_refused_ = false;
}

void SaveManager::wait_for_threads() {
    // The writer goes first: it may hold the previous read-back, which it joins before it ends.
    if (writer_.joinable()) writer_.join();
    if (validator_.joinable()) validator_.join();
}

bool SaveManager::accepts_save_request() const {
    if (!game_manager().game_running || is_saving_game_) return false;
    if (is_save_refused_)
        engine::log_line("not saving: the zoo's save could not be read, its files are kept");
    return !is_save_refused_;
}

std::optional<SaveSnapshot> SaveManager::start_save_manager() {
    if (!world_.exists() || files_.empty()) {
        engine::log_line("Save initialization failed");
        return std::nullopt;
    }
    signal_bus().update_cached_positions.emit();
    SaveSnapshot snapshot = take_save_snapshot(tile_map_ref().layers(), world_);
    save_stamp_ = snapshot.unix_time;
    return snapshot;
}

// The first use of the saves folder clears what interrupted saves left in it.
void SaveManager::use_saves_folder() {
    if (saves_folder_used_) return;
    saves_folder_used_ = true;
    engine::remove_stale_temporary_files(saves_folder());
    engine::remove_stale_temporary_files(saves_folder() / kBackupFolder);
}

void SaveManager::save_finished(std::optional<SaveWriteResult> result) {
    // The worker posts its result as its last act, so this wait is short. Without it the next save
    // would assign to a joinable std::thread, which ends the program.
    if (writer_.joinable()) writer_.join();
    is_saving_game_ = false;
    finished_saving_game.emit();
    if (!result) return;  // ended before writing: no message
    if (*result == SaveWriteResult::NOT_WRITTEN) {
        signal_bus().top_screen_message.emit(tr("SAVE_FAILED"));
        return;
    }
    signal_bus().game_saved.emit();
    // Any result but WRITTEN and NOT_WRITTEN still counts as a saved game, yet the player sees
    // "SAVE_FAILED" after the read-back, because the backup is lacking.
    start_validation(*result == SaveWriteResult::WRITTEN);
    engine::log_line("Game saved");
}

void SaveManager::start_validation(bool backup_written) {
    if (validator_.joinable()) validator_.join();
    // A count and not a flag: a second read-back can start before the first one's verdict has run
    // on the main thread.
    ++validations_running_;
    validator_ =
        std::thread([this, files = files_, stamp = save_stamp_, backup_written, &clock = game_clock()] {
            // The files are read back even when the backup was not written; that only settles the
            // verdict.
            const bool valid = validate_save_files(files, stamp) && backup_written;
            clock.post([this, valid] { on_validated(valid); });
        });
}

void SaveManager::on_validated(bool valid) {
    --validations_running_;
    signal_bus().top_screen_message.emit(tr(valid ? "GAME_SAVED" : "SAVE_FAILED"));
}

void SaveManager::tell_if_files_are_kept() const {
    if (is_save_refused_) signal_bus().notification.emit(tr("SAVE_UNREADABLE"), engine::Vec2{});
}

}  // namespace zoo
