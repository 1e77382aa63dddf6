/*
 * Creates the global services, publishes their owner through one pointer, and gives access to them
 * by free functions. The registration member sets the pointer before any service is built and
 * clears it after the last is gone, so services may use the accessors for those created before
 * them. Texts and content are loaded midway through construction, ahead of the services that read
 * them. When a game scene is left, a signal has the per-game services reset in place.
 */
#include "scene/services.h"

#include <cassert>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace zoo {

namespace {

// Set and cleared by Registration alone; null means that there is no owner.
Services* current_services = nullptr;

// Content errors are our bugs: the game does not start with any.
void require_no_content_errors(const std::vector<std::string>& errors) {
    if (errors.empty()) return;
    // Gathers the errors into one message, one per line, so a single failed start shows the whole
    // list.
    std::string text = "the content data has errors:";
    for (const std::string& error : errors) text += "\n  " + error;
    throw std::runtime_error(text);
}

engine::Random make_random(std::optional<std::uint64_t> seed) {
    // Tests whether a seed was given, not its value, so a seed of 0 is used like any other.
    return seed ? engine::Random(*seed) : engine::Random();
}

}  // namespace

// `options` is taken by value, so its folders and clock can be moved out. Members are built in
// declaration order whatever the order written here: `data_dir_` is ready before load_data() runs
// as the initializer of a later member.
Services::Services(Options options)
    : registration_(this),
      data_dir_(std::move(options.data_dir)),
      rng(make_random(options.seed)),
      system_clock(options.system_clock ? std::move(options.system_clock)
                                        : std::make_unique<engine::RealSystemClock>()),
      user_folders(options.user_folders ? std::move(*options.user_folders) : engine::UserFolders("zoo")) {}

// Members go in reverse order and the registration goes last, so a service being destroyed can
// still reach those created before it.
Services::~Services() = default;

Services::Registration::Registration(Services* owner) {
    // A second owner would take over the pointer, and its end would leave the first one
    // unreachable; hence one at a time.
    assert(current_services == nullptr && "one owner of the global services at a time");
    current_services = owner;
}

Services::Registration::~Registration() { current_services = nullptr; }

bool Services::load_data() {
    // Missing texts are logged and the start goes on, unlike content errors, which throw and end
    // the construction.
    if (!translator.load(data_dir_ / "translations" / "texts.csv")) {
        engine::log_line("translations could not be loaded completely");
    }
    // Colour errors come to light only once the other content has none, since the first failing
    // check throws.
    require_no_content_errors(content_manager.load_all_resources(data_dir_ / "content").errors);
    require_no_content_errors(color_refs.load(data_dir_ / "content" / "colors.json"));
    return true;
}

Services& Services::current() {
    // Callers must make sure that an owner exists; exists() answers that without this
    // precondition.
    assert(current_services != nullptr && "no owner of the global services");
    return *current_services;
}

// The services are reset, not rebuilt, so references obtained from the accessors stay valid across
// games. The connection that calls this is the last member: it is made after the services exist
// and goes before they do.
void Services::reset_per_game_state() {
    save_manager.on_stop_game();
    time_manager.reset();
    game_manager.on_stop_game();
    data_manager.reset();
    finance_manager.reset();
    zoo_manager.reset();
    research_manager.reset();
    soundscape_manager.stop_ambience();
    tile_map_ref.reset();
    animal_storage_manager.reset();
    score_manager.reset();
    staff_manager.reset();
    marketing_manager.reset();
    quest_manager.reset();
    conservation_manager.reset();
    expedition_manager.reset();
}

bool Services::exists() { return current_services != nullptr; }

// The accessors look up the current owner on each call. A reference kept by a caller must not
// outlive that owner, which matters where tests make one owner after another.
engine::GameClock& game_clock() { return Services::current().game_clock; }
engine::Random& rng() { return Services::current().rng; }
// The constructor fills this pointer either with the clock from the options or with a real one.
engine::SystemClock& system_clock() { return *Services::current().system_clock; }
const engine::UserFolders& user_folders() { return Services::current().user_folders; }
engine::Translator& translator() { return Services::current().translator; }
engine::AudioMixer& audio_mixer() { return Services::current().audio_mixer; }
engine::InputRouter& input_router() { return Services::current().input_router; }
// Content and colours are handed out as const: callers read what load_data() loaded and cannot
// alter it through these accessors.
const ContentManager& content_manager() { return Services::current().content_manager; }
const ColorRefs& color_refs() { return Services::current().color_refs; }
SignalBus& signal_bus() { return Services::current().signal_bus; }
TimeManager& time_manager() { return Services::current().time_manager; }
FrameTimer& frame_timer() { return Services::current().frame_timer; }
GameManager& game_manager() { return Services::current().game_manager; }
DataManager& data_manager() { return Services::current().data_manager; }
ZooManager& zoo_manager() { return Services::current().zoo_manager; }
FinanceManager& finance_manager() { return Services::current().finance_manager; }
ResearchManager& research_manager() { return Services::current().research_manager; }
Helpers& helpers() { return Services::current().helpers; }
ThoughtManager& thought_manager() { return Services::current().thought_manager; }
DisplayManager& display_manager() { return Services::current().display_manager; }
AudioManager& audio_manager() { return Services::current().audio_manager; }
MusicManager& music_manager() { return Services::current().music_manager; }
SoundscapeManager& soundscape_manager() { return Services::current().soundscape_manager; }
Effects& effects() { return Services::current().effects; }
TileMapRef& tile_map_ref() { return Services::current().tile_map_ref; }
AnimalStorageManager& animal_storage_manager() { return Services::current().animal_storage_manager; }
ScoreManager& score_manager() { return Services::current().score_manager; }
StaffManager& staff_manager() { return Services::current().staff_manager; }
MarketingManager& marketing_manager() { return Services::current().marketing_manager; }
QuestManager& quest_manager() { return Services::current().quest_manager; }
ConservationManager& conservation_manager() { return Services::current().conservation_manager; }
ExpeditionManager& expedition_manager() { return Services::current().expedition_manager; }
SaveManager& save_manager() { return Services::current().save_manager; }
GlobalConfigManager& global_config_manager() { return Services::current().global_config_manager; }

// Needs a current owner like the accessors above, and passes the translator's text on by
// reference, without a copy.
const std::string& tr(std::string_view key) { return translator().tr(key); }

}  // namespace zoo
