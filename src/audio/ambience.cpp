/*
 * Synthesises the looping background clips from seeded noise, sines and filtered sawtooth waves.
 * Each render function hands render_loop a lambda that mixes its layers into one buffer; the
 * numbered clips first clamp the number and pick their settings and seed. render_loop then joins
 * the ends and sets the loudness, so the levels of the layers matter relative to one another. The
 * generators have fixed seeds: a clip sounds the same each time, and an added or moved draw
 * changes the later ones from its generator.
 */
#include "audio/ambience.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "audio/effect_parts.h"
#include "audio/filters.h"
#include "audio/mix_buffer.h"
#include "audio/noise.h"
#include "audio/oscillator.h"
#include "engine/audio_level.h"

namespace zoo {

namespace {

constexpr double kCrowdLoopSeconds = 6.0;
constexpr double kVegetationLoopSeconds = 10.0;
constexpr double kGeneralLoopSeconds = 12.0;
constexpr double kLoopCrossfadeSeconds = 1.0;
constexpr float kAmbiencePeakLimit = 0.9f;

// A level between about 0.1 and 1 that swells and settles slowly: two slow sines at unrelated rates.
class Swell {
  public:
    // slow_ is declared first, so it takes the first random number and slower_ the second;
    // swapping the members would change the sound. At 0.11 Hz their cycles last about 9 and 25
    // seconds.
    Swell(WhiteNoise& random, double rate_hz)
        : slow_(rate_hz, random.unit()), slower_(rate_hz * 0.37, random.unit()) {}
    float next() { return 0.55f + 0.3f * slow_.sine() + 0.15f * slower_.sine(); }

  private:
    Oscillator slow_;
    Oscillator slower_;
};

// Noise through a filter, with a generator for each side so that the sides differ.
class StereoNoise {
  public:
    // The right seed comes from unsigned arithmetic that wraps. It differs from the left one for
    // every seed: the multiplier is odd, so the difference is an even number plus one, which
    // cannot be zero.
    StereoNoise(std::uint32_t seed, double cutoff_hz, double q)
        : left_noise_(seed),
          right_noise_(seed * 2654435761u + 1u),
          left_(cutoff_hz, q),
          right_(cutoff_hz, q) {}
    void next(FilterOutput output, float& left, float& right) {
        left = left_.process(left_noise_.next())[output];
        right = right_.process(right_noise_.next())[output];
    }

  private:
    WhiteNoise left_noise_;
    WhiteNoise right_noise_;
    StateVariableFilter left_;
    StateVariableFilter right_;
};

// A soft rushing of air that swells and settles.
void add_wind(MixBuffer& buffer, std::uint32_t seed, float level, double cutoff_hz) {
    WhiteNoise random(seed);
    Swell gusts(random, 0.11);
    StereoNoise air(seed + 1u, cutoff_hz, 0.6);
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        float left = 0.0f;
        float right = 0.0f;
        air.next(FilterOutput::LOW, left, right);
        const float gain = level * gusts.next();
        buffer.add(i, gain * left, gain * right);
    }
}

// Leaves trembling in the wind: a wide band of noise round 4 kHz, grainy, louder in the gusts.
void add_leaves(MixBuffer& buffer, std::uint32_t seed, float level) {
    WhiteNoise random(seed);
    Swell gusts(random, 0.15);
    StereoNoise rustle(seed + 1u, 3000.0, 0.5);
    WhiteNoise tremble_source(seed + 2u);
    OnePoleLowpass tremble(25.0);
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        float left = 0.0f;
        float right = 0.0f;
        rustle.next(FilterOutput::BAND, left, right);
        // Taking the absolute value keeps the smoothed noise from hovering round zero; the 25 Hz
        // low-pass leaves a slow tremble, and 0.3 is the floor that keeps the leaves from falling
        // silent between grains.
        const float flutter = 0.3f + 4.0f * tremble.process(std::abs(tremble_source.next()));
        const float gain = level * gusts.next() * flutter;
        buffer.add(i, gain * left, gain * right);
    }
}

