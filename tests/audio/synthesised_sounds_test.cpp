/*
 * Checks the synthesised sounds for level, clean endings and repeatability. every_sound gathers
 * them from the shared library with a name for failure traces and a flag telling loops from
 * one-shots; the first two tests walk that list and measure the samples with peak, rms and
 * rms_step. The last test goes past the library and renders or composes the same thing twice, to
 * show that no run-to-run randomness gets in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/ambience.h"
#include "audio/mix_buffer.h"
#include "audio/music_composer.h"
#include "audio/music_tracks.h"
#include "audio/sound_effect.h"
#include "audio/sound_library.h"
#include "engine/enum_traits.h"

namespace zoo {
namespace {

struct NamedSound {
    std::string name;
    SoundPtr sound;
    // Set by hand in every_sound, not read from the sound; it picks which ending the sound is held
    // to.
    bool loops;
};

// Every sound the game makes, from the shared library (so each is made once per run).
std::vector<NamedSound> every_sound() {
    std::vector<NamedSound> sounds;
    // Counts through the enum by value, so a newly added effect is covered as soon as EnumCount
    // includes it.
    for (int effect = 0; effect < engine::EnumCount<SoundEffect>::value; ++effect)
        sounds.push_back(
            {"effect " + std::to_string(effect), effect_sound(static_cast<SoundEffect>(effect)), false});
    for (std::size_t track = 0; track < world_track_count(); ++track)
        sounds.push_back({"world track " + std::to_string(track), world_track(track), false});
    sounds.push_back({"expedition track", expedition_track(), true});
    for (int clip = 0; clip < kCrowdClipCount; ++clip)
        sounds.push_back({"crowd clip " + std::to_string(clip), crowd_clip(clip), true});
    for (int clip = 0; clip < kVegetationClipCount; ++clip)
        sounds.push_back({"vegetation clip " + std::to_string(clip), vegetation_clip(clip), true});
    sounds.push_back({"general ambience", general_ambience(), true});
    return sounds;
}

float peak(const engine::SoundBuffer& sound) {
    float loudest = 0.0f;
    for (std::size_t frame = 0; frame < sound.frames(); ++frame)
        for (int side = 0; side < 2; ++side) loudest = std::max(loudest, std::abs(sound.sample(frame, side)));
    return loudest;
}

// Measures the left side only, and needs at least one frame because it divides by the frame count.
double rms(const engine::SoundBuffer& sound) {
    double sum = 0.0;
    for (std::size_t frame = 0; frame < sound.frames(); ++frame) {
        const double sample = sound.sample(frame, 0);
        sum += sample * sample;
    }
    return std::sqrt(sum / static_cast<double>(sound.frames()));
}

// The root mean square of the steps from each frame to the next, on the left side.
double rms_step(const engine::SoundBuffer& sound) {
    double sum = 0.0;
    // Starts at the second frame, as n frames have n - 1 steps. Samples 0, 0.3, 0.3 give steps 0.3
    // and 0, so the result is the root of 0.09 / 2, about 0.21.
    for (std::size_t frame = 1; frame < sound.frames(); ++frame) {
        const double step = sound.sample(frame, 0) - sound.sample(frame - 1, 0);
        sum += step * step;
    }
    return std::sqrt(sum / static_cast<double>(sound.frames() - 1));
}

TEST(SynthesisedSounds, EveryOneIsAudibleAndNeverClips) {
    for (const NamedSound& named : every_sound()) {
        SCOPED_TRACE(named.name);
        // These two must stop the test, since the measurements below dereference the sound and
        // divide by its length.
        ASSERT_NE(named.sound, nullptr);
        ASSERT_GT(named.sound->frames(), 0u);
        EXPECT_EQ(named.sound->sample_rate(), kSynthRate);
        const float loudest = peak(*named.sound);
        EXPECT_GT(loudest, 0.1f);
        // Samples pushed past full scale are clamped to about 1.0, so a peak below 0.99 shows that
        // none were.
        EXPECT_LT(loudest, 0.99f);
        // A single loud click would pass the peak check; the mean level shows that the sound has
        // some body.
        EXPECT_GT(rms(*named.sound), 0.003);
    }
}

TEST(SynthesisedSounds, OneShotsEndInSilenceAndLoopsJoinWithoutAJump) {
    for (const NamedSound& named : every_sound()) {
        SCOPED_TRACE(named.name);
        const engine::SoundBuffer& sound = *named.sound;
        const std::size_t last = sound.frames() - 1;
        if (named.loops) {
            const double seam = std::abs(sound.sample(0, 0) - sound.sample(last, 0));
            // The jump from last frame to first is judged against the sound's own usual step, so a
            // noisy clip may jump further than a smooth one. With a typical step of 0.01 the seam
            // must stay under 0.04.
            EXPECT_LT(seam, 4.0 * rms_step(sound));
        } else {
            EXPECT_LT(std::abs(sound.sample(last, 0)), 0.002f);
            EXPECT_LT(std::abs(sound.sample(last, 1)), 0.002f);
        }
    }
}

TEST(SynthesisedSounds, TheSameSoundEveryTime) {
    // The library keeps one copy of each sound, so asking it twice would prove nothing; this
    // renders afresh both times.
    const auto first = render_sound_effect(SoundEffect::CASH_REGISTER);
    const auto second = render_sound_effect(SoundEffect::CASH_REGISTER);
    ASSERT_EQ(first->frames(), second->frames());
    for (std::size_t frame = 0; frame < first->frames(); ++frame)
        ASSERT_EQ(first->sample(frame, 0), second->sample(frame, 0)) << "frame " << frame;

    const Score score = compose_score(world_track_styles()[0]);
    const Score again = compose_score(world_track_styles()[0]);
    ASSERT_EQ(score.notes.size(), again.notes.size());
    for (std::size_t i = 0; i < score.notes.size(); ++i) {
        EXPECT_EQ(score.notes[i].note.start, again.notes[i].note.start);
        EXPECT_EQ(score.notes[i].note.frequency, again.notes[i].note.frequency);
    }
}

}  // namespace
}  // namespace zoo
