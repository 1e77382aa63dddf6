/*
 * Writes a piece of music from a style and renders it to sound. compose_score makes a Composer,
 * which draws two four-bar tunes from the style's random seed, lays them over the chords with
 * pads, bass and percussion, and collects everything as timed notes. render_score then plays the
 * notes into one MixBuffer, copying drum hits from a cache, closes the loop or fades the end, and
 * sets the loudness. The choices come from one random stream, so an added, dropped or reordered
 * draw changes what is drawn after it.
 */
#include "audio/music_composer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <span>
#include <tuple>
#include <utility>

#include "audio/oscillator.h"
#include "engine/random.h"

namespace zoo {

namespace {

constexpr int kEighthsPerBar = 8;
constexpr int kPhraseBars = 4;
constexpr int kOpeningBars = 2;
constexpr int kClosingBars = 2;
constexpr double kRingOutSeconds = 3.0;
constexpr float kMusicRms = 0.11f;  // about -19 dB
constexpr float kMusicPeakLimit = 0.9f;
// Drum hits come in a few variations of their noise, each made once and copied in.
constexpr std::uint32_t kDrumVariations = 4;
constexpr double kDrumHitSeconds = 1.0;

// The melody's range, in degrees counted from the tonic below it.
constexpr int kLowestMelodyDegree = 4;
constexpr int kHighestMelodyDegree = 13;
// Where each tune starts: the tune sits round the tonic an octave up, the second tune higher.
constexpr int kTuneStartDegree = 7;
constexpr int kSecondTuneStartDegree = 9;
// The second tune runs over the progression started two chords in.
constexpr int kSecondTuneRotation = 2;

// Onsets of a bar in eighths, the last bar of a tune aside.
constexpr std::array<std::array<int, 5>, 7> kRhythms{{{0, 2, 4, 6, -1},
                                                      {0, 3, 4, 6, -1},
                                                      {0, 2, 3, 4, 6},
                                                      {0, 4, 6, -1, -1},
                                                      {0, 2, 4, -1, -1},
                                                      {0, 1, 2, 4, 6},
                                                      {0, 3, 6, -1, -1}}};
// -1 ends a row early. The last note runs to the end of the bar, so the closing bar ends on a note
// of 6 or 8 eighths.
constexpr std::array<std::array<int, 5>, 2> kClosingRhythms{{{0, 2, -1, -1, -1}, {0, -1, -1, -1, -1}}};
constexpr int kLongestTuneNote = 4;  // eighths

// Rounds down where the language's own division rounds towards zero: floor_div(-1, 7) is -1, not
// 0. Degrees and notes below the tonic rely on it to land in the octave below.
int floor_div(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}
// The degree within its octave, 0 to 6: 9 gives 2 and -1 gives 6.
int degree_class(int degree) { return degree - 7 * floor_div(degree, 7); }

class Composer {
  public:
    // A beat lasts 60 / beats_per_minute seconds and holds two eighths, hence 30: at 120 beats an
    // eighth is 0.25 s. The style is kept by reference and must outlive the composer.
    explicit Composer(const MusicStyle& style)
        : style_(style), random_(style.seed), eighth_(30.0 / style.beats_per_minute) {}

    // Moves the score out, so a Composer is good for one call.
    Score compose() {
        if (style_.loops) {
            compose_looping_piece();
        } else {
            compose_piece();
        }
        score_.loops = style_.loops;
        return std::move(score_);
    }

  private:
    struct TuneNote {
        int onset;    // eighths from the tune's start
        int eighths;  // length
        int degree;
    };
    using Tune = std::vector<TuneNote>;

    // Two opening bars, then tune, second tune and tune again at bars 2, 6 and 10, and a close at
    // bar 14: 16 bars, or 32 s at 120 beats a minute. The seconds leave out the ring-out, which
    // render_score adds.
    void compose_piece() {
        const Tune tune = write_tune(kTuneStartDegree, 0);
        const Tune second_tune = write_tune(kSecondTuneStartDegree, kSecondTuneRotation);
        int bar = 0;
        for (; bar < kOpeningBars; ++bar) {
            add_harmony(bar, style_.chords[0]);
            if (bar > 0) add_percussion(bar, false);
        }
        const std::array<const Tune*, 3> tunes{&tune, &second_tune, &tune};
        for (const Tune* next : tunes) {
            add_tune_bars(bar, *next, next == &tune ? 0 : kSecondTuneRotation);
            bar += kPhraseBars;
        }
        add_closing(bar);
        score_.seconds = bar_start(bar + kClosingBars);
    }

