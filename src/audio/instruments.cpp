/*
 * Turns single notes into samples and adds them to a MixBuffer. Mallet and bell hand a table of
 * sines to play_partials; the other players run their own loop over oscillators, filters and
 * envelopes made afresh for the note, so nothing is carried from one note to the next. The frame
 * count is cut to the buffer's `room` first, so a note that starts past the end adds nothing.
 * StrikeEnvelope and the filters move on with each call and must be called once per frame, while
 * SwellEnvelope is asked for a time.
 */
#include "audio/instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "audio/envelopes.h"
#include "audio/filters.h"
#include "audio/noise.h"
#include "audio/oscillator.h"

namespace zoo {

namespace {

constexpr double kNyquist = 0.5 * kSynthRate;
// A strike has faded to a thousandth after this many decays.
constexpr double kDecaysToSilence = 6.9;
// Struck notes ring on for at most this long after their length, the last part damped.
constexpr double kMaxRingSeconds = 2.0;
constexpr double kRingDampingSeconds = 0.3;

// Noise that differs between variations and pitches but is the same in every run.
std::uint32_t noise_seed(const Note& note) {
    // The frequency is scaled up before its fraction is cut off, so pitches a hundredth of a hertz
    // apart still get different seeds. The unsigned product wraps round, which is well defined.
    return note.variation * 2654435761u + static_cast<std::uint32_t>(note.frequency * 104729.0) + 1u;
}

// A sweep of frequency by a factor `from_factor` down to 1 over `seconds`, exponential in pitch.
double swept(double frequency, double from_factor, double seconds, double t) {
    if (t >= seconds) return frequency;
    // With a factor of 3 over 0.06 s the pitch starts at 3 times the frequency, is at 1.73 times
    // (the root of 3) after 0.03 s and meets the plain frequency at 0.06 s without a jump.
    return frequency * std::pow(from_factor, 1.0 - t / seconds);
}

}  // namespace

// The partials are summed in a mono scratch buffer first, because the damping must act on this
// note alone and not on what the MixBuffer already holds.
void play_partials(MixBuffer& buffer, const Note& note, std::span<const Partial> partials, double attack) {
    const std::size_t first = frames_in(note.start);
    const std::size_t ring_limit = frames_in(note.length + kMaxRingSeconds);
    std::vector<float> ring(buffer.room(first, ring_limit), 0.0f);
    for (const Partial& partial : partials) {
        const double frequency = note.frequency * partial.ratio;
        // A sine at 16,000 Hz or more would fold back as a false lower tone. The bell's 8.93
        // partial drops out for notes above about 1,792 Hz.
        if (frequency >= kNyquist) continue;
        Oscillator oscillator(frequency);
        StrikeEnvelope envelope(attack, partial.decay);
        const std::size_t count = std::min(ring.size(), frames_in(attack + partial.decay * kDecaysToSilence));
        for (std::size_t i = 0; i < count; ++i)
            ring[i] += partial.level * envelope.next() * oscillator.sine();
    }
    // Damped over the last frames of the limit, so that a long ring does not end on a click.
    const std::size_t damping = std::min(ring.size(), frames_in(kRingDampingSeconds));
    // Counts backwards from the end: the last frame is multiplied by 0, and the gain nears 1 at
    // 0.3 s before the end.
    for (std::size_t i = 0; i < damping; ++i)
        ring[ring.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(damping);
    const Pan pan(note.pan);
    for (std::size_t i = 0; i < ring.size(); ++i) buffer.add(first + i, note.velocity * ring[i], pan);
}

void play_mallet(MixBuffer& buffer, const Note& note) {
    // Low notes ring longer, as on a wooden bar.
    const double ring = std::clamp(220.0 / note.frequency, 0.25, 1.0);
    // `ring` is 1 up to 220 Hz, 0.5 at 440 Hz and 0.25 from 880 Hz, so the first sine decays over
    // 0.55, 0.275 and 0.1375 s. The highest partial keeps a fixed 0.02 s.
    const std::array partials{Partial{1.0, 1.0f, 0.55 * ring}, Partial{3.93, 0.22f, 0.07 * ring},
                              Partial{9.2, 0.05f, 0.02}};
    play_partials(buffer, note, partials, 0.002);
}

void play_bell(MixBuffer& buffer, const Note& note) {
    const std::array partials{Partial{1.0, 1.0f, 1.0},  Partial{1.004, 0.35f, 1.2},
                              Partial{2.0, 0.3f, 0.6},  Partial{2.76, 0.22f, 0.35},
                              Partial{5.4, 0.1f, 0.18}, Partial{8.93, 0.05f, 0.09}};
    play_partials(buffer, note, partials, 0.001);
}

void play_pad(MixBuffer& buffer, const Note& note) {
    // If the note is shorter than the 0.5 s rise, the release starts while the rise still goes on;
    // the envelope multiplies the two, so the level does not jump.
    const SwellEnvelope envelope(0.5, note.length, 0.9);
    constexpr double kDetune = 1.0035;  // about 6 cents each way
    Oscillator upper(note.frequency * kDetune, 0.3);
    Oscillator lower(note.frequency / kDetune, 0.7);
    OnePoleLowpass warmth(1600.0);
    const Pan pan(note.pan);
    const std::size_t first = frames_in(note.start);
    const std::size_t count = buffer.room(first, frames_in(envelope.total_seconds()));
    for (std::size_t i = 0; i < count; ++i) {
        const float tone = 0.5f * (upper.triangle() + lower.triangle());
        const float level = envelope.at(frame_time(i));
        buffer.add(first + i, note.velocity * level * warmth.process(tone), pan);
    }
}

void play_bass(MixBuffer& buffer, const Note& note) {
    const SwellEnvelope gate(0.004, note.length, 0.06);
    StrikeEnvelope strike(0.004, 0.5);
    Oscillator fundamental(note.frequency);
    Oscillator second(note.frequency * 2.0);
    const Pan pan(note.pan);
    const std::size_t first = frames_in(note.start);
    const std::size_t count = buffer.room(first, frames_in(gate.total_seconds()));
    for (std::size_t i = 0; i < count; ++i) {
        // The strike fades from 1 towards 0, so the bass settles from full level towards 45% of it
        // until the gate closes.
        const float level = gate.at(frame_time(i)) * (0.45f + 0.55f * strike.next());
        const float tone = fundamental.sine() + 0.25f * second.sine();
        buffer.add(first + i, note.velocity * level * tone, pan);
    }
}

void play_flute(MixBuffer& buffer, const Note& note) {
    const SwellEnvelope envelope(0.05, note.length, 0.15);
    Oscillator tone(note.frequency);
    Oscillator octave(note.frequency * 2.0);
    Oscillator twelfth(note.frequency * 3.0);
    Oscillator vibrato(5.2);
    WhiteNoise breath(noise_seed(note));
    StateVariableFilter breath_band(note.frequency * 2.0, 2.0);
    const Pan pan(note.pan);
    const std::size_t first = frames_in(note.start);
    const std::size_t count = buffer.room(first, frames_in(envelope.total_seconds()));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = frame_time(i);
        // No vibrato for the first 0.2 s, then a depth growing to 0.4% at 0.5 s: 1.76 Hz either
        // way at 440 Hz. The same bend goes to all three sines, which keeps them at 1:2:3.
        const double depth = 0.004 * std::clamp((t - 0.2) / 0.3, 0.0, 1.0);
        const double bend = 1.0 + depth * vibrato.sine();
        tone.set_frequency(note.frequency * bend);
        octave.set_frequency(note.frequency * 2.0 * bend);
        twelfth.set_frequency(note.frequency * 3.0 * bend);
        const float body = tone.sine() + 0.22f * octave.sine() + 0.08f * twelfth.sine();
        const float air = 0.25f * breath_band.process(breath.next()).band;
        buffer.add(first + i, note.velocity * envelope.at(t) * (body + air), pan);
    }
}

void play_kick(MixBuffer& buffer, const Note& note) {
    Oscillator body(note.frequency * 3.0);
    StrikeEnvelope envelope(0.002, 0.12);
    const Pan pan(note.pan);
    const std::size_t first = frames_in(note.start);
    const std::size_t count = buffer.room(first, frames_in(0.12 * kDecaysToSilence));
    for (std::size_t i = 0; i < count; ++i) {
        body.set_frequency(swept(note.frequency, 3.0, 0.06, frame_time(i)));
        buffer.add(first + i, note.velocity * envelope.next() * body.sine(), pan);
    }
}

void play_tom(MixBuffer& buffer, const Note& note) {
    constexpr double kBodyDecay = 0.14;
    constexpr double kSkinDecay = 0.015;
    Oscillator body(note.frequency * 1.5);
    StrikeEnvelope envelope(0.002, kBodyDecay);
    StrikeEnvelope skin(0.001, kSkinDecay);
    WhiteNoise noise(noise_seed(note));
    StateVariableFilter skin_band(note.frequency * 4.0, 1.5);
    const Pan pan(note.pan);
    const std::size_t first = frames_in(note.start);
    const std::size_t count = buffer.room(first, frames_in(kBodyDecay * kDecaysToSilence));
    const std::size_t skin_count = std::min(count, frames_in(kSkinDecay * kDecaysToSilence));
    for (std::size_t i = 0; i < count; ++i) {
        body.set_frequency(swept(note.frequency, 1.5, 0.04, frame_time(i)));
        // The noise of the skin stops after about 0.1 s, when its envelope has faded; the body
        // rings on to about 0.97 s.
        const float hit = i < skin_count ? 0.4f * skin.next() * skin_band.process(noise.next()).band : 0.0f;
        buffer.add(first + i, note.velocity * (envelope.next() * body.sine() + hit), pan);
    }
}

void play_shaker(MixBuffer& buffer, const Note& note) {
    WhiteNoise noise(noise_seed(note));
    StateVariableFilter hiss(7000.0, 0.8);
    StrikeEnvelope envelope(0.006, 0.03);
    const Pan pan(note.pan);
    const std::size_t first = frames_in(note.start);
    const std::size_t count = buffer.room(first, frames_in(0.006 + 0.03 * kDecaysToSilence));
    for (std::size_t i = 0; i < count; ++i)
        buffer.add(first + i, note.velocity * envelope.next() * hiss.process(noise.next()).high, pan);
}

}  // namespace zoo
