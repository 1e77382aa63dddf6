#include "persistence/save_manager.h"

#include <cstdio>
#include <string>

#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/file_io.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "engine/system_clock.h"
#include "engine/user_folders.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "services/research_manager.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"

namespace zoo {

namespace {

// "2027-01-01T09:05:00": the local date and time, zero-padded.
std::string datetime_text(const engine::DateTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month, time.day,
                  time.hour, time.minute, time.second);
    return text;
}

// The file's data: a JSON object, or none when the file is missing or does not parse.
std::optional<engine::Json> read_save_data(const std::filesystem::path& path) {
    const std::optional<std::string> text = engine::read_file(path);
    if (!text) return std::nullopt;
    engine::Json data = engine::Json::parse(*text, nullptr, false);
    if (data.is_discarded() || !data.is_object()) return std::nullopt;
    return data;
}

bool write_save_text(const std::filesystem::path& path, const std::string& text) {
    return engine::ensure_dir(path.parent_path()) && engine::write_file_atomic(path, text);
}

}  // namespace

SaveManager::SaveManager()
    : autosave_timer_(
          game_clock(), kAutosaveSeconds, [this] { save_game(); }, engine::TimerMode::REPEATING),
      save_requested_(signal_bus().save_game.connect([this] { save_game(); })),
      game_started_(signal_bus().game_started.connect([this] { on_game_started(); })),
      exiting_game_scene_(signal_bus().exiting_game_scene.connect([this] { on_stop_game(); })) {}

void SaveManager::set_save_file(std::string_view file_name) {
    const std::filesystem::path folder = user_folders().data_root() / kSaveFolder;
    current_save_path_ = folder / file_name;
    backup_save_path_ = folder / kBackupFolder / file_name;
}

void SaveManager::save_game() {
    if (!game_manager().game_running) return;
    engine::log_line("starting save");
    const bool written = !is_save_refused_ && write_save_file(build_save_data());
    finished_saving_game.emit();
    if (!written) return;
    signal_bus().game_saved.emit();
    validate_save();
    engine::log_line("Game saved");
}

// A zoo that cannot be read is not replaced by the empty one that plays instead: its saves are refused
// until the game scene is left.
void SaveManager::load_game() {
    engine::log_line("loading game");
    const std::optional<engine::Json> save_data = read_save_file();
    if (!save_data) {
        engine::log_line("NO SAVE FILE FOUND");
        is_save_refused_ = true;
        return;
    }
    load_blocks(*save_data);
    engine::log_line("LOAD PHASE - UPDATING NAVIGATION");
    signal_bus().peep_navigation_changed.emit();
    engine::log_line("LOAD FINISHED");
}

void SaveManager::on_stop_game() {
    autosave_timer_.stop();
    is_save_refused_ = false;
}

// The blocks of the services that save, in the file's order.
engine::Json SaveManager::build_save_data() const {
    engine::Json save_data = engine::Json::object();
    save_data["zoo_manager_data"] = zoo_manager().to_dict();
    save_data["financeData"] = finance_manager().to_dict();
    save_data["timeData"] = time_manager().to_dict();
    save_data["researchData"] = research_manager().to_dict();
    save_data["saveFileData"] = get_save_file_data();
    return save_data;
}

engine::Json SaveManager::get_save_file_data() const {
    return {{"datetime", datetime_text(system_clock().local_now())},
            {"unixTime", static_cast<double>(system_clock().unix_seconds())}};
}

// The main file, then its backup copy; the save counts as written when the main file is.
bool SaveManager::write_save_file(const engine::Json& save_data) const {
    const std::string text = save_data.dump();
    if (!write_save_text(current_save_path_, text)) return false;
    if (!write_save_text(backup_save_path_, text))
        engine::log_line("the backup copy of the save was not written");
    return true;
}

std::optional<engine::Json> SaveManager::read_save_file() const {
    if (std::optional<engine::Json> data = read_save_data(current_save_path_)) return data;
    return read_save_data(backup_save_path_);
}

// Reads the file back: the main file or its backup must parse and carry this save's time.
void SaveManager::validate_save() const {
    constexpr std::int64_t kMaximumSaveAgeSeconds = 30;
    const std::optional<engine::Json> save_data = read_save_file();
    bool valid = save_data.has_value();
    if (valid && save_data->contains("saveFileData")) {
        const auto saved_at =
            engine::read_or<double>((*save_data)["saveFileData"], "unixTime", 0.0, "save check");
        const std::int64_t age = system_clock().unix_seconds() - static_cast<std::int64_t>(saved_at);
        valid = age <= kMaximumSaveAgeSeconds && age >= -kMaximumSaveAgeSeconds;
    }
    signal_bus().top_screen_message.emit(tr(valid ? "GAME_SAVED" : "SAVE_FAILED"));
}

// Each block present goes to its owner, in the order that lets later blocks rely on earlier ones: the
// registry's level and region before the unlocks, the clock last so that its month runs from the load.
void SaveManager::load_blocks(const engine::Json& save_data) {
    if (const auto block = save_data.find("zoo_manager_data"); block != save_data.end()) {
        engine::log_line("LOAD PHASE - ZOO MANAGER");
        zoo_manager().load_from_dict(*block);
    }
    if (const auto block = save_data.find("saveFileData");
        block != save_data.end() && block->contains("unixTime")) {
        engine::log_line("LOAD PHASE - SAVE FILE DATA");
        const double saved_at = engine::read_or(*block, "unixTime", 0.0, "save: saveFileData");
        time_manager().set_last_save_unix_time(static_cast<std::int64_t>(saved_at));
    }
    if (const auto block = save_data.find("researchData"); block != save_data.end()) {
        engine::log_line("LOAD PHASE - RESEARCH");
        research_manager().load_data(*block);
    }
    if (const auto block = save_data.find("financeData"); block != save_data.end()) {
        finance_manager().load_from_dict(*block);
    }
    if (const auto block = save_data.find("timeData"); block != save_data.end()) {
        time_manager().load_from_dict(*block);
    } else {
        time_manager().start_timer();
    }
    finance_manager().on_time_data_loaded();
}

}  // namespace zoo