    // No opening and no closing, since the last bar leads straight back to the first. The two
    // rounds share their tunes, but the bass answers, timing and loudness are drawn anew.
    void compose_looping_piece() {
        const Tune tune = write_tune(kTuneStartDegree, 0);
        const Tune second_tune = write_tune(kSecondTuneStartDegree, kSecondTuneRotation);
        int bar = 0;
        for (int round = 0; round < 2; ++round) {
            add_tune_bars(bar, tune, 0);
            add_tune_bars(bar + kPhraseBars, second_tune, kSecondTuneRotation);
            bar += 2 * kPhraseBars;
        }
        score_.seconds = bar_start(bar);
    }

    // Four bars of a tune over the progression, started `rotation` chords in.
    void add_tune_bars(int first_bar, const Tune& tune, int rotation) {
        for (int i = 0; i < kPhraseBars; ++i) {
            const int root = chord_of(i, rotation);
            add_harmony(first_bar + i, root);
            if (style_.arpeggio) add_arpeggio(first_bar + i, root);
            add_percussion(first_bar + i, true);
        }
        for (const TuneNote& note : tune) {
            const bool strong = note.onset % 4 == 0;
            add(lead_instrument(), bar_start(first_bar) + note.onset * eighth_, note.eighths * eighth_,
                tone(note.degree), strong ? 0.9f : 0.7f, random_pan(0.1f));
        }
    }

    void add_closing(int bar) {
        const double length = kClosingBars * kEighthsPerBar * eighth_;
        for (const int degree : {0, 2, 4})
            add(Instrument::PAD, bar_start(bar), length, pad_tone(degree), 0.14f, 0.0f);
        add(Instrument::BASS, bar_start(bar), length, bass_tone(0), 0.55f, 0.0f);
        add(lead_instrument(), bar_start(bar), kEighthsPerBar * eighth_, tone(7), 0.8f, 0.0f);
    }

    // A tune of four bars: strong beats on the bar's chord, steps of the melody's scale between, and
    // a last long note on the closing chord.
    Tune write_tune(int start_degree, int rotation) {
        Tune tune;
        int degree = start_degree;
        for (int bar = 0; bar < kPhraseBars; ++bar) {
            const bool last_bar = bar == kPhraseBars - 1;
            const std::span<const int> rhythm =
                last_bar ? std::span<const int>(kClosingRhythms[random_.below(kClosingRhythms.size())])
                         : std::span<const int>(kRhythms[random_.below(kRhythms.size())]);
            const int root = chord_of(bar, rotation);
            for (std::size_t i = 0; i < rhythm.size() && rhythm[i] >= 0; ++i) {
                const int onset = rhythm[i];
                // A note lasts until the next onset or the bar's end: {0, 3, 6} gives 3, 3 and 2
                // eighths. The tune's last note is exempt from the limit of 4.
                const bool closes = i + 1 == rhythm.size() || rhythm[i + 1] < 0;
                const int next_onset = closes ? kEighthsPerBar : rhythm[i + 1];
                // `degree` runs on from note to note and across bars, so the choice starts from
                // the note before. Onsets 0 and 4 take a chord tone; the others step along the
                // scale.
                degree = onset % 4 == 0 ? chord_tone_near(degree, root) : step_from(degree);
                const int eighths =
                    last_bar && closes ? next_onset - onset : std::min(next_onset - onset, kLongestTuneNote);
                tune.push_back({bar * kEighthsPerBar + onset, eighths, degree});
            }
        }
        return tune;
    }

    int chord_of(int bar_in_tune, int rotation) const {
        // A rotation of 2 takes the chords in the order 2, 3, 0, 1.
        return style_.chords[static_cast<std::size_t>((bar_in_tune + rotation) % kPhraseBars)];
    }

    bool in_melody(int degree) const {
        return std::ranges::find(style_.melody_degrees, degree_class(degree)) != style_.melody_degrees.end();
    }

    bool in_chord(int degree, int root) const {
        // Root, third and fifth, counted in scale steps and in any octave: for root 4, degree 8
        // has offset 4 and belongs.
        const int offset = degree_class(degree - root);
        return offset == 0 || offset == 2 || offset == 4;
    }

    // The melody's degree nearest to `degree` that belongs to the chord, now and then one further.
    int chord_tone_near(int degree, int root) {
        std::vector<int> candidates;
        for (int d = kLowestMelodyDegree; d <= kHighestMelodyDegree; ++d) {
            if (in_melody(d) && in_chord(d, root)) candidates.push_back(d);
        }
        if (candidates.empty()) return degree;
        std::ranges::sort(candidates,
                          [degree](int a, int b) { return std::abs(a - degree) < std::abs(b - degree); });
        // For degree 7 on root 0, with all seven degrees in the melody, the order is 7, 9, 4, 11;
        // one time in four the second, 9, is taken. With a single candidate no random number is
        // drawn.
        const bool leap = candidates.size() > 1 && random_.chance(0.25);
        return candidates[leap ? 1 : 0];
    }

