/*
 * Settings have no copy of their own here: they live in the game, display, audio and translation
 * services, are gathered from there when saving and handed back when loading. Loading ends in one
 * of three ways: the file's settings are applied, defaults are applied and saved when no text
 * could be read, or defaults are applied and the file is removed when it cannot be parsed. The
 * starting language comes from the system's locale, narrowed to one that the translator has
 * loaded.
 */
#include "persistence/global_config_manager.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <vector>

#include "core/engine_services.h"
#include "engine/audio_mixer.h"
#include "engine/file_io.h"
#include "engine/log.h"
#include "engine/translator.h"
#include "engine/user_folders.h"
#include "services/display_manager.h"
#include "services/game_manager.h"

namespace zoo {

namespace {

constexpr std::string_view kDefaultLanguage = "en";

bool is_loaded(std::string_view locale) {
    const std::vector<std::string>& loaded = translator().loaded_locales();
    return std::ranges::find(loaded, locale) != loaded.end();
}

// The game's locale for the system's: the same code, else its language ("pt" of "pt_BR"), else English.
std::string locale_for_system(std::string_view system_code) {
    if (is_loaded(system_code)) return std::string(system_code);
    // Without an underscore, find gives npos and substr keeps the whole code.
    const std::string_view language = system_code.substr(0, system_code.find('_'));
    if (is_loaded(language)) return std::string(language);
    return std::string(kDefaultLanguage);
}

void remove_file(const std::filesystem::path& path) {
    // The error_code overload does not throw, and a file that is already gone is not an error, so
    // the log line means a real failure.
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) engine::log_line("settings: could not remove " + path.string() + ": " + error.message());
}

}  // namespace

// The first variable that is set and not empty wins, in the order POSIX gives them. The encoding
// and modifier are cut off: "pt_BR.UTF-8" becomes "pt_BR" and "de_DE@euro" becomes "de_DE". An
// empty result means that none was set.
std::string system_locale_code() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || *value == '\0') continue;
        const std::string_view locale(value);
        return std::string(locale.substr(0, locale.find_first_of(".@")));
    }
    return {};
}

void GlobalConfigManager::load_config() {
    const std::optional<std::string> text = engine::read_file(config_path(), kMaxConfigBytes);
    if (!text) {
        load_default_data();
        return;
    }
    const std::optional<Settings> settings = parse_settings(*text);
    if (!settings) {
        apply_first_run_defaults();
        engine::log_line("Error loading config file");
        // Nothing is written in its place, so unless settings are saved before then, the next
        // start finds no file and takes the path above that saves the defaults.
        remove_file(config_path());
        return;
    }
    apply(*settings);
}

void GlobalConfigManager::save_config() const {
    const std::filesystem::path path = config_path();
    // Without the folder the save is given up quietly, and the settings in use stay as they are.
    if (!engine::ensure_dir(path.parent_path())) return;
    engine::write_file_atomic(path, settings_text(current_settings()));
}

std::filesystem::path GlobalConfigManager::config_path() { return user_folders().data_root() / kConfigFile; }

// The language is chosen before the file is written, so that the next start keeps it.
void GlobalConfigManager::load_default_data() {
    apply_first_run_defaults();
    save_config();
}

void GlobalConfigManager::apply_first_run_defaults() {
    display_manager().set_default_ui_scaling();
    translator().set_locale(locale_for_system(system_locale_code()));
}

// The counterpart of current_settings: a setting added to one must be added to the other, or it is
// lost at the next save or never restored.
void GlobalConfigManager::apply(const Settings& settings) {
    GameManager& game = game_manager();
    game.first_time_expedition = settings.first_time_expedition;
    game.global_sensitivity_multiplier = settings.camera_sensitivity;
    game.zoom_sensitivity_multiplier = settings.zoom_sensitivity_multiplier;
    game.has_unlocked_new_game_plus = settings.has_unlocked_new_game_plus;
    for (std::size_t i = 0; i < kBusLevelKeys.size(); ++i) {
        // A bus with no stored level keeps the volume the mixer already has.
        if (settings.bus_levels_db[i])
            audio_mixer().set_bus_volume_db(kBusLevelKeys[i].bus, *settings.bus_levels_db[i]);
    }
    game.is_debug_mode = settings.is_debug_mode;
    // Index 0 is a stored choice as well, because the test is whether a value is present, not
    // whether it is zero.
    if (settings.ui_scale_index) {
        display_manager().apply_ui_scaling(*settings.ui_scale_index);
    } else {
        display_manager().set_default_ui_scaling();
    }
    // A saved language that the translator refuses falls back to English and not to the system's
    // locale.
    if (!translator().set_locale(settings.language)) translator().set_locale(kDefaultLanguage);
}

Settings GlobalConfigManager::current_settings() {
    Settings settings;
    for (std::size_t i = 0; i < kBusLevelKeys.size(); ++i) {
        // The index pairs each level with its bus in kBusLevelKeys, the same pairing that apply
        // relies on.
        settings.bus_levels_db[i] = audio_mixer().bus_volume_db(kBusLevelKeys[i].bus);
    }
    const GameManager& game = game_manager();
    settings.is_debug_mode = game.is_debug_mode;
    settings.first_time_expedition = game.first_time_expedition;
    settings.camera_sensitivity = game.global_sensitivity_multiplier;
    settings.zoom_sensitivity_multiplier = game.zoom_sensitivity_multiplier;
    settings.has_unlocked_new_game_plus = game.has_unlocked_new_game_plus;
    settings.ui_scale_index = display_manager().ui_scale_index();
    settings.language = translator().locale();
    return settings;
}

}  // namespace zoo
