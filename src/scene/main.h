#pragma once

#include <array>

#include "animals/animal_manager.h"
#include "buildings/building_manager.h"
#include "engine/signal.h"
#include "engine/timer.h"
#include "engine/tween.h"
#include "peeps/peep_manager.h"
#include "persistence/save_world.h"
#include "services/game_manager.h"
#include "staff/staff_controller.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/fixtures/fixture_manager.h"
#include "world/paths/path_manager.h"
#include "world/paths/peep_navigation.h"
#include "world/scenery/scenery_manager.h"
#include "world/shelters/shelter_manager.h"
#include "world/terrain/terrain_manager.h"
#include "world/water/water_manager.h"

namespace zoo {

class expedition_resource;

// The game scene's root. When the scene is entered it builds a new zoo from the region chosen in the
// main menu, or has the save service rebuild a saved one; then it fades out the loading cover, sets
// the game running and starts the services that only run during play. It relays the application's
// pause and resume to the bus, and leaves the game through a final save.
//
// The loading cover, the in-game screen (`UI_V`) and its money display (`MoneyContainer`) are screens
// of their own; Main holds what it decides about them, and they show it.
class Main : public GameSceneCounts {
  public:
    static constexpr double kLoadScreenWaitSeconds = 1.0;
    static constexpr double kLoadScreenFadeSeconds = 1.0;
    // Where visitor groups arrive at the gate.
    static constexpr std::array<engine::Cell, 3> kEntranceSpotCells = {
        engine::Cell{-1, 44}, engine::Cell{0, 44}, engine::Cell{1, 44}};

    // Hands the world to the save service, which reads and rebuilds it through the scene's managers.
    Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;
    ~Main() override;

    // The world managers, in order of creation.
    TerrainManager terrain_manager;
    PathManager path_manager;
    PeepNavigation peep_navigation;
    EnclosureManager enclosure_manager;
    BuildingManager building_manager{path_manager};
    FixtureManager fixture_manager;
    WaterManager water_manager;
    SceneryManager scenery_manager;
    ShelterManager shelter_manager;
    AnimalManager animal_manager;
    PeepManager peep_manager{peep_navigation};
    StaffController staff_controller{peep_navigation.navigation()};

    // The start-up sequence; it runs once, when the scene is entered, and finishes after the cover's
    // wait and fade (two seconds of game time).
    void start_up();
    bool has_started() const { return has_started_; }

    // The new-game road: the chief zookeeper, the start map, the month clock, the first level, the first
    // quest and the hire list.
    void generate_new_game_start(const expedition_resource& region);
    // Opens the welcome box when at least a whole second has passed since the last save.
    void generate_welcome_box() const;

    int get_count_of_built_paths() const override { return path_manager.get_path_tile_count(); }
    int get_peep_count() const override { return peep_manager.get_peep_count(); }

    // The operating system's notices.
    void on_application_paused() const;
    void on_application_resumed() const;
    void on_focus_entered() const;

    // Leaves to the main menu: a final save has finished, then `exiting_game_scene`, then `left_game`. A
    // save under way holds the zoo as it was when it began, so the final save follows once it ends. A
    // save request that is dropped does not hold the player back.
    void on_back_to_menu();
    engine::Signal<> left_game;  // the main menu may take over

    bool is_load_screen_visible() const { return is_load_screen_visible_; }
    double load_screen_alpha() const { return load_screen_alpha_; }  // 1 opaque, 0 faded out
    bool is_ui_visible() const { return is_ui_visible_; }
    bool is_money_container_visible() const { return is_money_container_visible_; }

  private:
    // The managers the save reads and the load rebuilds.
    SaveWorld save_world();
    void start_new_game();
    // The region's trees, plants and ground.
    void generate_start_map(const expedition_resource& region);
    void fade_load_screen();
    void start_game();
    void save_then_leave();
    void finish_leaving();

    bool has_started_ = false;
    bool is_load_screen_visible_ = true;
    double load_screen_alpha_ = 1.0;
    bool is_ui_visible_ = true;
    bool is_money_container_visible_ = true;
    engine::Timer load_screen_wait_;
    engine::Tween load_screen_fade_;
    engine::Connection load_screen_faded_;
    engine::Connection leaving_;
};

}  // namespace zoo