    // One or two steps of the melody's scale up or down, turning back at the ends of the range.
    int step_from(int degree) {
        int direction = random_.chance(0.5) ? 1 : -1;
        const int steps = random_.chance(0.3) ? 2 : 1;
        for (int taken = 0; taken < steps; ++taken) {
            int next = degree + direction;
            while (!in_melody(next)) next += direction;
            // At the end of the range the step is taken the other way, and a second step keeps the
            // new direction: from 13, two steps up become 12 and 11 if the melody has both.
            if (next < kLowestMelodyDegree || next > kHighestMelodyDegree) {
                direction = -direction;
                next = degree + direction;
                while (!in_melody(next)) next += direction;
            }
            degree = next;
        }
        return degree;
    }

    // The pad plays the root, third and fifth from left to right. The bass has the root on the
    // first beat, then the root or the fifth, drawn at random, from the middle of the bar.
    void add_harmony(int bar, int root) {
        const double length = kEighthsPerBar * eighth_;
        constexpr std::array<float, 3> kPadPans{-0.35f, 0.0f, 0.35f};
        for (int i = 0; i < 3; ++i)
            add(Instrument::PAD, bar_start(bar), length, pad_tone(root + 2 * i), 0.12f,
                kPadPans[static_cast<std::size_t>(i)]);
        add(Instrument::BASS, bar_start(bar), 3 * eighth_, bass_tone(root), 0.55f, 0.0f);
        const int answer = random_.chance(0.5) ? root : root + 4;
        add(Instrument::BASS, bar_start(bar) + 4 * eighth_, 2 * eighth_, bass_tone(answer), 0.45f, 0.0f);
    }

    void add_arpeggio(int bar, int root) {
        constexpr std::array<int, kEighthsPerBar> kPattern{0, 2, 4, 7, 4, 2, 4, 7};
        for (int slot = 0; slot < kEighthsPerBar; ++slot) {
            const int degree = root + kPattern[static_cast<std::size_t>(slot)];
            add(Instrument::MALLET, bar_start(bar) + slot * eighth_, eighth_, tone(degree), 0.2f, 0.4f);
        }
    }

    // Shakers sound on every eighth as soon as there is percussion; a full bar adds the kicks, and
    // only HAND_DRUMS adds the toms.
    void add_percussion(int bar, bool full) {
        if (style_.percussion == Percussion::NONE) return;
        constexpr std::array<float, kEighthsPerBar> kShake{0.5f,  0.25f, 0.35f, 0.25f,
                                                           0.45f, 0.25f, 0.35f, 0.3f};
        for (int slot = 0; slot < kEighthsPerBar; ++slot)
            add(Instrument::SHAKER, slot_start(bar, slot), eighth_, 0.0,
                0.3f * kShake[static_cast<std::size_t>(slot)], -0.3f);
        if (!full) return;
        const double kick = midi_frequency(style_.tonic - 36);
        add(Instrument::KICK, slot_start(bar, 0), eighth_, kick, 0.6f, 0.0f);
        add(Instrument::KICK, slot_start(bar, 4), eighth_, kick, 0.4f, 0.0f);
        if (style_.percussion != Percussion::HAND_DRUMS) return;
        struct Hit {
            int slot;
            double frequency;
            float velocity;
        };
        const double low = midi_frequency(style_.tonic - 17);
        const double high = midi_frequency(style_.tonic - 10);
        const std::array<Hit, 5> hits{
            {{0, low, 0.5f}, {3, low, 0.35f}, {4, high, 0.4f}, {6, low, 0.4f}, {7, high, 0.3f}}};
        for (const Hit& hit : hits)
            add(Instrument::TOM, slot_start(bar, hit.slot), eighth_, hit.frequency, hit.velocity,
                random_pan(0.3f));
    }

    void add(Instrument instrument, double start, double length, double frequency, float velocity,
             float pan) {
        // Drawn for every instrument, needed or not, so a note makes the same draws whatever plays
        // it.
        const auto variation = static_cast<std::uint32_t>(random_.below(kDrumVariations));
        // The braces fix the order of the draws, timing before loudness. The max keeps a note at
        // time 0 from starting before the buffer, as its jitter may reach -0.006 s.
        score_.notes.push_back({instrument,
                                {std::max(0.0, start + jitter()), length, frequency,
                                 velocity * loudness_jitter(), pan, variation}});
    }

    Instrument lead_instrument() const {
        switch (style_.lead) {
            case LeadInstrument::BELL:
                return Instrument::BELL;
            case LeadInstrument::FLUTE:
                return Instrument::FLUTE;
            case LeadInstrument::MALLET:
                break;
        }
        return Instrument::MALLET;
    }