// Short whistled notes that glide, in calls of two to five.
void add_bird_calls(MixBuffer& buffer, std::uint32_t seed, int calls, float level) {
    WhiteNoise random(seed);
    const double seconds = static_cast<double>(buffer.frames()) / kSynthRate;
    for (int call = 0; call < calls; ++call) {
        // Starts stay out of the last second so that a whole call fits. At its longest, five notes
        // of 0.09 s with gaps of 0.1 s, the last begins 0.76 s in and rings for about 0.18 s,
        // ending at 0.94 s.
        double start = random.unit() * (seconds - 1.0);
        const double pitch = 2500.0 + 2500.0 * random.unit();
        const float pan = 0.8f * random.next();
        const int notes = 2 + static_cast<int>(random.unit() * 4.0f);
        for (int note = 0; note < notes; ++note) {
            const double length = 0.03 + 0.06 * random.unit();
            // Below 1 the note falls, above 1 it rises: 3000 Hz with a bend of 0.6 ends at 1800
            // Hz.
            const double bend = 0.6 + 0.8 * random.unit();
            // The tone sounds for its attack plus 6.9 decays, about twice `length`, so its tail
            // may overlap the next note while the pitch holds at its end value.
            play_tone_sweep(buffer, {.start = start,
                                     .attack = 0.3 * length,
                                     .decay = 0.25 * length,
                                     .level = level * (0.6f + 0.4f * random.unit()),
                                     .from_hz = pitch,
                                     .to_hz = pitch * bend,
                                     .sweep_seconds = length,
                                     .pan = pan});
            start += length + 0.03 + 0.07 * random.unit();
        }
    }
}

// Water lapping at a shore, with a bubble now and then.
void add_water(MixBuffer& buffer, std::uint32_t seed, float level) {
    WhiteNoise random(seed);
    Swell waves(random, 0.45);
    StereoNoise lapping(seed + 1u, 450.0, 0.8);
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        float left = 0.0f;
        float right = 0.0f;
        lapping.next(FilterOutput::LOW, left, right);
        const float swell = waves.next();
        // Squaring deepens the troughs: a swell of 0.1 gives 0.01 while 1 stays 1, so the waves
        // stand apart.
        const float gain = level * swell * swell;
        buffer.add(i, gain * left, gain * right);
    }
    const double seconds = static_cast<double>(buffer.frames()) / kSynthRate;
    const int bubbles = static_cast<int>(3.0 * seconds);
    for (int bubble = 0; bubble < bubbles; ++bubble) {
        const double pitch = 300.0 + 400.0 * random.unit();
        play_tone_sweep(buffer, {.start = random.unit() * seconds,
                                 .attack = 0.003,
                                 .decay = 0.015,
                                 .level = 0.25f * level * random.unit(),
                                 .from_hz = pitch,
                                 .to_hz = 1.8 * pitch,
                                 .sweep_seconds = 0.03,
                                 .pan = 0.6f * random.next()});
    }
}

// The wash of many voices too far off to make out.
void add_murmur(MixBuffer& buffer, std::uint32_t seed, float level) {
    WhiteNoise random(seed);
    Swell swell(random, 0.3);
    StereoNoise voices(seed + 1u, 550.0, 0.9);
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        float left = 0.0f;
        float right = 0.0f;
        voices.next(FilterOutput::BAND, left, right);
        const float gain = level * swell.next();
        buffer.add(i, gain * left, gain * right);
    }
}

struct Vowel {
    double first_hz;
    double second_hz;
};
constexpr std::array<Vowel, 5> kVowels{
    {{800.0, 1200.0}, {500.0, 1900.0}, {320.0, 2300.0}, {500.0, 900.0}, {350.0, 800.0}}};

// One visitor talking: phrases of syllables, each a buzz at the voice's pitch through a vowel's two
// formants, with pauses between phrases.
void add_talker(MixBuffer& buffer, std::uint32_t seed, float level) {
    WhiteNoise random(seed);
    const double voice_hz = 110.0 + 160.0 * random.unit();
    const Pan pan(0.8f * random.next());
    Oscillator buzz(voice_hz);
    StateVariableFilter first_formant(kVowels[0].first_hz, 5.0);
    StateVariableFilter second_formant(kVowels[0].second_hz, 6.0);
    OnePoleLowpass distance(2500.0);
    const double seconds = static_cast<double>(buffer.frames()) / kSynthRate;
    double t = 1.5 * random.unit();
    // Tested between phrases only, so a phrase may run past the end of the buffer; room() then
    // decides how many frames are written.
    while (t < seconds) {
        const double phrase_end = t + 0.8 + 2.2 * random.unit();
        while (t < phrase_end) {
            const double syllable = 0.1 + 0.12 * random.unit();
            // A draw of 0.5 gives 2.5, truncated to index 2; the draw must be below 1 to stay in
            // the table.
            const Vowel& vowel = kVowels[static_cast<std::size_t>(random.unit() * kVowels.size())];
            first_formant.set(vowel.first_hz, 5.0);
            second_formant.set(vowel.second_hz, 6.0);
            const double pitch = voice_hz * (0.9 + 0.3 * random.unit());
            const std::size_t first = frames_in(t);
            const std::size_t count = buffer.room(first, frames_in(syllable));
            for (std::size_t i = 0; i < count; ++i) {
                const double progress = static_cast<double>(i) / static_cast<double>(count);
                // The pitch drops through the syllable from 1.05 to 0.95 times `pitch`: 200 Hz
                // goes from 210 towards 190.
                buzz.set_frequency(pitch * (1.05 - 0.1 * progress));
                const float source = buzz.saw();
                const float voiced =
                    first_formant.process(source).band + 0.5f * second_formant.process(source).band;
                // Half a sine cycle, from 0 to 1 and back; squared below, it starts and ends each
                // syllable near silence, without a click.
                const float rise_and_fall = sine_of_cycles(0.5 * progress);
                buffer.add(first + i, level * rise_and_fall * rise_and_fall * distance.process(voiced), pan);
            }
            t += syllable + 0.05 * random.unit();
        }
        // The last syllable may overrun phrase_end by up to 0.22 s, so at least 0.18 s of pause is
        // left.
        t = phrase_end + 0.4 + 2.0 * random.unit();
    }
}

