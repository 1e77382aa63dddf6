/*
 * Runs a zoo from entry to exit. start_up() loads or generates the world behind a muted, opaque
 * cover; a timer and then a tween lead to start_game(), which starts the play services and
 * announces the game. Leaving goes through a last save, and two signals then tell first the
 * services and then the menu. The save manager works on this object's managers through pointers
 * lent by the constructor and taken back by the destructor.
 */
#include "scene/main.h"

#include "animals/animal_storage_manager.h"
#include "audio/music_manager.h"
#include "core/content_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/audio_mixer.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "peeps/score_manager.h"
#include "persistence/global_config_manager.h"
#include "persistence/save_manager.h"
#include "progression/expedition/expedition_manager.h"
#include "progression/quests/quest_manager.h"
#include "services/game_manager.h"
#include "services/research_manager.h"
#include "services/time_manager.h"
#include "services/zoo_manager.h"
#include "staff/staff_manager.h"
#include "world/tile_map_ref.h"

namespace zoo {

namespace {

constexpr std::string_view kMasterBus = engine::AudioMixer::kMaster;

}  // namespace

Main::Main()
    : load_screen_wait_(game_clock(), kLoadScreenWaitSeconds, [this] { fade_load_screen(); }),
      load_screen_fade_(game_clock()) {
    game_manager().set_game_scene(this);
    // Prepared here and played once the wait is over. The fade is linear over one second, so after
    // 0.25 seconds alpha is 0.75; its end starts the game.
    load_screen_fade_.animate([this](double alpha) { load_screen_alpha_ = alpha; }, 1.0, 0.0,
                              kLoadScreenFadeSeconds, engine::Ease::LINEAR);
    load_screen_faded_ = load_screen_fade_.finished.connect([this] { start_game(); });
    // The managers are members, so they are fully built before this body hands out their
    // addresses.
    save_manager().attach_world(save_world());
    // The registry outlives the scene. Without the clear, a later scene could add its three spots
    // to earlier ones and end up with six.
    zoo_manager().entrance_spots.clear();
    for (const engine::Cell cell : kEntranceSpotCells)
        zoo_manager().entrance_spots.push_back(TileMapRef::cell_to_position(cell));
}

// A destructor's body runs before the members go, so the save manager lets go of the pointers
// while they still lead to living managers.
Main::~Main() { save_manager().detach_world(save_world()); }

SaveWorld Main::save_world() {
    return {.path_manager = &path_manager,
            .enclosure_manager = &enclosure_manager,
            .building_manager = &building_manager,
            .fixture_manager = &fixture_manager,
            .water_manager = &water_manager,
            .shelter_manager = &shelter_manager,
            .scenery_manager = &scenery_manager,
            .animal_manager = &animal_manager,
            .peep_manager = &peep_manager};
}

void Main::start_up() {
    // The flag is set before any work, so a second call, even one made during the first, does
    // nothing.
    if (has_started_) return;
    has_started_ = true;
    is_load_screen_visible_ = true;
    // Silent until start_game() lifts the mute, after the cover has faded.
    audio_mixer().set_bus_mute(kMasterBus, true);
    if (game_manager().is_load_game) {
        save_manager().load_game();
        is_ui_visible_ = true;
    } else {
        start_new_game();
    }
    engine::log_line("MAIN - TWEENING LOAD SCREEN");
    // The rest runs on the game clock: one second of waiting, one of fading, then start_game().
    load_screen_wait_.start();
}

void Main::generate_new_game_start(const expedition_resource& region) {
    staff_manager().generate_chief_zookeeper();
    generate_start_map(region);
    time_manager().start_timer();
    zoo_manager().load_zoo_milestone(IdRefs::ZOO_LEVELS::VACANT_LOT);
    quest_manager().find_new_quest();
    staff_manager().generate_hire_list();
    // A new zoo begins with the interface hidden, whereas the loading branch of start_up() shows
    // it.
    is_ui_visible_ = false;
}

void Main::generate_welcome_box() const {
    // A difference of zero or less opens nothing.
    if (time_manager().get_delta_unix_time() > 0) signal_bus().open_box.emit(IdRefs::UI_BOXES::WELCOME);
}

void Main::on_application_paused() const { signal_bus().focus_lost.emit(); }

void Main::on_application_resumed() const {
    signal_bus().focus_entered.emit();
    on_focus_entered();
}

void Main::on_focus_entered() const { save_manager().on_game_started(); }

void Main::on_back_to_menu() {
    if (!save_manager().is_saving_game()) {
        save_then_leave();
        return;
    }
    // After the save under way has finished its completion.
    leaving_ = save_manager().finished_saving_game.connect([this] {
        // Cut at once, so that another save ending before the deferred call runs cannot queue a
        // second departure.
        leaving_.disconnect();
        game_clock().defer([this] { save_then_leave(); });
    });
}

void Main::save_then_leave() {
    // Listening begins before the request, so the end of a quick save is not missed.
    leaving_ = save_manager().finished_saving_game.connect([this] { finish_leaving(); });
    signal_bus().save_game.emit();
    // With no save under way after the request, there is no later completion to wait for, so
    // leaving goes on now.
    if (!save_manager().is_saving_game()) finish_leaving();
}

// The choices of the new-zoo setup become the zoo's: from here on only the registry's flags count.
void Main::start_new_game() {
    const GameManager& game = game_manager();
    ZooManager& zoo = zoo_manager();
    if (game.starting_expedition) {
        zoo.starting_zoo_expedition = game.starting_expedition->id;
    } else {
        engine::log_line("MAIN - no starting region chosen, the zoo keeps its default region");
    }
    zoo.zoo_world_position = game.zoo_world_position;
    save_manager().set_new_zoo_save_file(zoo.zoo_name);
    generate_new_game_start(content_manager().expeditions.at(zoo.starting_zoo_expedition));
    // Both flags are only raised here: a choice left off keeps the registry's value. They are set
    // after the world is generated, and start_game() reads them later.
    if (game.is_sandbox) zoo.is_sandbox = true;
    if (game.is_all_unlocked) zoo.is_everything_unlocked = true;
}

void Main::generate_start_map(const expedition_resource& region) {
    scenery_manager.generate_random_map(region);
    terrain_manager.generate_random_map(region);
}

void Main::fade_load_screen() { load_screen_fade_.play(); }

// The common tail of both roads, once the cover has faded.
void Main::start_game() {
    engine::log_line("MAIN - START GAME");
    game_manager().start_game();
    music_manager().start();
    audio_mixer().set_bus_mute(kMasterBus, false);
    engine::log_line("MAIN - UPDATE ENCLOSURES");
    signal_bus().update_enclosure_land_areas.emit();
    research_manager().unlock_research_up_to_current_zoo_level();
    research_manager().new_game_unlocks();
    global_config_manager().load_config();
    ZooManager& zoo = zoo_manager();
    // Sent although the count has not changed, so that listeners receive a starting value.
    zoo.peep_count_updated.emit(zoo.peep_count());
    expedition_manager().start();
    // Both this flag and the sandbox flag skip the tutorial, so with both set the call is made
    // twice. Either way it comes before quest_manager().start() below.
    if (zoo.is_everything_unlocked) {
        research_manager().unlock_all_construction();
        research_manager().unlock_all_animals();
        research_manager().unlock_all_products();
        research_manager().unlock_all_expeditions();
        quest_manager().skip_tutorial();
    }
    if (zoo.is_sandbox) {
        is_money_container_visible_ = false;
        quest_manager().skip_tutorial();
    }
    is_load_screen_visible_ = false;
    animal_storage_manager().start();
    score_manager().calculate_zoo_attractiveness();
    quest_manager().start();
    // Emitted after the services above have started, so listeners find them running; the welcome
    // box follows, and only for a loaded zoo.
    signal_bus().game_started.emit();
    engine::log_line("MAIN - GAME STARTED");
    if (game_manager().is_load_game) generate_welcome_box();
}

void Main::finish_leaving() {
    leaving_.disconnect();
    // The services answer this signal by resetting their per-game state, so it must come before
    // the one that lets the main menu take over.
    signal_bus().exiting_game_scene.emit();
    left_game.emit();
}

}  // namespace zoo
