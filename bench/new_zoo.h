#pragma once

#include "bench_services.h"
#include "core/content_manager.h"
#include "engine/game_clock.h"
#include "engine/log.h"
#include "scene/main.h"
#include "scene/services.h"
#include "services/game_manager.h"
#include "services/zoo_manager.h"

namespace bench {

// A new savanna zoo's game scene, entered: its start-up has run and the loading cover shows until
// finish_cover() plays its two seconds (then the game runs). What a benchmark builds before that is laid
// at once and free, as a loaded zoo's.
class NewZoo {
  public:
    explicit NewZoo(const char* folder) : services_(services_options(folder)) {
        zoo::GameManager& game = zoo::game_manager();
        game.is_load_game = false;
        game.is_new_game = true;
        game.starting_expedition = &zoo::content_manager().expeditions.at(zoo::IdRefs::EXPEDITIONS::SAVANNA);
        zoo::zoo_manager().zoo_name = "Bench Gardens";
        main_.start_up();
    }

    zoo::Services& services() { return services_; }
    zoo::Main& main() { return main_; }

  protected:
    void finish_cover() {
        services_.game_clock.run_for(zoo::Main::kLoadScreenWaitSeconds + zoo::Main::kLoadScreenFadeSeconds +
                                     4 * engine::GameClock::kStepSeconds);
    }

    engine::LogCapture quiet_;  // the paint's and the autosaves' lines stay out of the figures
    zoo::Services services_;
    zoo::Main main_;
};

}  // namespace bench
