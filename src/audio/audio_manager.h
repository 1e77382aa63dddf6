#pragma once

#include <array>
#include <memory>

#include "audio/sound_effect.h"
#include "engine/audio_player.h"
#include "engine/enum_traits.h"

namespace zoo {

// One-shot sound effects of the interface and of construction, each played from its start on a
// player of its own. Creates the game's audio buses.
class AudioManager {
  public:
    AudioManager();

    void ui_clicked() { play(SoundEffect::UI_CLICKED); }
    void ui_closed() { play(SoundEffect::UI_CLOSED); }
    void ui_swap() { play(SoundEffect::UI_SWAP); }
    void ui_highlight() { play(SoundEffect::UI_HIGHLIGHT); }
    void ui_notification() { play(SoundEffect::UI_NOTIFICATION); }
    void play_vegetation_placed() { play(SoundEffect::VEGETATION_PLACED); }
    void play_tree_placed() { play(SoundEffect::TREE_PLACED); }
    void play_path_attack() { play(SoundEffect::PATH_ATTACK); }
    void play_path_release() { play(SoundEffect::PATH_RELEASE); }
    void play_fence_placed() { play(SoundEffect::FENCE_PLACED); }
    void terrain_place() { play(SoundEffect::TERRAIN_PLACE); }
    void play_fixture_place() { play(SoundEffect::FIXTURE_PLACE); }
    void play_quest_bell_ring() { play(SoundEffect::QUEST_BELL_RING); }
    void play_voice_snippet() { play(SoundEffect::VOICE_SNIPPET); }
    // Ducks the music for kAdvancementDuckSeconds and plays the chime at once.
    void play_advancement_chime();

    static constexpr double kAdvancementDuckSeconds = 3.0;

    // The player of an effect, once it has played; null before.
    const engine::AudioPlayer* player(SoundEffect effect) const;

  private:
    void play(SoundEffect effect);

    std::array<std::unique_ptr<engine::AudioPlayer>, engine::EnumCount<SoundEffect>::value> players_;
};

// The program's one AudioManager, owned by the services owner.
AudioManager& audio_manager();

}  // namespace zoo
