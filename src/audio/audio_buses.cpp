/*
 * Builds the bus tree from the master down, adding each parent before the buses that feed it.
 */
#include "audio/audio_buses.h"

namespace zoo {

void create_audio_buses(engine::AudioMixer& mixer) {
    mixer.add_bus(kMusicMasterBus, MASTER_BUS);
    mixer.add_bus(kWorldmapMusicBus, kMusicMasterBus);
    mixer.add_bus(kExpeditionMusicBus, kMusicMasterBus);
    mixer.add_bus(kSoundscapeBus, MASTER_BUS);
    mixer.add_bus(kWorldMapMasterBus, kSoundscapeBus);
}

}  // namespace zoo
