#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "persistence/settings.h"

namespace zoo {

// The player's settings file: sound levels, sensitivities, debug mode, language and UI scale.
class GlobalConfigManager {
  public:
    static constexpr std::string_view kConfigFile = "config_data.json";
    // Far above any settings file; a larger one is not read.
    static constexpr std::size_t kMaxConfigBytes = 1024 * 1024;

    // Reads the settings file and applies it. No readable file: the first-run defaults (the display's
    // default scaling, the system's language when the game has it), written to a fresh file. A file
    // holding no settings: the same defaults for this run, and the file is removed.
    void load_config();
    // Writes the current settings, replacing the file in one step.
    void save_config() const;

  private:
    static std::filesystem::path config_path();
    void load_default_data();
    static void apply_first_run_defaults();
    static void apply(const Settings& settings);
    static Settings current_settings();
};

// The system's locale code ("pt_BR" of LANG=pt_BR.UTF-8), empty when none is set.
std::string system_locale_code();

// The program's one GlobalConfigManager, owned by the services owner.
GlobalConfigManager& global_config_manager();

}  // namespace zoo
