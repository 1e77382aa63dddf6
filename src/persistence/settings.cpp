/*
 * Converts the player's settings between JSON text and the Settings struct. Reading goes field by
 * field through read_field, which logs a problem and returns none; its callers then choose a
 * default, a value clamped into range or an empty optional. One bad field therefore costs only
 * itself, while a text without a filled object gives no settings at all.
 */
#include "persistence/settings.h"

#include <algorithm>
#include <cmath>

#include "engine/json.h"
#include "engine/log.h"
#include "services/display_manager.h"

namespace zoo {

namespace {

constexpr std::string_view kContext = "settings";
constexpr std::size_t kLongestLanguage = 16;

void log_field(std::string_view key, const std::string& what) {
    engine::log_line(std::string(kContext) + ": \"" + std::string(key) + "\" " + what);
}

// The field as T, or nothing with a log line when it is missing or does not fit.
template <typename T>
std::optional<T> read_field(const engine::Json& config, std::string_view key) {
    const auto field = config.find(key);
    if (field == config.end()) {
        log_field(key, "is missing");
        return std::nullopt;
    }
    // A field of the wrong type ends as none just like a missing one; only the log line differs.
    std::optional<T> value = engine::json_as<T>(*field);
    if (!value) log_field(key, "has a wrong type or value: " + engine::json_preview(*field));
    return value;
}

template <typename T>
T field_or(const engine::Json& config, std::string_view key, T fallback) {
    return read_field<T>(config, key).value_or(std::move(fallback));
}

// clamp returns a value in range unchanged, so a difference means that it was moved. A sensitivity
// of 9 becomes 4 with a log line, while 2.5 passes silently.
double clamped(double value, double lowest, double highest, std::string_view key) {
    const double result = std::clamp(value, lowest, highest);
    if (result != value) {
        log_field(key, "is out of range: " + engine::json_preview(value) + ", taken as " +
                           engine::json_preview(result));
    }
    return result;
}

std::optional<double> read_bus_level(const engine::Json& config, std::string_view key) {
    const std::optional<double> level = read_field<double>(config, key);
    if (!level) return std::nullopt;
    // The cut goes toward zero and comes before the clamp: -12.7 becomes -12, 6.9 becomes 6
    // without a range message, and -95.5 becomes -95 and is then raised to -80 with one.
    return clamped(std::trunc(*level), kMinBusLevelDb, kMaxBusLevelDb, key);
}

double read_sensitivity(const engine::Json& config, std::string_view key) {
    // The default of 1.0 lies inside the range, so a missing key is logged once and not a second
    // time by the clamp.
    return clamped(field_or(config, key, 1.0), kMinSensitivity, kMaxSensitivity, key);
}

std::optional<int> read_ui_scale_index(const engine::Json& config) {
    constexpr std::string_view key = "ui_scale_index";
    const std::optional<double> step = read_field<double>(config, key);
    if (!step) return std::nullopt;
    // Steps count from zero, so the highest index is kScaleSteps - 1. The clamp works on the
    // double before the cast, which keeps a huge number in the file from overflowing the int.
    return static_cast<int>(clamped(std::trunc(*step), 0.0, DisplayManager::kScaleSteps - 1.0, key));
}

// A locale code such as "en" or "pt_BR": short, letters, "_" and "-" only.
bool is_language_code(std::string_view text) {
    // Fixed ASCII ranges give the same answer in any process locale. Digits are not among them:
    // "zh-Hans" passes and "en1" does not.
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
    };
    return !text.empty() && text.size() <= kLongestLanguage && std::ranges::all_of(text, allowed);
}

std::string read_language(const engine::Json& config, const std::string& fallback) {
    constexpr std::string_view key = "language";
    std::string language = field_or(config, key, fallback);
    if (is_language_code(language)) return language;
    log_field(key, "is no language code: " + engine::json_preview(language));
    return fallback;
}

}  // namespace

std::optional<Settings> parse_settings(std::string_view text) {
    const std::optional<engine::Json> config = engine::parse_json(text, kContext);
    if (!config) return std::nullopt;
    if (!config->is_object() || config->empty()) {
        engine::log_line(std::string(kContext) + ": no settings in " + engine::json_preview(*config));
        return std::nullopt;
    }
    Settings settings;
    // The index ties a level to its key, so kBusLevelKeys and bus_levels_db must keep the same
    // order here and in settings_text.
    for (std::size_t i = 0; i < kBusLevelKeys.size(); ++i) {
        settings.bus_levels_db[i] = read_bus_level(*config, kBusLevelKeys[i].key);
    }
    // The fallback is the field's initial value from the struct, so a missing key leaves the
    // default declared there.
    settings.is_debug_mode = field_or(*config, "is_debug_mode", settings.is_debug_mode);
    settings.first_time_expedition =
        field_or(*config, "first_time_expedition", settings.first_time_expedition);
    settings.camera_sensitivity = read_sensitivity(*config, "camera_sensitivity");
    settings.zoom_sensitivity_multiplier = read_sensitivity(*config, "zoom_sensitivity_multiplier");
    settings.has_unlocked_new_game_plus =
        field_or(*config, "has_unlocked_new_game_plus", settings.has_unlocked_new_game_plus);
    settings.ui_scale_index = read_ui_scale_index(*config);
    settings.language = read_language(*config, settings.language);
    return settings;
}

std::string settings_text(const Settings& settings) {
    engine::Json config = engine::Json::object();
    for (std::size_t i = 0; i < kBusLevelKeys.size(); ++i) {
        // An unset level gets no key at all, so reading the text back leaves it unset again.
        if (settings.bus_levels_db[i]) config[kBusLevelKeys[i].key] = *settings.bus_levels_db[i];
    }
    config["is_debug_mode"] = settings.is_debug_mode;
    config["first_time_expedition"] = settings.first_time_expedition;
    config["camera_sensitivity"] = settings.camera_sensitivity;
    config["zoom_sensitivity_multiplier"] = settings.zoom_sensitivity_multiplier;
    config["has_unlocked_new_game_plus"] = settings.has_unlocked_new_game_plus;
    if (settings.ui_scale_index) config["ui_scale_index"] = *settings.ui_scale_index;
    config["language"] = settings.language;
    // An indent of -1 keeps the text on one line. The replace handler puts a substitute character
    // where a string is not valid UTF-8; the strict handler would throw instead.
    return config.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace zoo
