#pragma once

#include <algorithm>
#include <array>

#include "audio/bus_fader.h"
#include "engine/audio_player.h"
#include "engine/signal.h"

namespace zoo {

// The zoo's ambience while a game runs: a crowd layer and a vegetation layer whose clips follow what
// is on screen and whose levels follow the camera's zoom step, a quiet general bed, and the cash
// register of the shops.
class SoundscapeManager {
  public:
    static constexpr int ZOOM_STEPS = 6;  // 0 (farthest) to 5 (closest)
    using ZoomTable = std::array<double, ZOOM_STEPS>;
    static constexpr ZoomTable crowd_zoom_volume{-20.0, -17.0, -15.0, -13.0, -10.0, -9.0};
    static constexpr ZoomTable cash_register_zoom_volume{-25.0, -20.0, -15.0, -12.0, -10.0, -8.0};
    static constexpr ZoomTable vegetation_zoom_volume{-25.0, -20.0, -15.0, -13.0, -11.0, -10.0};
    static constexpr double kGeneralAmbienceDb = -14.0;
    static constexpr double kCrowdGlideSeconds = 1.0;  // the crowd's level reaches its target in about this
    static constexpr double kVegetationGlideShare = 0.1;  // of the way to its target, each tick
    static constexpr double kSoundscapeFadeSeconds = 3.0;

    // A count of objects on screen; a write below 0 is stored as 0.
    class ScreenCount {
      public:
        int value() const { return value_; }
        void set(int value) { value_ = std::max(value, 0); }
        void add(int delta) { set(value_ + delta); }

      private:
        int value_ = 0;
    };

    SoundscapeManager();

    // Guest groups, trees and lakes on screen; their objects count themselves in and out.
    ScreenCount peeps_in_screen;
    ScreenCount trees_in_screen;
    ScreenCount lakes_in_screen;

    // Written by the camera whenever it applies a zoom; kept within 0 to 5.
    void set_camera_zoom_index(int step) { camera_zoom_index_ = std::clamp(step, 0, ZOOM_STEPS - 1); }
    int camera_zoom_index() const { return camera_zoom_index_; }

    // Worked out every tick.
    int peep_weight() const { return peep_weight_; }
    int tree_weight() const { return tree_weight_; }
    int current_crowd_clip() const { return current_crowd_clip_; }
    int current_vegetation_clip() const { return current_vegetation_clip_; }

    // Plays the till's sound at the cash register table's level for the zoom step.
    void play_cash_register();
    // The whole ambience down to silence, or back up, over kSoundscapeFadeSeconds (expeditions).
    void fade_out_soundscape();
    void fade_in_soundscape();

    // From `game_started` to `exiting_game_scene`.
    bool is_ambience_playing() const { return playback_held_; }
    const engine::AudioPlayer& crowd_player() const { return crowd_player_; }
    const engine::AudioPlayer& vegetation_player() const { return vegetation_player_; }
    const engine::AudioPlayer& general_player() const { return general_player_; }
    const engine::AudioPlayer& cash_register_player() const { return cash_register_player_; }

    // Counters, weights and clips back to 0; the zoom step stays, as the camera's does.
    void reset();
    // The game scene is left: the ambience stops until the next `game_started`.
    void stop_ambience();

  private:
    // The clips for the weights (and the lakes on screen).
    static int crowd_clip_for(int peep_weight);
    static int vegetation_clip_for(int tree_weight, int peep_weight, int lakes);

    void start_ambience();
    // Every physics tick while the game runs.
    void tick(double seconds);

    int camera_zoom_index_ = 0;
    int peep_weight_ = 0;
    int tree_weight_ = 0;
    int current_crowd_clip_ = 0;
    int current_vegetation_clip_ = 0;
    bool playback_held_ = false;

    engine::AudioPlayer crowd_player_;
    engine::AudioPlayer vegetation_player_;
    engine::AudioPlayer general_player_;
    engine::AudioPlayer cash_register_player_;
    BusFader world_map_master_;

    engine::Connection game_started_;
    engine::Connection stepped_;
};

// The program's one SoundscapeManager, owned by the services owner.
SoundscapeManager& soundscape_manager();

}  // namespace zoo
