#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace zoo {

// The player's settings file: sound levels, sensitivities, debug mode, language and UI scale.
class GlobalConfigManager {
  public:
    static constexpr std::string_view kConfigFile = "config_data.json";

    // Reads the settings file and applies it. A missing or unreadable file gives the defaults, the
    // system's language when the game has it, and a fresh file.
    void load_config();
    // Writes the current settings.
    void save_config() const;

    // The saved UI scale step, kept for the display service (none: its default scaling).
    std::optional<int> ui_scale_index;

  private:
    static std::filesystem::path config_path();
    void load_default_data();
    void apply(const engine::Json& config);
};

// The system's locale code ("pt_BR" of LANG=pt_BR.UTF-8), empty when none is set.
std::string system_locale_code();

// The program's one GlobalConfigManager, owned by the services owner.
GlobalConfigManager& global_config_manager();

}  // namespace zoo
