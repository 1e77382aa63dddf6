#pragma once

#include <string_view>

#include "engine/audio_mixer.h"

namespace zoo {

// The game's audio buses:
//   Master                   effects; the player's overall level
//   ├── MusicMaster          the player's music level
//   │   ├── WorldmapMusic    the world music, faded for expeditions and ducking
//   │   └── ExpeditionMusic  the expedition's music
//   └── Soundscape           the player's ambience level
//       └── WorldMapMaster   the zoo's ambience and the cash register, faded for expeditions
inline constexpr std::string_view MASTER_BUS = engine::AudioMixer::kMaster;
inline constexpr std::string_view kMusicMasterBus = "MusicMaster";
inline constexpr std::string_view kWorldmapMusicBus = "WorldmapMusic";
inline constexpr std::string_view kExpeditionMusicBus = "ExpeditionMusic";
inline constexpr std::string_view kSoundscapeBus = "Soundscape";
inline constexpr std::string_view kWorldMapMasterBus = "WorldMapMaster";

// Adds the buses under "Master", each at 0 dB.
void create_audio_buses(engine::AudioMixer& mixer);

}  // namespace zoo
