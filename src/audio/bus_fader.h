#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio_mixer.h"
#include "engine/game_clock.h"
#include "engine/timer.h"
#include "engine/tween.h"

namespace zoo {

// Fades the level of one bus on the game clock, linearly in decibels, and runs a call after a wait.
// A new fade takes over from the running one where it is; a new wait replaces the pending one.
class BusFader {
  public:
    BusFader(engine::AudioMixer& mixer, engine::GameClock& clock, std::string_view bus);

    double level_db() const { return mixer_.bus_volume_db(bus_); }
    // At once; a running fade stops, a pending call stays.
    void set_level(double db);
    // From the present level to `db` over `seconds`.
    void fade_to(double db, double seconds);
    // Calls `call` after `seconds` of game time.
    void after(double seconds, std::function<void()> call);
    // Stops the fade and drops the pending call.
    void cancel();

  private:
    void run_pending();

    engine::AudioMixer& mixer_;
    std::string bus_;
    engine::Tween fade_;
    engine::Timer wait_;
    std::function<void()> pending_;
};

}  // namespace zoo
