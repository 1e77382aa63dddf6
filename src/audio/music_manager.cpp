/*
 * Alternates world music with silence: the end of a track starts a timer, and the timer's run-out
 * picks and plays the next one. Expedition music has a channel and a bus of its own, and ending it
 * hands over to the same timer, so world music returns after a pause.
 */
#include "audio/music_manager.h"

#include <utility>

#include "audio/audio_buses.h"
#include "core/engine_services.h"
#include "engine/audio_mixer.h"
#include "engine/game_clock.h"
#include "engine/random.h"

namespace zoo {

namespace {

std::vector<SoundSource> world_tracks() {
    std::vector<SoundSource> tracks;
    for (std::size_t i = 0; i < world_track_count(); ++i) tracks.emplace_back([i] { return world_track(i); });
    return tracks;
}

}  // namespace

MusicManager::MusicManager()
    : music_items_(world_tracks()),
      world_music_(audio_mixer(), game_clock(), kWorldmapMusicBus, false),
      expedition_music_(audio_mixer(), game_clock(), kExpeditionMusicBus, true),
      music_timer_(game_clock(), kMusicPauseSeconds, [this] { start(); }) {
    track_ended_ = world_music_.ended.connect([this] { music_timer_.start(); });
}

void MusicManager::start() {
    if (world_music_.is_playing()) return;
    // A direct call may come in the middle of a pause, so the pending run is dropped here.
    music_timer_.stop();
    const std::optional<std::size_t> track = pick_track();
    if (!track) return;
    last_track_ = track;
    world_music_.play(music_items_[*track]());
}

void MusicManager::fade_out_music() {
    music_timer_.stop();
    if (world_music_.is_playing()) world_music_.fade_out(kMusicFadeSeconds);
}

void MusicManager::start_expedition_music() {
    if (!expedition_music_.is_playing()) expedition_music_.play(expedition_track());
}

void MusicManager::stop_expedition_music() {
    if (expedition_music_.is_playing()) {
        // The timer starts from the fade's callback; started at once, the pause would overlap the
        // fade.
        expedition_music_.fade_out(kMusicFadeSeconds, [this] { music_timer_.start(); });
    } else {
        music_timer_.start();
    }
}

void MusicManager::duck_music(double seconds) {
    if (world_music_.is_playing()) world_music_.duck(seconds, kDuckFadeSeconds);
}

void MusicManager::set_music_items(std::vector<SoundSource> tracks) {
    music_items_ = std::move(tracks);
    // The old index means nothing in the new list, so the next draw may give any track.
    last_track_.reset();
}

// Uniform among the tracks other than the last one, drawn once.
std::optional<std::size_t> MusicManager::pick_track() {
    const std::size_t count = music_items_.size();
    if (count == 0) return std::nullopt;
    if (count == 1) return 0;
    if (!last_track_ || *last_track_ >= count) return static_cast<std::size_t>(rng().below(count));
    // Draws from one fewer and steps over the last track: with 3 tracks and last 1, a draw of 0
    // stays 0 and a draw of 1 becomes 2.
    std::size_t track = static_cast<std::size_t>(rng().below(count - 1));
    if (track >= *last_track_) ++track;
    return track;
}

}  // namespace zoo
