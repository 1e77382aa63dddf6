/*
 * Checks the audio mixer by asking it for blocks of samples and comparing them with values worked
 * out by hand, without any sound hardware. Players register with a mixer, play shared sound
 * buffers through named buses, and are summed into interleaved stereo. Mixing and notification are
 * separate steps: mix() advances playback and notes which sounds ended, and update() later
 * delivers their finished signals. Many tests depend on what happens between those two calls, such
 * as a stop, a replay or a destroyed player. The null device drives both steps from elapsed time,
 * and the last test mixes on a second thread.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/audio_buffer.h"
#include "engine/audio_device.h"
#include "engine/audio_level.h"
#include "engine/audio_mixer.h"
#include "engine/audio_player.h"
#include "engine/log.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

constexpr int kRate = AudioMixer::kDefaultOutputRate;
constexpr double HALF_DB = -6.020599913279624;  // 20 log10(0.5)

std::shared_ptr<const SoundBuffer> mono(std::vector<float> samples, int rate = kRate) {
    return std::make_shared<const SoundBuffer>(std::move(samples), 1, rate);
}

std::shared_ptr<const SoundBuffer> constant(float value, double seconds) {
    return mono(std::vector<float>(static_cast<std::size_t>(seconds * kRate), value));
}

std::vector<float> mix(AudioMixer& mixer, int frames) {
    // Each frame takes two floats, left then right, so mono sounds appear as equal pairs.
    std::vector<float> out(2 * frames, 99.0f);  // mix overwrites whatever was there
    mixer.mix(out.data(), frames);
    return out;
}

// The left side of each frame.
std::vector<float> left(const std::vector<float>& stereo) {
    std::vector<float> side;
    for (std::size_t i = 0; i < stereo.size(); i += 2) side.push_back(stereo[i]);
    return side;
}

// The mixer belongs to the fixture and so outlives the players created inside the test bodies,
// which hold on to it.
struct Audio : testing::Test {
    AudioMixer mixer;
};

}  // namespace

TEST(AudioLevel, DecibelsToLinearGain) {
    EXPECT_DOUBLE_EQ(db_to_linear(0.0), 1.0);
    EXPECT_NEAR(db_to_linear(HALF_DB), 0.5, 1e-12);
    EXPECT_NEAR(db_to_linear(-20.0), 0.1, 1e-12);
    // Just above the cut-off the gain is still tiny but real, 10^(-79.9/20). From -80 dB downwards
    // it is exactly 0, so a slider at its lowest end gives true silence.
    EXPECT_NEAR(db_to_linear(-79.9), 1.0116e-4, 1e-7);
    EXPECT_EQ(db_to_linear(-80.0), 0.0);
    EXPECT_EQ(db_to_linear(-200.0), 0.0);
}

TEST(SoundBuffer, KeepsFloatAndIntegerSamplesAndRejectsBadShapes) {
    const SoundBuffer stereo(std::vector<std::int16_t>{16384, -32768, 0, 32767}, 2, 22050);
    EXPECT_EQ(stereo.frames(), 2u);
    // Integer samples are divided by 32768: 16384 becomes 0.5 and -32768 becomes -1. The largest
    // value, 32767, stays slightly below 1, hence the tolerance two lines down.
    EXPECT_FLOAT_EQ(stereo.sample(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(stereo.sample(0, 1), -1.0f);
    EXPECT_NEAR(stereo.sample(1, 1), 1.0f, 1e-4);
    const SoundBuffer one_side(std::vector<float>{0.25f, -0.75f}, 1, 100);
    EXPECT_FLOAT_EQ(one_side.sample(1, 0), -0.75f);
    // A mono buffer answers for both channels with its single sample, so the mixer needs no
    // special case for it.
    EXPECT_FLOAT_EQ(one_side.sample(1, 1), -0.75f);
    EXPECT_DOUBLE_EQ(one_side.duration_seconds(), 0.02);

    // Three samples can't be split into two channels, three channels are not supported, and a rate
    // of zero would make the duration meaningless.
    EXPECT_THROW(SoundBuffer(std::vector<float>{0, 0, 0}, 2, kRate), std::invalid_argument);
    EXPECT_THROW(SoundBuffer(std::vector<float>{0}, 3, kRate), std::invalid_argument);
    EXPECT_THROW(SoundBuffer(std::vector<float>{0}, 1, 0), std::invalid_argument);
}

TEST_F(Audio, BusGainMultipliesAlongTheChainAndMuteSilencesBelow) {
    mixer.add_bus("MusicMaster");
    mixer.add_bus("WorldmapMusic", "MusicMaster");
    mixer.add_bus("Soundscape");
    mixer.set_bus_volume_db("Master", HALF_DB);
    mixer.set_bus_volume_db("MusicMaster", HALF_DB);
    // The gain is the product along the path to Master: 0.5 for Master, 0.5 for MusicMaster and 1
    // for the bus itself. Soundscape hangs directly below Master and keeps 0.5.
    EXPECT_NEAR(mixer.bus_gain("WorldmapMusic"), 0.25, 1e-12);
    EXPECT_NEAR(mixer.bus_gain("Soundscape"), 0.5, 1e-12);

    mixer.set_bus_mute("MusicMaster", true);
    EXPECT_EQ(mixer.bus_gain("WorldmapMusic"), 0.0);
    EXPECT_NEAR(mixer.bus_gain("Soundscape"), 0.5, 1e-12);
    mixer.set_bus_mute("MusicMaster", false);
    mixer.set_bus_volume_db("WorldmapMusic", -80.0);
    EXPECT_EQ(mixer.bus_gain("WorldmapMusic"), 0.0);
    // Silencing a child leaves its parent alone; gains only act downwards.
    EXPECT_NEAR(mixer.bus_gain("MusicMaster"), 0.25, 1e-12);
    EXPECT_FALSE(mixer.is_bus_mute("MusicMaster"));
    EXPECT_EQ(mixer.bus_volume_db("WorldmapMusic"), -80.0);

    mixer.set_bus_mute("Master", true);
    EXPECT_EQ(mixer.bus_gain("Soundscape"), 0.0);
}

TEST_F(Audio, UnknownBusesAreLoggedAndPlayThroughMaster) {
    LogCapture log;
    mixer.add_bus("Orphan", "NoSuchParent");
    // The second add must not replace the bus or create another one under the same name.
    mixer.add_bus("Orphan");
    mixer.set_bus_volume_db("Typo", -10.0);
    EXPECT_EQ(log.count("Audio bus not found: NoSuchParent"), 1);
    EXPECT_EQ(log.count("Audio bus added twice: Orphan"), 1);
    // Checked before the player is created, because the message logged for the player also
    // contains this text and would raise the count.
    EXPECT_EQ(log.count("Audio bus not found: Typo"), 1);

    mixer.set_bus_volume_db("Master", HALF_DB);
    EXPECT_NEAR(mixer.bus_gain("Orphan"), 0.5, 1e-12);
    AudioPlayer player(mixer, "Typo");
    player.set_buffer(constant(1.0f, 0.01));
    player.play();
    EXPECT_EQ(log.count("Audio bus not found: Typo; playing on Master"), 1);
    // The player falls back to Master and takes its gain, so a mistyped bus name is still audible:
    // 1.0 × 0.5.
    EXPECT_FLOAT_EQ(mix(mixer, 1)[0], 0.5f);
}

TEST_F(Audio, BufferOnABusMixesToItsSamplesTimesTheGains) {
    mixer.add_bus("Sfx");
    mixer.set_bus_volume_db("Sfx", HALF_DB);
    AudioPlayer effect(mixer, "Sfx");
    effect.set_buffer(mono({0.5f, -0.5f, 1.0f, 0.25f}));
    effect.play();
    AudioPlayer music(mixer);
    music.set_volume_db(HALF_DB);
    music.set_buffer(
        std::make_shared<const SoundBuffer>(std::vector<float>{0.2f, -0.2f, 0.4f, -0.4f}, 2, kRate));
    music.play();

    EXPECT_THAT(mix(mixer, 5),
                Pointwise(FloatNear(1e-6), std::vector<float>{0.35f, 0.15f,    // 0.5/2 + 0.2/2
                                                              -0.05f, -0.45f,  // -0.5/2 + 0.4/2
                                                              0.5f, 0.5f,      // effect only
                                                              0.125f, 0.125f,  // last frame
                                                              0.0f, 0.0f}));   // ended
}

TEST_F(Audio, SumIsClippedAndSilentPlayersAddNothing) {
    AudioPlayer a(mixer), b(mixer), quiet(mixer);
    for (AudioPlayer* p : {&a, &b, &quiet}) {
        p->set_buffer(mono({0.75f, -0.75f}));
        p->play();
    }
    quiet.set_volume_db(-90.0);
    // Two players at 0.75 add up to 1.5, which is clipped to 1. The third is below the cut-off and
    // adds nothing; the clipping would hide it, so the next mix checks silence again without
    // reaching the limit.
    EXPECT_THAT(mix(mixer, 2), ElementsAre(1.0f, 1.0f, -1.0f, -1.0f));
    // Now only b can be heard, at half volume: 0.75 × 0.5 = 0.375. Playing it again after stop()
    // starts from the first sample.
    a.set_volume_db(-80.0);
    b.stop();
    a.play();
    b.play();
    b.set_volume_db(HALF_DB);
    EXPECT_THAT(left(mix(mixer, 2)), Pointwise(FloatNear(1e-6), std::vector<float>{0.375f, -0.375f}));
}

TEST_F(Audio, LoopRepeatsWithoutFinishingAndPitchStepsThroughTheBuffer) {
    AudioPlayer looped(mixer);
    int finished = 0;
    Connection c = looped.finished.connect([&] { ++finished; });
    looped.set_buffer(mono({1.0f, 2.0f / 8, 3.0f / 8}));
    looped.set_loop(true);
    looped.set_volume_db(HALF_DB);
    looped.play();
    EXPECT_THAT(
        left(mix(mixer, 7)),
        Pointwise(FloatNear(1e-6), std::vector<float>{0.5f, 0.125f, 0.1875f, 0.5f, 0.125f, 0.1875f, 0.5f}));
    mixer.update();
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(looped.is_playing());
    // Seven frames through a buffer of three wrap twice and leave one over, so the position is one
    // frame in and not seven.
    EXPECT_NEAR(looped.position(), 1.0 / kRate, 1e-12);

    looped.stop();
    AudioPlayer fast(mixer);
    fast.set_buffer(mono({0.0f, 0.1f, 0.2f, 0.3f, 0.4f}));
    fast.set_pitch(2.0);
    fast.play();
    // At pitch 2 every second sample is read: frames 0, 2 and 4. The next step would be frame 6,
    // past the end, so silence follows.
    EXPECT_THAT(left(mix(mixer, 4)), Pointwise(FloatNear(1e-6), std::vector<float>{0.0f, 0.2f, 0.4f, 0.0f}));
}

TEST_F(Audio, BufferAtAnotherRateIsResampledLinearly) {
    AudioPlayer player(mixer);
    player.set_buffer(mono({0.0f, 1.0f, 0.0f, 1.0f}, kRate / 2));
    player.play();
    EXPECT_THAT(
        left(mix(mixer, 9)),
        Pointwise(FloatNear(1e-6), std::vector<float>{0.0f, 0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f, 0.0f}));
}

TEST_F(Audio, PlayFromAPositionAndPastTheEnd) {
    AudioPlayer player(mixer);
    int finished = 0;
    Connection c = player.finished.connect([&] { ++finished; });
    player.set_buffer(mono({0.1f, 0.2f, 0.3f, 0.4f}));
    player.play(2.0 / kRate);
    EXPECT_NEAR(player.position(), 2.0 / kRate, 1e-12);
    EXPECT_THAT(left(mix(mixer, 3)), Pointwise(FloatNear(1e-6), std::vector<float>{0.3f, 0.4f, 0.0f}));

    // Starting past the end is not an error: the sound is silent and ends at once. A looping sound
    // wraps instead, so frame 5 of a buffer of 4 becomes frame 1, which holds 0.2.
    player.play(10.0);
    EXPECT_THAT(left(mix(mixer, 1)), ElementsAre(0.0f));
    mixer.update();
    EXPECT_EQ(finished, 1);  // only the second play: the first was replaced before its end was delivered

    player.set_loop(true);
    player.play(5.0 / kRate);
    EXPECT_THAT(left(mix(mixer, 1)), Pointwise(FloatNear(1e-6), std::vector<float>{0.2f}));
}

// Reaching the end during mix() only records the fact. The signal waits for update(), so handlers
// run on the thread that calls update() and not inside the audio callback. By then the player
// already reports that it has stopped, and further updates don't repeat the signal.
TEST_F(Audio, FinishedFiresOnceOnTheMainThreadUpdate) {
    AudioPlayer player(mixer);
    int finished = 0;
    Connection c = player.finished.connect([&] {
        ++finished;
        EXPECT_FALSE(player.is_playing());
    });
    player.set_buffer(mono({0.5f, 0.5f}));
    player.play();
    mix(mixer, 10);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(player.is_playing());  // until the end is delivered
    mixer.update();
    mixer.update();
    mix(mixer, 10);
    mixer.update();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(player.position(), 0.0);
}

TEST_F(Audio, StopOrReplayBeforeTheUpdateDropsTheStaleFinished) {
    AudioPlayer player(mixer);
    int finished = 0;
    Connection c = player.finished.connect([&] { ++finished; });
    player.set_buffer(mono({0.5f}));
    player.play();
    mix(mixer, 2);
    player.stop();
    mixer.update();
    EXPECT_EQ(finished, 0);

    player.play();
    mix(mixer, 2);
    // The end of the earlier playback is still queued at this moment. Delivering it would tell the
    // owner that a sound which has just begun is over, so it has to be matched to its own playback
    // and dropped.
    player.play();  // started again: the new playback has not ended yet
    mixer.update();
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(player.is_playing());
    mix(mixer, 2);
    mixer.update();
    EXPECT_EQ(finished, 1);
}

TEST_F(Audio, DestroyingPlayersInsideFinishedIsSafe) {
    auto first = std::make_unique<AudioPlayer>(mixer);
    auto second = std::make_unique<AudioPlayer>(mixer);
    int first_calls = 0;
    // This handler destroys the player whose signal is being emitted, and then one with a
    // notification still waiting. update() must therefore touch neither the player after its
    // handler returns nor the queued entry of the second one.
    Connection c1 = first->finished.connect([&] {
        ++first_calls;
        first.reset();   // itself
        second.reset();  // and another whose end is queued behind it
    });
    Connection c2 = second->finished.connect([&] { ADD_FAILURE() << "called after destruction"; });
    for (auto* p : {first.get(), second.get()}) {
        p->set_buffer(mono({0.5f}));
        p->play();
    }
    mix(mixer, 2);
    mixer.update();
    EXPECT_EQ(first_calls, 1);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_THAT(mix(mixer, 1), ElementsAre(0.0f, 0.0f));
}

TEST_F(Audio, DestroyedPlayerFallsSilentAndGetsNoFinished) {
    auto player = std::make_unique<AudioPlayer>(mixer);
    player->set_buffer(constant(0.5f, 0.01));
    player->play();
    EXPECT_FLOAT_EQ(mix(mixer, 1)[0], 0.5f);
    player.reset();
    EXPECT_THAT(mix(mixer, 1000), testing::Each(0.0f));
    mixer.update();  // nothing to deliver to
}

// A loop has no frame to return to in an empty buffer, and wrapping would never make progress. The
// playback ends after one round, even with looping on.
TEST_F(Audio, EmptyBufferFinishesAtOnceEvenWhenLooping) {
    AudioPlayer player(mixer);
    int finished = 0;
    Connection c = player.finished.connect([&] { ++finished; });
    player.set_buffer(mono({}));
    player.set_loop(true);
    player.play();
    mix(mixer, 4);
    mixer.update();
    EXPECT_EQ(finished, 1);
}

TEST_F(Audio, SwitchingBufferWhilePlayingCrossfadesFromTheNewStart) {
    AudioPlayer music(mixer);
    music.set_loop(true);
    music.set_buffer(constant(1.0f, 1.0));
    music.play();
    mix(mixer, 100);
    // The new sound is pure silence, so whatever is heard after the switch is the old one fading
    // out. The position jumps to 0 at once because it refers to the new buffer.
    auto ramp = std::make_shared<const SoundBuffer>(std::vector<float>(2 * kRate, 0.0f), 2, kRate);
    music.set_buffer(ramp);
    EXPECT_TRUE(music.is_playing());
    EXPECT_EQ(music.position(), 0.0);

    const int fade = static_cast<int>(AudioPlayer::kSwitchCrossfadeSeconds * kRate);
    const std::vector<float> out = left(mix(mixer, fade + 10));
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    EXPECT_NEAR(out[fade / 2], 0.5f, 1e-3);
    // The fade must fall at each frame without a step, from 1.0 through about 0.5 halfway, and be
    // exactly silent once it is over.
    for (int i = 1; i < fade; ++i) EXPECT_LT(out[i], out[i - 1]) << i;
    for (int i = fade; i < fade + 10; ++i) EXPECT_EQ(out[i], 0.0f) << i;
    mixer.update();  // releases the faded buffer

    music.stop();
    music.set_buffer(constant(0.25f, 0.01));  // stopped: no fade, it waits for play()
    music.play();
    EXPECT_FLOAT_EQ(mix(mixer, 1)[0], 0.25f);
}

TEST_F(Audio, NullDeviceAdvancesPlaybackWithRealTime) {
    NullAudioDevice device(mixer);
    AudioPlayer track(mixer);
    int finished = 0;
    Connection c = track.finished.connect([&] { ++finished; });
    track.set_buffer(constant(0.5f, 1.0));
    track.play();

    // Thirty updates of 1/60 s add up to half a second, and rounding may cost at most one frame.
    for (int i = 0; i < 30; ++i) device.update(1.0 / 60);
    EXPECT_NEAR(track.position(), 0.5, 1.0 / kRate);
    EXPECT_EQ(finished, 0);
    // Passes the one-second mark, 0.5 + 0.6. The device delivers the finished signal itself, with
    // no separate mixer.update() call.
    device.update(0.6);
    EXPECT_EQ(finished, 1);
    device.update(10.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(Audio, NullDeviceCarriesFractionsOfAFrame) {
    NullAudioDevice device(mixer);
    AudioPlayer player(mixer);
    player.set_buffer(constant(0.5f, 1.0));
    player.play();
    const double third_of_a_frame = 1.0 / (3.0 * kRate);
    // Each step is shorter than one frame. If the remainder were thrown away each time, playback
    // would never move; carried over, 300 thirds make 100 frames.
    for (int i = 0; i < 300; ++i) device.update(third_of_a_frame);
    EXPECT_NEAR(player.position(), 100.0 / kRate, 1e-9);
}

TEST_F(Audio, MixOnAnotherThreadWhilePlayersComeAndGo) {
    mixer.add_bus("Music");
    std::atomic<bool> done = false;
    std::thread audio_thread([&] {
        std::vector<float> out(2 * 256);
        while (!done) mixer.mix(out.data(), 256);
    });
    for (int round = 0; round < 300; ++round) {
        AudioPlayer player(mixer, round % 2 ? "Music" : "Master");
        // The buffers are shorter than the 256-frame block, so sounds can also end in the middle
        // of a mix while the other thread replaces or destroys them.
        player.set_buffer(mono(std::vector<float>(64, 0.1f)));
        player.play();
        // The minus applies before the remainder, which keeps the sign, so the volume runs from 0
        // down to -39 dB: round 45 gives -5.
        mixer.set_bus_volume_db("Music", -round % 40);
        player.set_buffer(mono(std::vector<float>(32, 0.2f)));
        mixer.update();
    }
    done = true;
    // The thread must be finished before the next line, since from there on this thread calls
    // mix() itself.
    audio_thread.join();
    EXPECT_THAT(mix(mixer, 64), testing::Each(0.0f));  // every player is gone
}
