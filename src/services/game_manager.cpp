/*
 * Switches the game-state flags, announces the changes on the signal bus, and answers counts
 * through the scene handle.
 */
#include "services/game_manager.h"

#include "core/signal_bus.h"

namespace zoo {


void GameManager::start_game() {
    game_running = true;
    signal_bus().peep_navigation_changed.emit();
}

void GameManager::toggle_day() {
    // Flipped before the signal, so handlers read the new value.
    is_day = !is_day;
    if (is_day) {
        signal_bus().start_day.emit();
    } else {
        signal_bus().start_night.emit();
    }
}

int GameManager::get_count_of_built_paths() const {
    // Without a scene the count is 0.
    const GameSceneCounts* scene = game_scene_.get();
    return scene ? scene->get_count_of_built_paths() : 0;
}

int GameManager::get_peep_count() const {
    const GameSceneCounts* scene = game_scene_.get();
    return scene ? scene->get_peep_count() : 0;
}

}  // namespace zoo
