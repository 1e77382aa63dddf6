#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "audio/sound_effect.h"
#include "engine/audio_buffer.h"

namespace zoo {

using SoundPtr = std::shared_ptr<const engine::SoundBuffer>;
// A sound fetched when it is first needed.
using SoundSource = std::function<SoundPtr()>;

// The game's synthesised sounds. Each is made the first time it is asked for and then kept, shared,
// for the whole run (sounds are the same in every game); safe from any thread. Clip numbers beyond
// the ends give the nearest clip.
const SoundPtr& effect_sound(SoundEffect effect);
std::size_t world_track_count();
const SoundPtr& world_track(std::size_t index);  // index below world_track_count()
const SoundPtr& expedition_track();
const SoundPtr& crowd_clip(int clip);
const SoundPtr& vegetation_clip(int clip);
const SoundPtr& general_ambience();

}  // namespace zoo
