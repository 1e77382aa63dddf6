#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "animals/animal_storage_manager.h"
#include "audio/audio_manager.h"
#include "audio/music_manager.h"
#include "audio/soundscape_manager.h"
#include "core/color_refs.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/audio_mixer.h"
#include "engine/game_clock.h"
#include "engine/input_router.h"
#include "engine/random.h"
#include "engine/system_clock.h"
#include "engine/translator.h"
#include "engine/user_folders.h"
#include "peeps/score_manager.h"
#include "persistence/global_config_manager.h"
#include "persistence/save_manager.h"
#include "progression/conservation/conservation_manager.h"
#include "progression/expedition/expedition_manager.h"
#include "progression/quests/quest_manager.h"
#include "services/data_manager.h"
#include "services/display_manager.h"
#include "services/effects.h"
#include "services/finance_manager.h"
#include "services/frame_timer.h"
#include "services/game_manager.h"
#include "services/helpers.h"
#include "services/research_manager.h"
#include "services/thought_manager.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"
#include "staff/marketing/marketing_manager.h"
#include "staff/staff_manager.h"
#include "world/tile_map_ref.h"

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

  private:
    // Makes the owner current from its first member to its last, so that services can reach the
    // services created before them; a constructor that throws leaves no owner behind.
    struct Registration {
        explicit Registration(Services* owner);
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
    };
    Registration registration_;
    std::filesystem::path data_dir_;

  public:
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
    bool data_loaded_ = load_data();  // texts and content, before the services that read them
    bool load_data();

  public:
    TimeManager time_manager;
    FrameTimer frame_timer;
    GameManager game_manager;
    DataManager data_manager;
    FinanceManager finance_manager;  // before the registry: the month closes before the level check
    ZooManager zoo_manager;
    ResearchManager research_manager;
    Helpers helpers;
    ThoughtManager thought_manager;
    DisplayManager display_manager;
    AudioManager audio_manager;
    MusicManager music_manager;
    SoundscapeManager soundscape_manager;
    Effects effects;
    TileMapRef tile_map_ref;
    AnimalStorageManager animal_storage_manager;
    ScoreManager score_manager;
    StaffManager staff_manager;
    MarketingManager marketing_manager;
    QuestManager quest_manager;
    ConservationManager conservation_manager;
    ExpeditionManager expedition_manager;
    SaveManager save_manager;
    GlobalConfigManager global_config_manager;

  private:
    // The per-game state returns to a fresh game's when the game scene is left, service by service in
    // this order; the settings and the services without per-game state stay as they are.
    void reset_per_game_state();
    engine::Connection exiting_game_scene_ =
        signal_bus.exiting_game_scene.connect([this] { reset_per_game_state(); });
};

}  // namespace zoo
