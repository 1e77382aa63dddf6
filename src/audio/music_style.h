#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zoo {

// The semitones of a scale's seven degrees above its tonic.
using Scale = std::array<int, 7>;
inline constexpr Scale kMajorScale{0, 2, 4, 5, 7, 9, 11};
inline constexpr Scale kDorianScale{0, 2, 3, 5, 7, 9, 10};

enum class LeadInstrument { MALLET, BELL, FLUTE };
enum class Percussion { NONE, SHAKER, HAND_DRUMS };

// What a piece of music is made of. The composer draws the melody from its seed value, so a style always
// gives the same piece.
struct MusicStyle {
    std::uint64_t seed = 1;
    double beats_per_minute = 90.0;
    int tonic = 60;  // MIDI note of the key's tonic, near the middle of the piano
    Scale scale = kMajorScale;
    std::array<int, 4> chords{0, 4, 5, 3};           // the root degree of each bar's chord, over and over
    std::vector<int> melody_degrees{0, 1, 2, 4, 5};  // the degrees (0 to 6) the melody may use
    LeadInstrument lead = LeadInstrument::MALLET;
    Percussion percussion = Percussion::SHAKER;
    bool arpeggio = false;  // a soft mallet arpeggio in eighths under the melody
    bool loops = false;     // made to repeat without a seam: no opening or closing bars
};

}  // namespace zoo
