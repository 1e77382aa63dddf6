#include "audio/music_tracks.h"

#include <array>

namespace zoo {

namespace {

// A stroll in F: marimba over I-V-vi-IV with a light shaker.
MusicStyle morning_stroll() {
    MusicStyle style;
    style.seed = 11;
    style.beats_per_minute = 96.0;
    style.tonic = 65;
    style.chords = {0, 4, 5, 3};
    style.lead = LeadInstrument::MALLET;
    style.percussion = Percussion::SHAKER;
    return style;
}

// A slow afternoon in D: bells over I-vi-IV-V, without drums.
MusicStyle lazy_afternoon() {
    MusicStyle style;
    style.seed = 23;
    style.beats_per_minute = 76.0;
    style.tonic = 62;
    style.chords = {0, 5, 3, 4};
    style.lead = LeadInstrument::BELL;
    style.percussion = Percussion::NONE;
    return style;
}

// Under the canopy in G: a flute over a marimba arpeggio and hand drums, I-IV-vi-V.
MusicStyle canopy_walk() {
    MusicStyle style;
    style.seed = 37;
    style.beats_per_minute = 104.0;
    style.tonic = 55;
    style.chords = {0, 3, 5, 4};
    style.lead = LeadInstrument::FLUTE;
    style.percussion = Percussion::HAND_DRUMS;
    style.arpeggio = true;
    return style;
}

// The expedition in A dorian: i-VII-IV-i, flute, arpeggio and drums, looping.
MusicStyle expedition() {
    MusicStyle style;
    style.seed = 53;
    style.beats_per_minute = 112.0;
    style.tonic = 57;
    style.scale = DORIAN_SCALE;
    style.chords = {0, 6, 3, 0};
    style.melody_degrees = {0, 2, 3, 4, 6};
    style.lead = LeadInstrument::FLUTE;
    style.percussion = Percussion::HAND_DRUMS;
    style.arpeggio = true;
    style.loops = true;
    return style;
}

}  // namespace

std::span<const MusicStyle, WORLD_TRACK_COUNT> world_track_styles() {
    static const std::array<MusicStyle, WORLD_TRACK_COUNT> styles{morning_stroll(), lazy_afternoon(),
                                                                  canopy_walk()};
    return styles;
}

const MusicStyle& expedition_track_style() {
    static const MusicStyle style = expedition();
    return style;
}

}  // namespace zoo
