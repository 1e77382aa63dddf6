#include "audio/music_tracks.h"

#include <array>

namespace zoo {

std::span<const MusicStyle, kWorldTrackCount> world_track_styles() {
    static const std::array<MusicStyle, kWorldTrackCount> styles{
        // A stroll in F: marimba over I-V-vi-IV with a light shaker.
        MusicStyle{.seed = 11,
                   .beats_per_minute = 96.0,
                   .tonic = 65,
                   .chords = {0, 4, 5, 3},
                   .lead = LeadInstrument::MALLET,
                   .percussion = Percussion::SHAKER},
        // A slow afternoon in D: bells over I-vi-IV-V, without drums.
        MusicStyle{.seed = 23,
                   .beats_per_minute = 76.0,
                   .tonic = 62,
                   .chords = {0, 5, 3, 4},
                   .lead = LeadInstrument::BELL,
                   .percussion = Percussion::NONE},
        // Under the canopy in G: a flute over a marimba arpeggio and hand drums, I-IV-vi-V.
        MusicStyle{.seed = 37,
                   .beats_per_minute = 104.0,
                   .tonic = 55,
                   .chords = {0, 3, 5, 4},
                   .lead = LeadInstrument::FLUTE,
                   .percussion = Percussion::HAND_DRUMS,
                   .arpeggio = true},
    };
    return styles;
}

const MusicStyle& expedition_track_style() {
    // The expedition in A dorian: i-VII-IV-i, flute, arpeggio and drums, looping.
    static const MusicStyle style{.seed = 53,
                                  .beats_per_minute = 112.0,
                                  .tonic = 57,
                                  .scale = kDorianScale,
                                  .chords = {0, 6, 3, 0},
                                  .melody_degrees = {0, 2, 3, 4, 6},
                                  .lead = LeadInstrument::FLUTE,
                                  .percussion = Percussion::HAND_DRUMS,
                                  .arpeggio = true,
                                  .loops = true};
    return style;
}

}  // namespace zoo
