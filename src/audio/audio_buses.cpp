#include "audio/audio_buses.h"

namespace zoo {

void create_audio_buses(engine::AudioMixer& mixer) {
    mixer.add_bus(MUSIC_MASTER_BUS, MASTER_BUS);
    mixer.add_bus(WORLDMAP_MUSIC_BUS, MUSIC_MASTER_BUS);
    mixer.add_bus(EXPEDITION_MUSIC_BUS, MUSIC_MASTER_BUS);
    mixer.add_bus(SOUNDSCAPE_BUS, MASTER_BUS);
    mixer.add_bus(WORLD_MAP_MASTER_BUS, SOUNDSCAPE_BUS);
}

}  // namespace zoo
