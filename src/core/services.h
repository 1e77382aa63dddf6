#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "animals/animal_storage_manager.h"
#include "core/audio_manager.h"
#include "core/color_refs.h"
#include "core/content_manager.h"
#include "core/data_manager.h"
#include "core/display_manager.h"
#include "core/effects.h"
#include "core/finance_manager.h"
#include "core/frame_timer.h"
#include "core/game_manager.h"
#include "core/helpers.h"
#include "core/music_manager.h"
#include "core/research_manager.h"
#include "core/signal_bus.h"
#include "core/soundscape_manager.h"
#include "core/time_manager.h"
#include "core/zoo_manager.h"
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
    DisplayManager display_manager;
    AudioManager audio_manager;
    MusicManager music_manager;
    SoundscapeManager soundscape_manager;
    Effects effects;
    TileMapRef tile_map_ref;
    AnimalStorageManager animal_storage_manager;
    ScoreManager score_manager;
    StaffManager staff_manager;
    QuestManager quest_manager;
    ConservationManager conservation_manager;
    ExpeditionManager expedition_manager;
    SaveManager save_manager;
    GlobalConfigManager global_config_manager;
};

inline engine::GameClock& game_clock() { return Services::current().game_clock; }
inline engine::Random& rng() { return Services::current().rng; }
inline engine::SystemClock& system_clock() { return *Services::current().system_clock; }
inline const engine::UserFolders& user_folders() { return Services::current().user_folders; }
inline engine::Translator& translator() { return Services::current().translator; }
inline engine::AudioMixer& audio_mixer() { return Services::current().audio_mixer; }
inline engine::InputRouter& input_router() { return Services::current().input_router; }
inline const ContentManager& content_manager() { return Services::current().content_manager; }
inline const ColorRefs& color_refs() { return Services::current().color_refs; }
inline SignalBus& signal_bus() { return Services::current().signal_bus; }

inline TimeManager& time_manager() { return Services::current().time_manager; }
inline FrameTimer& frame_timer() { return Services::current().frame_timer; }
inline GameManager& game_manager() { return Services::current().game_manager; }
inline DataManager& data_manager() { return Services::current().data_manager; }
inline ZooManager& zoo_manager() { return Services::current().zoo_manager; }
inline FinanceManager& finance_manager() { return Services::current().finance_manager; }
inline ResearchManager& research_manager() { return Services::current().research_manager; }
inline Helpers& helpers() { return Services::current().helpers; }
inline DisplayManager& display_manager() { return Services::current().display_manager; }
inline AudioManager& audio_manager() { return Services::current().audio_manager; }
inline MusicManager& music_manager() { return Services::current().music_manager; }
inline SoundscapeManager& soundscape_manager() { return Services::current().soundscape_manager; }
inline Effects& effects() { return Services::current().effects; }
inline TileMapRef& tile_map_ref() { return Services::current().tile_map_ref; }
inline AnimalStorageManager& animal_storage_manager() { return Services::current().animal_storage_manager; }
inline ScoreManager& score_manager() { return Services::current().score_manager; }
inline StaffManager& staff_manager() { return Services::current().staff_manager; }
inline QuestManager& quest_manager() { return Services::current().quest_manager; }
inline ConservationManager& conservation_manager() { return Services::current().conservation_manager; }
inline ExpeditionManager& expedition_manager() { return Services::current().expedition_manager; }
inline SaveManager& save_manager() { return Services::current().save_manager; }
inline GlobalConfigManager& global_config_manager() { return Services::current().global_config_manager; }

// The text of `key` in the player's language.
inline const std::string& tr(std::string_view key) { return translator().tr(key); }

}  // namespace zoo
