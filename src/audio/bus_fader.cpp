/*
 * Drives one bus level with a tween and a delayed call with a timer, both on the game clock; the
 * two run independently, and cancel() stops both.
 */
#include "audio/bus_fader.h"

#include <utility>

namespace zoo {

// The callbacks hold `this`, so the object must stay where it is.
BusFader::BusFader(engine::AudioMixer& mixer, engine::GameClock& clock, std::string_view bus)
    : mixer_(mixer), bus_(bus), fade_(clock), wait_(clock, 0.0, [this] { run_pending(); }) {}

void BusFader::set_level(double db) {
    fade_.clear();
    mixer_.set_bus_volume_db(bus_, db);
}

void BusFader::fade_to(double db, double seconds) {
    // Read before the new fade starts: one cut off at -12 dB continues from there.
    const double from = level_db();
    fade_.clear();
    fade_.animate([this](double level) { mixer_.set_bus_volume_db(bus_, level); }, from, db, seconds).play();
}

void BusFader::after(double seconds, std::function<void()> call) {
    pending_ = std::move(call);
    wait_.start(seconds);
}

void BusFader::cancel() {
    fade_.clear();
    wait_.stop();
    pending_ = {};
}

void BusFader::run_pending() {
    // Taken out first: the call may start a new wait.
    const std::function<void()> call = std::exchange(pending_, {});
    if (call) call();
}

}  // namespace zoo