    // MIDI note of a degree counted from the tonic.
    int pitch(int degree) const {
        // In a major scale degree 9 is tonic + 12 + 4 and degree -1 is tonic - 12 + 11.
        return style_.tonic + 12 * floor_div(degree, 7) +
               style_.scale[static_cast<std::size_t>(degree_class(degree))];
    }
    double tone(int degree) const { return midi_frequency(pitch(degree)); }
    // Chord tones moved by octaves into the pad's octave, just under the tonic, and the bass's.
    double pad_tone(int degree) const {
        // Keeps the chords close together: with tonic 60 the pad lies within 53 to 64, so note 67
        // becomes 55.
        return midi_frequency(in_octave_from(pitch(degree), style_.tonic - 7));
    }
    double bass_tone(int degree) const {
        return midi_frequency(in_octave_from(pitch(degree), style_.tonic - 22));
    }
    static int in_octave_from(int note, int lowest) { return lowest + semitone_in_octave(note - lowest); }
    static int semitone_in_octave(int semitones) { return semitones - 12 * floor_div(semitones, 12); }

    double bar_start(int bar) const { return bar * kEighthsPerBar * eighth_; }
    double slot_start(int bar, int slot) const { return bar_start(bar) + slot * eighth_; }
    double jitter() { return random_.randf_range(-0.006, 0.006); }
    float loudness_jitter() { return static_cast<float>(random_.randf_range(0.85, 1.05)); }
    float random_pan(float width) { return static_cast<float>(random_.randf_range(-width, width)); }

    const MusicStyle& style_;
    engine::Random random_;
    double eighth_;  // seconds
    Score score_;
};

void play(MixBuffer& buffer, const ScoredNote& scored) {
    switch (scored.instrument) {
        case Instrument::MALLET:
            return play_mallet(buffer, scored.note);
        case Instrument::BELL:
            return play_bell(buffer, scored.note);
        case Instrument::PAD:
            return play_pad(buffer, scored.note);
        case Instrument::BASS:
            return play_bass(buffer, scored.note);
        case Instrument::FLUTE:
            return play_flute(buffer, scored.note);
        case Instrument::KICK:
            return play_kick(buffer, scored.note);
        case Instrument::TOM:
            return play_tom(buffer, scored.note);
        case Instrument::SHAKER:
            return play_shaker(buffer, scored.note);
    }
}

bool is_drum(Instrument instrument) {
    return instrument == Instrument::KICK || instrument == Instrument::TOM ||
           instrument == Instrument::SHAKER;
}

// Each drum hit made once, at full level in the middle, for every pitch and variation that the
// score asks for.
class DrumHits {
  public:
    // A composed score needs at most 16 hits: 4 variations each of one kick, two toms and one
    // shaker. The length is not in the key, since the drums ignore it. A map keeps its elements in
    // place, so the returned reference stays good when more hits are added.
    const MixBuffer& hit(const ScoredNote& scored) {
        const Key key{scored.instrument, scored.note.frequency, scored.note.variation};
        auto found = hits_.find(key);
        if (found != hits_.end()) return found->second;
        MixBuffer sound(kDrumHitSeconds);
        // Start, velocity and pan keep their defaults of 0, 1 and the middle, where both sides
        // have a gain of 1; render_score applies the note's own values while mixing.
        play(sound, {scored.instrument,
                     {.length = scored.note.length,
                      .frequency = scored.note.frequency,
                      .variation = scored.note.variation}});
        return hits_.emplace(key, std::move(sound)).first->second;
    }

  private:
    using Key = std::tuple<Instrument, double, std::uint32_t>;
    std::map<Key, MixBuffer> hits_;
};

}  // namespace

Score compose_score(const MusicStyle& style) { return Composer(style).compose(); }

std::shared_ptr<const engine::SoundBuffer> render_score(const Score& score) {
    MixBuffer buffer(score.seconds + kRingOutSeconds);
    DrumHits drums;
    for (const ScoredNote& scored : score.notes) {
        if (is_drum(scored.instrument)) {
            buffer.mix(drums.hit(scored), frames_in(scored.note.start), scored.note.velocity,
                       Pan(scored.note.pan));
        } else {
            play(buffer, scored);
        }
    }
    if (score.loops) {
        // The cut must be at the musical length, or the repeat would fall off the beat.
        buffer.wrap_tail(score.seconds);
    } else {
        buffer.fade_ends(0.0, kRingOutSeconds);
    }
    // Comes after the wrap or fade, because the one adds to the start and the other takes away
    // from the end, and both change the level measured here.
    buffer.set_loudness(kMusicRms, kMusicPeakLimit);
    return buffer.to_sound_buffer();
}

}  // namespace zoo
