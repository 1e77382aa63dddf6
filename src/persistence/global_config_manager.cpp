#include "persistence/global_config_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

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

constexpr std::string_view kContext = "settings";
constexpr std::string_view kDefaultLanguage = "en";

// The settings key of each volume the player sets, with its audio bus.
struct BusLevel {
    std::string_view key;
    std::string_view bus;
};
constexpr BusLevel kBusLevels[] = {
    {"audio_bus_master_level", "Master"},
    {"audio_bus_soundscape_level", "Soundscape"},
    {"audio_bus_music_level", "MusicMaster"},
};

std::optional<engine::Json> parse_settings(const std::string& text) {
    engine::Json config = engine::Json::parse(text, nullptr, false);
    if (config.is_discarded() || !config.is_object() || config.empty()) return std::nullopt;
    return config;
}

// The locale when the game has its texts, else English.
std::string language_for(const std::string& locale) {
    const auto& loaded = translator().loaded_locales();
    return std::ranges::find(loaded, locale) != loaded.end() ? locale : std::string(kDefaultLanguage);
}

}  // namespace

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
    const std::optional<std::string> text = engine::read_file(config_path());
    if (!text) {
        load_default_data();
        return;
    }
    const std::optional<engine::Json> config = parse_settings(*text);
    if (!config) {
        engine::log_line("Error loading config file");
        load_default_data();
        return;
    }
    apply(*config);
}

void GlobalConfigManager::save_config() const {
    engine::Json config = engine::Json::object();
    for (const BusLevel& level : kBusLevels) config[level.key] = audio_mixer().bus_volume_db(level.bus);
    const GameManager& game = game_manager();
    config["is_debug_mode"] = game.is_debug_mode;
    config["first_time_expedition"] = game.first_time_expedition;
    config["camera_sensitivity"] = game.global_sensitivity_multiplier;
    config["zoom_sensitivity_multiplier"] = game.zoom_sensitivity_multiplier;
    config["has_unlocked_new_game_plus"] = game.has_unlocked_new_game_plus;
    if (ui_scale_index) config["ui_scale_index"] = *ui_scale_index;
    config["language"] = translator().locale();
    if (!engine::ensure_dir(config_path().parent_path())) return;
    engine::write_file_atomic(config_path(), config.dump());
}

std::filesystem::path GlobalConfigManager::config_path() { return user_folders().data_root() / kConfigFile; }

void GlobalConfigManager::load_default_data() {
    ui_scale_index.reset();
    translator().set_locale(language_for(system_locale_code()));
    save_config();
}

void GlobalConfigManager::apply(const engine::Json& config) {
    GameManager& game = game_manager();
    game.first_time_expedition = engine::read_or(config, "first_time_expedition", true, kContext);
    game.global_sensitivity_multiplier = engine::read_or(config, "camera_sensitivity", 1.0, kContext);
    game.zoom_sensitivity_multiplier = engine::read_or(config, "zoom_sensitivity_multiplier", 1.0, kContext);
    game.has_unlocked_new_game_plus = engine::read_or(config, "has_unlocked_new_game_plus", false, kContext);
    for (const BusLevel& level : kBusLevels) {
        const double current = audio_mixer().bus_volume_db(level.bus);
        audio_mixer().set_bus_volume_db(level.bus,
                                        std::trunc(engine::read_or(config, level.key, current, kContext)));
    }
    game.is_debug_mode = engine::read_or(config, "is_debug_mode", false, kContext);
    ui_scale_index.reset();
    if (config.contains("ui_scale_index")) {
        const double step = engine::read_or(config, "ui_scale_index", 0.0, kContext);
        ui_scale_index = static_cast<int>(std::clamp(step, 0.0, DisplayManager::kScaleSteps - 1.0));
    }
    translator().set_locale(engine::read_or(config, "language", std::string(kDefaultLanguage), kContext));
}

}  // namespace zoo
