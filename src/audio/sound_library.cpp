/*
 * Renders each sound on its first request and keeps it in a static slot for the rest of the run,
 * so later requests only hand back a reference to the same pointer. The first request bears the
 * whole cost of rendering, on the caller's own thread.
 */
#include "audio/sound_library.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "audio/ambience.h"
#include "audio/music_composer.h"
#include "audio/music_tracks.h"

namespace zoo {

namespace {

// A sound made once, by the first caller.
class LazySound {
  public:
    template <typename Make>
    const SoundPtr& get(Make&& make) {
        // Callers that arrive during the rendering wait for it; if make throws, the flag stays
        // unset and the next caller tries again.
        std::call_once(once_, [&] { sound_ = make(); });
        return sound_;
    }

  private:
    std::once_flag once_;
    SoundPtr sound_;
};

// An index outside the array takes the nearest end: with 16 slots, -1 gives slot 0 and 20 gives
// slot 15.
template <std::size_t N>
LazySound& slot(std::array<LazySound, N>& sounds, int index) {
    return sounds[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

}  // namespace

const SoundPtr& effect_sound(SoundEffect effect) {
    static std::array<LazySound, engine::EnumCount<SoundEffect>::value> sounds;
    return slot(sounds, static_cast<int>(effect)).get([effect] { return render_sound_effect(effect); });
}

std::size_t world_track_count() { return kWorldTrackCount; }

const SoundPtr& world_track(std::size_t index) {
    static std::array<LazySound, kWorldTrackCount> sounds;
    // at() throws on a bad index before the lambda can run, whose own [index] has no check.
    return sounds.at(index).get([index] { return render_score(compose_score(world_track_styles()[index])); });
}

const SoundPtr& expedition_track() {
    static LazySound sound;
    return sound.get([] { return render_score(compose_score(expedition_track_style())); });
}

const SoundPtr& crowd_clip(int clip) {
    static std::array<LazySound, kCrowdClipCount> sounds;
    return slot(sounds, clip).get([clip] { return render_crowd_clip(clip); });
}

const SoundPtr& vegetation_clip(int clip) {
    static std::array<LazySound, kVegetationClipCount> sounds;
    return slot(sounds, clip).get([clip] { return render_vegetation_clip(clip); });
}

const SoundPtr& general_ambience() {
    static LazySound sound;
    return sound.get([] { return render_general_ambience(); });
}

}  // namespace zoo
