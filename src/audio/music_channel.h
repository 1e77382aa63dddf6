#pragma once

#include <functional>
#include <string_view>

#include "audio/bus_fader.h"
#include "audio/sound_library.h"
#include "engine/audio_mixer.h"
#include "engine/audio_player.h"
#include "engine/game_clock.h"
#include "engine/signal.h"

namespace zoo {

// A music player on a bus of its own, whose level the channel fades on the game clock.
class MusicChannel {
  public:
    MusicChannel(engine::AudioMixer& mixer, engine::GameClock& clock, std::string_view bus, bool loop);

    // From the start at full level; a fade-out on its way, with its stop, is called off.
    void play(SoundPtr sound);
    // Playing and not fading out to a stop.
    bool is_playing() const { return player_.is_playing() && !fading_out_; }
    // Fades to silence over `seconds`, then stops and calls `then`.
    void fade_out(double seconds, std::function<void()> then = {});
    // Fades to silence over `fade_seconds`, and back up over `fade_seconds` from `hold_seconds`
    // after the call.
    void duck(double hold_seconds, double fade_seconds);

    const engine::AudioPlayer& player() const { return player_; }

    // The sound played to its end by itself, not while fading out.
    engine::Signal<> ended;

  private:
    engine::AudioPlayer player_;
    BusFader fader_;
    bool fading_out_ = false;
    engine::Connection player_finished_;
};

}  // namespace zoo
