/*
 * Plays each effect on a player of its own, made at the first play and kept in a slot indexed by
 * the enum value, so repeats reuse its buffer.
 */
#include "audio/audio_manager.h"

#include "audio/audio_buses.h"
#include "audio/music_manager.h"
#include "audio/sound_library.h"
#include "core/engine_services.h"
#include "engine/audio_mixer.h"

namespace zoo {

// Needs the mixer service to exist already.
AudioManager::AudioManager() { create_audio_buses(audio_mixer()); }

void AudioManager::play_advancement_chime() {
    music_manager().duck_music(kAdvancementDuckSeconds);
    play(SoundEffect::ADVANCEMENT_CHIME);
}

// Just looks; play() fills the slot.
const engine::AudioPlayer* AudioManager::player(SoundEffect effect) const {
    return players_[static_cast<std::size_t>(effect)].get();
}

void AudioManager::play(SoundEffect effect) {
    auto& player = players_[static_cast<std::size_t>(effect)];
    if (!player) {
        player = std::make_unique<engine::AudioPlayer>(audio_mixer(), MASTER_BUS);
        player->set_buffer(effect_sound(effect));
    }
    player->play();
}

}  // namespace zoo
