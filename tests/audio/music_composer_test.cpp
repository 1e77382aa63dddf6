/*
 * Composes a score from each music style and checks the notes as data, without listening to
 * rendered audio except for the length of the expedition loop. Frequencies are turned back into
 * whole semitones, which are then held against the style's tonic, scale and melody degrees.
 * Instruments are sorted into pitched and lead ones first, since drums have no key and only the
 * lead ones can carry the tune.
 */
#include "audio/music_composer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "audio/music_tracks.h"

namespace zoo {
namespace {

bool is_pitched(Instrument instrument) {
    return instrument != Instrument::KICK && instrument != Instrument::TOM &&
           instrument != Instrument::SHAKER;
}

bool is_lead(Instrument instrument) {
    return instrument == Instrument::MALLET || instrument == Instrument::BELL ||
           instrument == Instrument::FLUTE;
}

// Note 69 is 440 Hz and an octave is 12 notes, so 880 Hz gives 81. Rounding absorbs the small
// errors of a frequency computed in floating point.
int midi_note(double frequency) {
    return static_cast<int>(std::lround(69.0 + 12.0 * std::log2(frequency / 440.0)));
}

// Semitones above the tonic, within one octave.
int interval_from_tonic(double frequency, int tonic) {
    // The remainder of a negative number is negative in C++, hence the added 12: note 57 over
    // tonic 60 gives -3, then 9.
    return ((midi_note(frequency) - tonic) % 12 + 12) % 12;
}

std::vector<MusicStyle> every_style() {
    std::vector<MusicStyle> styles(world_track_styles().begin(), world_track_styles().end());
    styles.push_back(expedition_track_style());
    return styles;
}

TEST(MusicComposer, EveryPitchedNoteBelongsToTheKey) {
    for (const MusicStyle& style : every_style()) {
        SCOPED_TRACE(style.seed);
        const Score score = compose_score(style);
        for (const ScoredNote& scored : score.notes) {
            if (!is_pitched(scored.instrument)) continue;
            const int interval = interval_from_tonic(scored.note.frequency, style.tonic);
            EXPECT_NE(std::ranges::find(style.scale, interval), style.scale.end())
                << "a note " << interval << " semitones above the tonic at " << scored.note.start << " s";
        }
    }
}

TEST(MusicComposer, TheTuneKeepsToItsOwnDegreesAndRange) {
    for (const MusicStyle& style : every_style()) {
        SCOPED_TRACE(style.seed);
        std::set<int> allowed;
        for (const int degree : style.melody_degrees)
            allowed.insert(style.scale[static_cast<std::size_t>(degree)]);
        std::set<int> pitches;
        for (const ScoredNote& scored : compose_score(style).notes) {
            // Lead instruments also play the arpeggio, which may use other degrees, so notes under
            // velocity 0.5 are left out of both the degree and the range check.
            if (!is_lead(scored.instrument) || scored.note.velocity < 0.5f) continue;  // the arpeggio is soft
            EXPECT_TRUE(allowed.contains(interval_from_tonic(scored.note.frequency, style.tonic)));
            pitches.insert(midi_note(scored.note.frequency));
        }
        EXPECT_GE(pitches.size(), 5u) << "a tune of a few notes only";
        // A std::set is ordered, so its ends are the lowest and highest notes of the tune.
        EXPECT_LE(*pitches.rbegin() - *pitches.begin(), 24) << "a tune wider than two octaves";
    }
}

TEST(MusicComposer, WorldTracksLastAboutAMinuteAndOnlyTheExpeditionLoops) {
    for (const MusicStyle& style : world_track_styles()) {
        const Score score = compose_score(style);
        EXPECT_FALSE(score.loops);
        EXPECT_GT(score.seconds, 30.0);
        EXPECT_LT(score.seconds, 90.0);
        EXPECT_TRUE(std::ranges::all_of(score.notes,
                                        [&](const ScoredNote& n) { return n.note.start < score.seconds; }));
    }
    const Score expedition = compose_score(expedition_track_style());
    EXPECT_TRUE(expedition.loops);
    const auto sound = render_score(expedition);
    // A loop must come out as long as its score says, to within one frame.
    EXPECT_NEAR(sound->duration_seconds(), expedition.seconds, 1.0 / kSynthRate);
}

}  // namespace
}  // namespace zoo