// Renders a loop of `seconds` with `make`, joined without a seam, at a loudness in dB.
template <typename Make>
std::shared_ptr<const engine::SoundBuffer> render_loop(double seconds, double loudness_db, Make&& make) {
    MixBuffer buffer(seconds + kLoopCrossfadeSeconds);
    make(buffer);
    // Done before the loudness is set, since blending the ends changes the level.
    buffer.crossfade_loop(kLoopCrossfadeSeconds);
    buffer.set_loudness(static_cast<float>(engine::db_to_linear(loudness_db)), kAmbiencePeakLimit);
    return buffer.to_sound_buffer();
}

}  // namespace

// A crowd grows by more talkers and more murmur, while each talker stays at 0.05: in clip 0 the
// murmur's level equals one talker's, in clip 4 it is eight times that.
std::shared_ptr<const engine::SoundBuffer> render_crowd_clip(int clip) {
    constexpr std::array<int, kCrowdClipCount> kTalkers{2, 4, 6, 9, 13};
    constexpr std::array<float, kCrowdClipCount> kMurmur{0.05f, 0.1f, 0.2f, 0.3f, 0.4f};
    constexpr std::array<double, kCrowdClipCount> kLoudnessDb{-32.0, -28.0, -25.0, -22.0, -19.0};
    // Numbers out of range take the nearest clip: -1 gives 0 and 9 gives 4.
    const auto index = static_cast<std::size_t>(std::clamp(clip, 0, kCrowdClipCount - 1));
    // Seeds lie 17 apart, more than the 13 talkers of the largest crowd, so no two clips share a
    // talker's seed: clip 3 uses 152 to 160, clip 4 uses 169 to 181.
    const auto seed = static_cast<std::uint32_t>(100 + 17 * index);
    return render_loop(kCrowdLoopSeconds, kLoudnessDb[index], [&](MixBuffer& buffer) {
        add_murmur(buffer, seed, kMurmur[index]);
        for (int talker = 0; talker < kTalkers[index]; ++talker)
            add_talker(buffer, seed + 1u + static_cast<std::uint32_t>(talker), 0.05f);
    });
}

std::shared_ptr<const engine::SoundBuffer> render_vegetation_clip(int clip) {
    struct Layers {
        float wind;
        float leaves;
        int bird_calls;
        float water;
        double loudness_db;
    };
    constexpr std::array<Layers, kVegetationClipCount> kClips{{{1.0f, 0.05f, 1, 0.0f, -26.0},
                                                               {0.6f, 0.25f, 5, 1.0f, -20.0},
                                                               {0.6f, 0.4f, 6, 0.0f, -20.0},
                                                               {0.8f, 0.15f, 2, 0.0f, -23.0}}};
    const auto index = static_cast<std::size_t>(std::clamp(clip, 0, kVegetationClipCount - 1));
    const Layers& layers = kClips[index];
    const auto seed = static_cast<std::uint32_t>(200 + 13 * index);
    return render_loop(kVegetationLoopSeconds, layers.loudness_db, [&](MixBuffer& buffer) {
        add_wind(buffer, seed, layers.wind, 500.0);
        add_leaves(buffer, seed + 1u, layers.leaves);
        add_bird_calls(buffer, seed + 2u, layers.bird_calls, 0.15f);
        // Only clip 1 has water; at level 0 the layer would cost rendering time and add silence.
        if (layers.water > 0.0f) add_water(buffer, seed + 3u, layers.water);
    });
}

// Its wind is duller than that of the vegetation clips (350 Hz against 500) and its birds are
// fainter (0.04 against 0.15).
std::shared_ptr<const engine::SoundBuffer> render_general_ambience() {
    return render_loop(kGeneralLoopSeconds, -26.0, [](MixBuffer& buffer) {
        add_wind(buffer, 300u, 1.0f, 350.0);
        add_bird_calls(buffer, 301u, 3, 0.04f);
    });
}

}  // namespace zoo
