/*
 * Builds each effect from short synthesised parts layered in one buffer. A recipe gives the
 * buffer's length, the final peak and the function that adds the parts; the renderer runs that
 * function, fades the end and then scales the whole. Levels inside an effect therefore set only
 * the balance between its parts, while loudness against other effects comes from the recipe. Noise
 * and grains take fixed seeds, which keeps every rendering the same.
 */
#include "audio/sound_effect.h"

#include "audio/effect_parts.h"
#include "audio/envelopes.h"
#include "audio/filters.h"
#include "audio/instruments.h"
#include "audio/oscillator.h"

namespace zoo {

namespace {

// An effect: its length, the peak it is scaled to and how it is made.
struct Recipe {
    // Also sets the length of the end fade, so a longer sound fades for longer.
    double seconds;
    float peak;
    void (*make)(MixBuffer&);
};

// A tone dropping from 1700 to 1300 Hz gives the body, and a much shorter noise burst gives the
// edge. The burst's two cutoffs are equal, so its filter stays put.
void click(MixBuffer& sound) {
    play_tone_sweep(
        sound, {.decay = 0.012, .level = 1.0f, .from_hz = 1700.0, .to_hz = 1300.0, .sweep_seconds = 0.02});
    play_noise_burst(sound, {.attack = 0.0005,
                             .decay = 0.004,
                             .level = 0.5f,
                             .cutoff_from = 3500.0,
                             .cutoff_to = 3500.0,
                             .q = 2.0,
                             .seed = 3});
}

// Two mallet notes falling by five semitones, from about 1319 to 988 Hz, the second softer and on
// the other side.
void close(MixBuffer& sound) {
    play_mallet(sound, {.start = 0.0, .frequency = midi_frequency(88), .velocity = 0.8f, .pan = 0.1f});
    play_mallet(sound, {.start = 0.06, .frequency = midi_frequency(83), .velocity = 0.6f, .pan = -0.1f});
}

// The noise sweeps upwards on one side; the tone answers on the other, starting at 0.05 s, just as
// the noise's attack ends.
void swap(MixBuffer& sound) {
    play_noise_burst(sound, {.attack = 0.05,
                             .decay = 0.035,
                             .level = 1.0f,
                             .cutoff_from = 900.0,
                             .cutoff_to = 4000.0,
                             .q = 2.5,
                             .pan = -0.2f,
                             .seed = 5});
    play_tone_sweep(sound, {.start = 0.05,
                            .decay = 0.015,
                            .level = 0.5f,
                            .from_hz = 1200.0,
                            .to_hz = 1500.0,
                            .sweep_seconds = 0.03,
                            .pan = 0.2f});
}

// Both ends of the sweep are 2600 Hz, so the pitch holds still.
void highlight(MixBuffer& sound) {
    play_tone_sweep(sound, {.attack = 0.001, .decay = 0.006, .from_hz = 2600.0, .to_hz = 2600.0});
}

// Two bells rising by a fifth, from 880 to about 1319 Hz, the opposite direction to the closing
// sound.
void notification(MixBuffer& sound) {
    play_bell(sound, {.start = 0.0, .frequency = midi_frequency(81), .velocity = 0.8f, .pan = -0.15f});
    play_bell(sound, {.start = 0.1, .frequency = midi_frequency(88), .velocity = 0.7f, .pan = 0.15f});
}

void vegetation_placed(MixBuffer& sound) {
    play_grains(
        sound,
        {.seconds = 0.12, .count = 28, .low_hz = 3000.0, .high_hz = 7000.0, .decay = 0.006, .seed = 7});
    play_tone_sweep(sound,
                    {.decay = 0.03, .level = 0.7f, .from_hz = 650.0, .to_hz = 300.0, .sweep_seconds = 0.04});
}

// Grains come as densely as for small vegetation (70 in 0.3 s against 28 in 0.12 s, both about 233
// a second) but last longer and reach lower. The tone falls to 70 Hz instead of 300, which makes
// the tree sound heavier.
void tree_placed(MixBuffer& sound) {
    play_grains(sound, {.seconds = 0.3,
                        .count = 70,
                        .level = 0.8f,
                        .low_hz = 1800.0,
                        .high_hz = 6000.0,
                        .decay = 0.01,
                        .seed = 11});
    play_tone_sweep(sound,
                    {.decay = 0.12, .level = 1.0f, .from_hz = 180.0, .to_hz = 70.0, .sweep_seconds = 0.08});
    play_mallet(sound, {.start = 0.01, .frequency = 220.0, .velocity = 0.35f});
}

void path_attack(MixBuffer& sound) {
    play_grains(
        sound,
        {.seconds = 0.12, .count = 24, .low_hz = 1200.0, .high_hz = 3500.0, .decay = 0.005, .seed = 13});
    // The low-pass output keeps the rumble under the grains, where the filter's band output would
    // thin it.
    play_noise_burst(sound, {.attack = 0.003,
                             .decay = 0.04,
                             .level = 0.6f,
                             .output = FilterOutput::LOW,
                             .cutoff_from = 600.0,
                             .cutoff_to = 300.0,
                             .q = 0.7,
                             .seed = 17});
}

// A lighter counterpart of the attack: fewer, higher grains over half the time, and no low noise.
void path_release(MixBuffer& sound) {
    play_grains(sound, {.seconds = 0.06,
                        .count = 10,
                        .level = 0.8f,
                        .low_hz = 2000.0,
                        .high_hz = 4500.0,
                        .decay = 0.004,
                        .seed = 19});
}

// A knock on a wooden post: a few inharmonic modes that die quickly, and the tap itself.
void knock(MixBuffer& sound, double start, double frequency, float velocity) {
    // Each row starts with a multiple of the knock's frequency: at 400 Hz the modes lie at 400,
    // 920 and 1640 Hz. Higher modes are weaker and die sooner.
    const Partial wood[] = {{1.0, 1.0f, 0.06}, {2.3, 0.5f, 0.03}, {4.1, 0.25f, 0.015}};
    play_partials(sound, {.start = start, .frequency = frequency, .velocity = velocity}, wood, 0.001);
    // The tap's level follows the velocity, so a soft knock keeps the same balance of tap and wood
    // as a hard one.
    play_noise_burst(sound, {.start = start,
                             .attack = 0.0005,
                             .decay = 0.003,
                             .level = 0.4f * velocity,
                             .cutoff_from = 2500.0,
                             .cutoff_to = 2500.0,
                             .q = 1.0,
                             .seed = 23});
}

// The second knock is softer and a little higher, so the pair does not sound like one knock
// repeated.
void fence_placed(MixBuffer& sound) {
    knock(sound, 0.0, 400.0, 1.0f);
    knock(sound, 0.09, 450.0, 0.7f);
}

void terrain_place(MixBuffer& sound) {
    play_noise_burst(sound, {.attack = 0.004,
                             .decay = 0.07,
                             .level = 1.0f,
                             .output = FilterOutput::LOW,
                             .cutoff_from = 500.0,
                             .cutoff_to = 250.0,
                             .q = 0.7,
                             .seed = 29});
    play_tone_sweep(sound,
                    {.decay = 0.08, .level = 0.7f, .from_hz = 120.0, .to_hz = 60.0, .sweep_seconds = 0.06});
    // The grains start 0.03 s in, so the crumbs are heard after the front of the thud.
    play_grains(sound, {.start = 0.03,
                        .seconds = 0.15,
                        .count = 12,
                        .level = 0.3f,
                        .low_hz = 3000.0,
                        .high_hz = 6000.0,
                        .decay = 0.004,
                        .seed = 31});
}

void fixture_place(MixBuffer& sound) {
    play_tone_sweep(sound,
                    {.decay = 0.1, .level = 1.0f, .from_hz = 140.0, .to_hz = 55.0, .sweep_seconds = 0.07});
    play_noise_burst(sound, {.attack = 0.002,
                             .decay = 0.03,
                             .level = 0.5f,
                             .output = FilterOutput::LOW,
                             .cutoff_from = 900.0,
                             .cutoff_to = 400.0,
                             .q = 0.7,
                             .seed = 37});
    // At 2200 Hz these ratios put the modes at 2200, 6072 and 11880 Hz, none of the upper ones a
    // whole multiple, which gives a metallic ring. The low velocity keeps it under the thud.
    const Partial clink[] = {{1.0, 1.0f, 0.15}, {2.76, 0.4f, 0.06}, {5.4, 0.2f, 0.03}};
    play_partials(sound, {.start = 0.03, .frequency = 2200.0, .velocity = 0.3f, .pan = 0.2f}, clink, 0.0005);
}

// Three strokes on one pitch, 0.16 s apart, each softer than the one before; the bells overlap as
// they ring.
void quest_bell_ring(MixBuffer& sound) {
    const double bell = midi_frequency(84);
    play_bell(sound, {.start = 0.0, .frequency = bell, .velocity = 1.0f});
    play_bell(sound, {.start = 0.16, .frequency = bell, .velocity = 0.7f, .pan = 0.1f});
    play_bell(sound, {.start = 0.32, .frequency = bell, .velocity = 0.5f, .pan = -0.1f});
}

// A blip of a voice: a buzz through two vowel formants, falling a little in pitch.
void voice_snippet(MixBuffer& sound) {
    const SwellEnvelope envelope(0.006, 0.03, 0.02);
    Oscillator buzz(240.0);
    StateVariableFilter first_formant(700.0, 4.0);
    StateVariableFilter second_formant(1250.0, 5.0);
    // The count is taken from the buffer's room as well as the envelope, so that the loop stays
    // inside the sound.
    const std::size_t count = sound.room(0, frames_in(envelope.total_seconds()));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = frame_time(i);
        // Set before the read, so that each frame uses its own pitch. It falls by 600 Hz a second:
        // from 240 Hz to 210 Hz at 0.05 s. The recipe's 0.06 s keeps it far from zero, which it
        // would reach at 0.4 s.
        buzz.set_frequency(240.0 - 600.0 * t);
        const float source = buzz.saw();
        // Both filters take the same source side by side; feeding one into the other would leave
        // little of either formant. They carry state between frames, so each must run exactly once
        // per frame.
        const float vowel = first_formant.process(source).band + 0.6f * second_formant.process(source).band;
        sound.add(i, envelope.at(t) * vowel, Pan());
    }
}

// A C major chord on pads lies under bells that climb through the same chord, C, E, G, C, E, with
// two quiet higher bells to finish.
void advancement_chime(MixBuffer& sound) {
    for (const double note : {48.0, 52.0, 55.0})
        play_pad(sound, {.start = 0.0, .length = 1.6, .frequency = midi_frequency(note), .velocity = 0.35f});
    // The step sets both time and place: bell 0 starts at 0 s with pan -0.4, bell 4 at 0.48 s with
    // pan 0.4.
    int step = 0;
    for (const double note : {72.0, 76.0, 79.0, 84.0, 88.0}) {
        play_bell(sound, {.start = 0.12 * step,
                          .frequency = midi_frequency(note),
                          .velocity = 0.8f,
                          .pan = -0.4f + 0.2f * static_cast<float>(step)});
        ++step;
    }
    // These enter after the climb's last bell at 0.48 s, and much softer, as an afterglow on G and
    // C.
    play_bell(sound, {.start = 0.75, .frequency = midi_frequency(91), .velocity = 0.35f, .pan = 0.3f});
    play_bell(sound, {.start = 0.9, .frequency = midi_frequency(96), .velocity = 0.3f, .pan = -0.3f});
}

// Three stages in order: a rattle of grains for 0.12 s, the bells as it ends, and a low thump at
// 0.3 s.
void cash_register(MixBuffer& sound) {
    play_grains(sound, {.seconds = 0.12,
                        .count = 18,
                        .level = 0.6f,
                        .low_hz = 1500.0,
                        .high_hz = 3000.0,
                        .decay = 0.006,
                        .seed = 41});
    play_bell(sound, {.start = 0.12, .frequency = midi_frequency(96), .velocity = 0.7f, .pan = -0.1f});
    // A start 5 ms after the first bell, four semitones above it, makes the two fuse into one
    // bright stroke.
    play_bell(sound, {.start = 0.125, .frequency = midi_frequency(100), .velocity = 0.6f, .pan = 0.1f});
    play_tone_sweep(
        sound,
        {.start = 0.3, .decay = 0.05, .level = 0.5f, .from_hz = 160.0, .to_hz = 80.0, .sweep_seconds = 0.05});
}

// The switch has no default, so a compiler can warn when a new effect lacks a case. The cash
// register leaves the switch for the final return, which gives the function a result on every
// path.
Recipe recipe(SoundEffect effect) {
    switch (effect) {
        case SoundEffect::UI_CLICKED:
            return {0.08, 0.5f, click};
        case SoundEffect::UI_CLOSED:
            return {0.5, 0.45f, close};
        case SoundEffect::UI_SWAP:
            return {0.25, 0.4f, swap};
        case SoundEffect::UI_HIGHLIGHT:
            return {0.05, 0.3f, highlight};
        case SoundEffect::UI_NOTIFICATION:
            return {1.4, 0.5f, notification};
        case SoundEffect::VEGETATION_PLACED:
            return {0.3, 0.5f, vegetation_placed};
        case SoundEffect::TREE_PLACED:
            return {0.8, 0.6f, tree_placed};
        case SoundEffect::PATH_ATTACK:
            return {0.3, 0.5f, path_attack};
        case SoundEffect::PATH_RELEASE:
            return {0.15, 0.35f, path_release};
        case SoundEffect::FENCE_PLACED:
            return {0.4, 0.55f, fence_placed};
        case SoundEffect::TERRAIN_PLACE:
            return {0.4, 0.5f, terrain_place};
        case SoundEffect::FIXTURE_PLACE:
            return {0.7, 0.6f, fixture_place};
        case SoundEffect::QUEST_BELL_RING:
            return {2.0, 0.55f, quest_bell_ring};
        case SoundEffect::VOICE_SNIPPET:
            return {0.06, 0.35f, voice_snippet};
        case SoundEffect::ADVANCEMENT_CHIME:
            return {3.0, 0.7f, advancement_chime};
        case SoundEffect::CASH_REGISTER:
            break;
    }
    return {1.0, 0.55f, cash_register};
}

// The last part of every effect fades out, so that none ends on a click.
constexpr double kEndFadeShare = 0.3;

}  // namespace

// The order matters: scaling comes after the fade, so the peak is that of the finished sound even
// when the loudest frame lies in the fading part. For the click, 0.08 s long, the fade covers the
// last 0.024 s. The start gets a fade of zero length, which leaves the attacks sharp.
std::shared_ptr<const engine::SoundBuffer> render_sound_effect(SoundEffect effect) {
    const Recipe made = recipe(effect);
    MixBuffer buffer(made.seconds);
    made.make(buffer);
    buffer.fade_ends(0.0, kEndFadeShare * made.seconds);
    buffer.normalize(made.peak);
    return buffer.to_sound_buffer();
}

}  // namespace zoo
