#include "core/game_manager.h"

#include "core/main.h"

#include "core/services.h"

namespace zoo {

GameManager::GameManager()
    : exiting_game_scene_(signal_bus().exiting_game_scene.connect([this] { on_stop_game(); })) {}

void GameManager::start_game() {
    game_running = true;
    signal_bus().peep_navigation_changed.emit();
    music_manager().start();
}

void GameManager::toggle_day() {
    is_day = !is_day;
    if (is_day) {
        signal_bus().start_day.emit();
    } else {
        signal_bus().start_night.emit();
    }
}

int GameManager::get_count_of_built_paths() const {
    const Main* scene = game_scene_.get();
    return scene ? scene->path_manager.get_path_tile_count() : 0;
}

// The game scene has no visitor-group manager yet, so no visitor is in the zoo.
int GameManager::get_peep_count() const { return 0; }

}  // namespace zoo
