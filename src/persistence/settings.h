#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zoo {

// The settings key of each volume the player sets, with its audio bus.
struct BusLevelKey {
    std::string_view key;
    std::string_view bus;
};
inline constexpr std::array<BusLevelKey, 3> kBusLevelKeys = {{
    {"audio_bus_master_level", "Master"},
    {"audio_bus_soundscape_level", "Soundscape"},
    {"audio_bus_music_level", "MusicMaster"},
}};

// Stored bus levels are cut to whole decibels and kept in this range: from the options' silent step to
// a little above unity gain.
inline constexpr double kMinBusLevelDb = -80.0;
inline constexpr double kMaxBusLevelDb = 6.0;
// The camera's pan and zoom multipliers stay positive and within a few times the options' steps.
inline constexpr double kMinSensitivity = 0.1;
inline constexpr double kMaxSensitivity = 4.0;

// The player's settings as the settings file holds them. A read value always lies in its range.
struct Settings {
    // In whole dB, in the order of kBusLevelKeys; none: the bus keeps its own level.
    std::array<std::optional<double>, kBusLevelKeys.size()> bus_levels_db;
    bool is_debug_mode = false;
    bool first_time_expedition = true;
    double camera_sensitivity = 1.0;
    double zoom_sensitivity_multiplier = 1.0;
    bool has_unlocked_new_game_plus = false;
    // A step of the display's scales; none: the display chooses its default scaling.
    std::optional<int> ui_scale_index;
    std::string language = "en";

    bool operator==(const Settings&) const = default;
};

// Reads a settings text. Nothing (with a log line) when it does not parse or holds no settings ("{}",
// a list). A missing key, a wrong type or a value out of range is logged and gives the key's default or
// the nearest value in range; the rest of the file still counts.
std::optional<Settings> parse_settings(std::string_view text);

// The settings file's text: one line, keys in the file's order.
std::string settings_text(const Settings& settings);

}  // namespace zoo
