#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "audio/music_channel.h"
#include "audio/sound_library.h"
#include "engine/signal.h"
#include "engine/timer.h"

namespace zoo {

// The background music: world tracks chosen at random, never the same twice in a row, with a pause
// between them; the expedition's music; the fades for expeditions and the ducking under a chime.
class MusicManager {
  public:
    static constexpr double kMusicPauseSeconds = 30.0;  // the run of MusicTimer
    static constexpr double kMusicFadeSeconds = 3.0;
    static constexpr double kDuckFadeSeconds = 1.5;

    MusicManager();

    // Plays the next world track unless one plays; MusicTimer runs this again after each track.
    void start();
    // For an expedition: stops MusicTimer and fades the world music out to a stop.
    void fade_out_music();
    void start_expedition_music();
    // Fades the expedition's music out to a stop, then starts MusicTimer.
    void stop_expedition_music();
    // Fades the world music down and, `seconds` after the call, back up; nothing without world music.
    void duck_music(double seconds);

    // The tracks to choose from (the world tracks to begin with). With one track it plays each time;
    // with none, no world music plays.
    void set_music_items(std::vector<SoundSource> tracks);
    std::optional<std::size_t> last_track() const { return last_track_; }

    bool is_world_music_playing() const { return world_music_.is_playing(); }
    bool is_expedition_music_playing() const { return expedition_music_.is_playing(); }
    const MusicChannel& world_music() const { return world_music_; }
    const MusicChannel& expedition_music() const { return expedition_music_; }
    const engine::Timer& music_timer() const { return music_timer_; }

  private:
    std::optional<std::size_t> pick_track();

    std::vector<SoundSource> music_items_;
    std::optional<std::size_t> last_track_;
    MusicChannel world_music_;
    MusicChannel expedition_music_;
    engine::Timer music_timer_;
    engine::Connection track_ended_;
};

// The program's one MusicManager, owned by the services owner.
MusicManager& music_manager();

}  // namespace zoo
