#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/color_refs.h"
#include "core/content_manager.h"
#include "core/signal_bus.h"
#include "engine/audio_mixer.h"
#include "engine/game_clock.h"
#include "engine/input_router.h"
#include "engine/random.h"
#include "engine/system_clock.h"
#include "engine/translator.h"
#include "engine/user_folders.h"

namespace zoo {

// The owner of the global services. It creates them once, in a fixed order, and destroys them in the
// reverse order. There is one current owner at a time; each service is reached through the accessor
// named after it. Tests make a fresh owner per test, so no state leaks between tests.
class Services {
  public:
    struct Options {
        std::optional<std::uint64_t> seed;                  // none: seeded from the system
        std::optional<engine::UserFolders> user_folders;    // none: the XDG folders
        std::unique_ptr<engine::SystemClock> system_clock;  // none: the real clock
        std::filesystem::path data_dir = ZOO_DATA_DIR;
    };

    explicit Services(Options options);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    static Services& current();
    static bool exists();

    const std::filesystem::path& data_dir() const { return data_dir_; }

    // In order of creation.
    engine::GameClock game_clock;
    engine::Random rng;
    std::unique_ptr<engine::SystemClock> system_clock;
    engine::UserFolders user_folders;
    engine::Translator translator;
    engine::AudioMixer audio_mixer;
    engine::InputRouter input_router;
    SignalBus signal_bus;
    ContentManager content_manager;
    ColorRefs color_refs;

  private:
    std::filesystem::path data_dir_;
};

inline engine::GameClock& game_clock() {
    return Services::current().game_clock;
}
inline engine::Random& rng() {
    return Services::current().rng;
}
inline engine::SystemClock& system_clock() {
    return *Services::current().system_clock;
}
inline const engine::UserFolders& user_folders() {
    return Services::current().user_folders;
}
inline engine::Translator& translator() {
    return Services::current().translator;
}
inline engine::AudioMixer& audio_mixer() {
    return Services::current().audio_mixer;
}
inline engine::InputRouter& input_router() {
    return Services::current().input_router;
}
inline const ContentManager& content_manager() {
    return Services::current().content_manager;
}
inline const ColorRefs& color_refs() {
    return Services::current().color_refs;
}
inline SignalBus& signal_bus() {
    return Services::current().signal_bus;
}

// The text of `key` in the player's language.
inline const std::string& tr(std::string_view key) {
    return translator().tr(key);
}

}  // namespace zoo
