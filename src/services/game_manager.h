#pragma once

#include "engine/object.h"
#include "engine/signal.h"
#include "engine/vec2.h"

namespace zoo {

class expedition_resource;

// The running game scene as the global services see it: the counts they ask of its world managers.
class GameSceneCounts : public engine::Object {
  public:
    // Path cells laid in the zoo.
    virtual int get_count_of_built_paths() const = 0;
    // Visitors in the zoo.
    virtual int get_peep_count() const = 0;
};

// The state of one game: whether it runs, how it was entered and what the player chose for it. Every
// field returns to its initial value when the game scene is left.
struct GameFlags {
    bool game_running = false;  // while false no money can be taken and the world's timers idle
    bool is_new_game = false;
    bool is_load_game = false;
    const expedition_resource* starting_expedition = nullptr;  // the starting region of a new zoo
    engine::Vec2 zoo_world_position;                           // where the zoo sits on the world map
    bool is_sandbox = false;                                   // the infinite-money choice
    bool is_all_unlocked = false;                              // the everything-unlocked choice
    bool is_day = true;
    bool free_cam_mode = false;   // a tap on an animal or a visitor group opens nothing
    bool is_screen_busy = false;  // a speech or an expedition holds the screen

    bool operator==(const GameFlags&) const = default;
};

// The game-state flags, the settings that the settings file restores and the camera's zoom step. The
// settings and the zoom step last for the whole run.
class GameManager : public GameFlags {
  public:
    static constexpr int playable_area_size = 90;  // side of the playable square, in cells

    GameManager() = default;
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    bool is_debug_mode = false;
    bool has_unlocked_new_game_plus = false;
    bool first_time_expedition = true;
    double global_sensitivity_multiplier = 1.0;
    double zoom_sensitivity_multiplier = 1.0;
    int current_camera_zoom_index = 2;  // 0 (farthest) to 5 (closest)

    // The game runs from here on; the visitors' navigation area is rebuilt.
    void start_game();
    // Handler of `exiting_game_scene`.
    void on_stop_game() { reset(); }
    // Night if it was day, day if it was night, with `start_night` or `start_day`.
    void toggle_day();

    // The game scene while one exists: the counts below ask its world managers.
    void set_game_scene(engine::Handle<GameSceneCounts> scene) { game_scene_ = scene; }

    // Path cells laid in the zoo.
    int get_count_of_built_paths() const;
    // Visitors in the zoo.
    int get_peep_count() const;

    // Back to the flags of a fresh game; the settings and the zoom step stay.
    void reset() { static_cast<GameFlags&>(*this) = GameFlags{}; }

  private:
    engine::Handle<GameSceneCounts> game_scene_;
};

// The program's one GameManager, owned by the services owner.
GameManager& game_manager();

}  // namespace zoo
