#pragma once

#include <cstdint>
#include <span>

#include "audio/mix_buffer.h"

namespace zoo {

// One note to play into a MixBuffer.
struct Note {
    double start = 0.0;    // seconds into the buffer
    double length = 0.25;  // seconds held; struck instruments ring on by their own decay
    double frequency = 440.0;
    float velocity = 1.0f;        // 0 to 1
    float pan = 0.0f;             // -1 left to 1 right
    std::uint32_t variation = 0;  // picks the noise of the noisy instruments
};

// One sine of a struck sound: its frequency as a multiple of the note's, its level and its decay
// (seconds for a fall by a factor of e).
struct Partial {
    double ratio;
    float level;
    double decay;
};

// A struck sound made of sines that each fade on their own; partials above the Nyquist frequency
// are left out.
void play_partials(MixBuffer& buffer, const Note& note, std::span<const Partial> partials, double attack);

// The instruments of the music and the jingles.
void play_mallet(MixBuffer& buffer, const Note& note);  // a soft marimba
void play_bell(MixBuffer& buffer, const Note& note);    // a glassy chime that rings long
void play_pad(MixBuffer& buffer, const Note& note);     // a warm tone that swells in and out
void play_bass(MixBuffer& buffer, const Note& note);    // a round plucked bass
void play_flute(MixBuffer& buffer, const Note& note);   // a breathy lead with a late vibrato
// Drums: the length is ignored.
void play_kick(MixBuffer& buffer, const Note& note);    // a soft low drum; the frequency is its end pitch
void play_tom(MixBuffer& buffer, const Note& note);     // a hand drum tuned to the frequency
void play_shaker(MixBuffer& buffer, const Note& note);  // a short hiss; the frequency is ignored

}  // namespace zoo
