/*
 * Runs the ambience from two subscriptions made in the constructor: the game's start loads and
 * plays three looping layers, and each clock step runs tick(). A tick moves the crowd and
 * vegetation levels towards the values for the current zoom step, turns the on-screen counts into
 * weights, and swaps a clip when a weight enters another band. The expedition fades act on the bus
 * that the players share, apart from the levels set on each player.
 */
#include "audio/soundscape_manager.h"

#include "audio/audio_buses.h"
#include "audio/sound_library.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/audio_level.h"
#include "engine/audio_mixer.h"
#include "engine/game_clock.h"
#include "services/game_manager.h"

namespace zoo {

// The connections are the last members of the class, so the players and the fader exist before
// either callback is connected.
SoundscapeManager::SoundscapeManager()
    : crowd_player_(audio_mixer(), kWorldMapMasterBus),
      vegetation_player_(audio_mixer(), kWorldMapMasterBus),
      general_player_(audio_mixer(), kWorldMapMasterBus),
      cash_register_player_(audio_mixer(), kWorldMapMasterBus),
      world_map_master_(audio_mixer(), game_clock(), kWorldMapMasterBus),
      game_started_(signal_bus().game_started.connect([this] { start_ambience(); })),
      stepped_(game_clock().stepped.connect([this](double seconds) { tick(seconds); })) {
    for (engine::AudioPlayer* layer : {&crowd_player_, &vegetation_player_, &general_player_})
        layer->set_loop(true);
    general_player_.set_volume_db(kGeneralAmbienceDb);
}

// Each limit belongs to the band above it: 19 gives clip 0, 20 gives clip 1 and 140 gives clip 4.
int SoundscapeManager::crowd_clip_for(int peep_weight) {
    if (peep_weight < 20) return 0;
    if (peep_weight < 40) return 1;
    if (peep_weight < 70) return 2;
    if (peep_weight < 140) return 3;
    return 4;
}

// Lakes count only from a tree weight of 15. Below that the guests decide: tree weight 14 with
// peep weight 50 gives clip 3, even beside a lake.
int SoundscapeManager::vegetation_clip_for(int tree_weight, int peep_weight, int lakes) {
    if (tree_weight < 15) return peep_weight < 50 ? 0 : 3;
    return lakes > 0 ? 1 : 2;
}

void SoundscapeManager::play_cash_register() {
    if (!cash_register_player_.buffer())
        cash_register_player_.set_buffer(effect_sound(SoundEffect::CASH_REGISTER));
    // Set at each sale, as the zoom may have changed since the last one. The setter's clamp keeps
    // the index inside the table.
    cash_register_player_.set_volume_db(
        cash_register_zoom_volume[static_cast<std::size_t>(camera_zoom_index_)]);
    cash_register_player_.play();
}

void SoundscapeManager::fade_out_soundscape() {
    world_map_master_.fade_to(engine::kSilentDb, kSoundscapeFadeSeconds);
}

void SoundscapeManager::fade_in_soundscape() { world_map_master_.fade_to(0.0, kSoundscapeFadeSeconds); }

void SoundscapeManager::reset() {
    peeps_in_screen.set(0);
    trees_in_screen.set(0);
    lakes_in_screen.set(0);
    peep_weight_ = 0;
    tree_weight_ = 0;
    // Only the numbers go back here; start_ambience() loads the clips that match them.
    current_crowd_clip_ = 0;
    current_vegetation_clip_ = 0;
}

void SoundscapeManager::start_ambience() {
    crowd_player_.set_buffer(crowd_clip(current_crowd_clip_));
    vegetation_player_.set_buffer(vegetation_clip(current_vegetation_clip_));
    general_player_.set_buffer(general_ambience());
    // The layers glide in from silence.
    crowd_player_.set_volume_db(engine::kSilentDb);
    vegetation_player_.set_volume_db(engine::kSilentDb);
    for (engine::AudioPlayer* layer : {&crowd_player_, &general_player_, &vegetation_player_}) layer->play();
    playback_held_ = true;
}

// The world's on-screen objects go with the game scene, so the counters start again from 0.
void SoundscapeManager::stop_ambience() {
    for (engine::AudioPlayer* layer : {&crowd_player_, &general_player_, &vegetation_player_}) layer->stop();
    playback_held_ = false;
    reset();
}

void SoundscapeManager::tick(double seconds) {
    if (!game_manager().game_running) return;
    const auto zoom = static_cast<std::size_t>(camera_zoom_index_);

    // The crowd as a 1 s glide that each tick takes over from where the last one got to.
    const double crowd = crowd_player_.volume_db();
    // The cap makes a step longer than the glide time land on the target instead of passing it. A
    // 0.5 s step from -20 dB towards -10 dB gives -15 dB.
    const double crowd_share = std::min(1.0, seconds / kCrowdGlideSeconds);
    crowd_player_.set_volume_db(crowd + (crowd_zoom_volume[zoom] - crowd) * crowd_share);
    const double vegetation = vegetation_player_.volume_db();
    vegetation_player_.set_volume_db(vegetation +
                                     (vegetation_zoom_volume[zoom] - vegetation) * kVegetationGlideShare);

    // The product is cut to a whole number: 9 groups at step 3 give 21.6, so 21 and crowd clip 1.
    // At step 0 both weights are 0, whatever is on screen.
    peep_weight_ = static_cast<int>(peeps_in_screen.value() * (camera_zoom_index_ * 0.8));
    tree_weight_ = trees_in_screen.value() * camera_zoom_index_;

    const int crowd_clip_now = crowd_clip_for(peep_weight_);
    if (crowd_clip_now != current_crowd_clip_) {
        // Kept up to date even while nothing plays, so that start_ambience() begins with the right
        // clip.
        current_crowd_clip_ = crowd_clip_now;
        if (playback_held_) crowd_player_.set_buffer(crowd_clip(crowd_clip_now));
    }
    const int vegetation_clip_now = vegetation_clip_for(tree_weight_, peep_weight_, lakes_in_screen.value());
    if (vegetation_clip_now != current_vegetation_clip_) {
        current_vegetation_clip_ = vegetation_clip_now;
        if (playback_held_) vegetation_player_.set_buffer(vegetation_clip(vegetation_clip_now));
    }
}

}  // namespace zoo
