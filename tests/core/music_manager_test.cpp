/*
 * Follows the music through its cycle of a track, a timed pause and another track, and through the
 * fades, ducking and expedition music that interrupt it. Two kinds of time are moved separately:
 * play advances the game, on which the pause and the fades depend, while listen advances the audio
 * device, on which tracks run and end. Levels are read from the mixer's buses, and tracks are
 * recognised by the identity of their buffers.
 */
#include "audio/music_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "audio/audio_buses.h"
#include "engine/audio_device.h"
#include "engine/audio_level.h"
#include "engine/game_clock.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

// Added to a wait so that a timer or fade due exactly at its end has been carried out.
constexpr double STEP = engine::GameClock::kStepSeconds;
constexpr double kLevelToleranceDb = 1.5;  // a fade moves about 1 dB per step

class MusicManagerTest : public testing::GameFixture {
  protected:
    // Quiet tracks of a few seconds each, told apart by their buffers.
    void use_tracks(int count, double seconds = 2.0) {
        tracks_.clear();
        std::vector<SoundSource> sources;
        for (int i = 0; i < count; ++i) {
            // Length times 100 samples, one channel, 100 samples a second: 2.0 gives 200 samples.
            // The low rate keeps even a track of 600 seconds at 60 000 samples.
            auto sound = std::make_shared<const engine::SoundBuffer>(
                std::vector<float>(static_cast<std::size_t>(seconds * 100), 0.01f), 1, 100);
            tracks_.push_back(sound);
            // Hands out the same shared buffer on each call, which lets playing_track find it
            // again.
            sources.emplace_back([sound] { return sound; });
        }
        music().set_music_items(std::move(sources));
    }

    MusicManager& music() { return services().music_manager; }
    double world_level() { return services().audio_mixer.bus_volume_db(kWorldmapMusicBus); }
    double expedition_level() { return services().audio_mixer.bus_volume_db(kExpeditionMusicBus); }
    // Which of the tracks the world music holds; -1 for none of them.
    int playing_track() {
        // Compares pointers, as the samples themselves are alike in every track.
        const auto& buffer = music().world_music().player().buffer();
        for (std::size_t i = 0; i < tracks_.size(); ++i)
            if (tracks_[i] == buffer) return static_cast<int>(i);
        return -1;
    }
    // Sound plays on for this much real time, so tracks end and their "finished" arrives.
    void listen(double seconds) { device_.update(seconds); }
    // Plays the world track to its end and waits out the pause after it.
    void finish_track_and_pause() {
        // Longer than the default 2 seconds, so the track ends; only then does the pause begin
        // that play waits out.
        listen(3.0);
        play(MusicManager::kMusicPauseSeconds + STEP);
    }

  private:
    std::vector<SoundPtr> tracks_;
    // Declared in the derived fixture, so it is destroyed before the base fixture that supplies
    // the mixer.
    engine::NullAudioDevice device_{services().audio_mixer};
};

TEST_F(MusicManagerTest, NoTrackFollowsItselfAndEachStartsAtFullLevelAfterThePause) {
    use_tracks(3);
    music().start();
    std::set<int> heard{playing_track()};
    // Enough rounds for each of the three tracks to turn up, which the set checks at the end.
    for (int round = 0; round < 30; ++round) {
        const int previous = playing_track();
        listen(3.0);
        EXPECT_FALSE(music().is_world_music_playing());
        EXPECT_TRUE(music().music_timer().is_running());
        // Looks one second before the end of the pause and then one step after it, so both a short
        // and a long pause are caught.
        play(MusicManager::kMusicPauseSeconds - 1.0);
        EXPECT_FALSE(music().is_world_music_playing()) << "the pause was cut short";
        play(1.0 + STEP);
        ASSERT_TRUE(music().is_world_music_playing());
        EXPECT_NE(playing_track(), previous);
        EXPECT_EQ(music().last_track(), static_cast<std::size_t>(playing_track()));
        EXPECT_DOUBLE_EQ(world_level(), 0.0);
        heard.insert(playing_track());
    }
    EXPECT_EQ(heard, (std::set<int>{0, 1, 2}));
}

TEST_F(MusicManagerTest, StartingWhileATrackPlaysChangesNothing) {
    use_tracks(3);
    music().start();
    const int first = playing_track();
    listen(1.0);
    music().start();
    EXPECT_EQ(playing_track(), first);
    // After one second of listening, a track started over would stand at 0 again.
    EXPECT_GT(music().world_music().player().position(), 0.5);
}

TEST_F(MusicManagerTest, OneTrackPlaysAgainAndAgainAndNoTrackLeavesSilence) {
    use_tracks(1);
    music().start();
    EXPECT_EQ(playing_track(), 0);
    finish_track_and_pause();
    EXPECT_TRUE(music().is_world_music_playing());
    EXPECT_EQ(playing_track(), 0);

    music().fade_out_music();
    play(MusicManager::kMusicFadeSeconds + STEP);
    // With an empty list there is nothing to choose: start leaves the timer off and forgets the
    // last track.
    use_tracks(0);
    music().start();
    EXPECT_FALSE(music().is_world_music_playing());
    EXPECT_FALSE(music().music_timer().is_running());
    EXPECT_FALSE(music().last_track().has_value());
}

TEST_F(MusicManagerTest, FadeOutGlidesToSilenceStopsAndEndsTheCycle) {
    // Tracks this long cannot end during the test, so the silence must come from the fade.
    use_tracks(3, 600.0);
    music().start();
    music().fade_out_music();
    play(1.5);
    // Halfway through a fade of 3 seconds from 0 to -80 dB.
    EXPECT_NEAR(world_level(), -40.0, kLevelToleranceDb);
    EXPECT_TRUE(music().world_music().player().is_playing());
    play(1.5 + STEP);
    EXPECT_FALSE(music().world_music().player().is_playing());
    EXPECT_DOUBLE_EQ(world_level(), engine::kSilentDb);
    // Several pauses long, to show that no timer was left to start another track.
    play(5 * MusicManager::kMusicPauseSeconds);
    EXPECT_FALSE(music().is_world_music_playing());
}

TEST_F(MusicManagerTest, FadeOutInThePauseStopsTheTimer) {
    use_tracks(3);
    music().start();
    listen(3.0);
    ASSERT_TRUE(music().music_timer().is_running());
    music().fade_out_music();
    EXPECT_FALSE(music().music_timer().is_running());
    play(2 * MusicManager::kMusicPauseSeconds);
    EXPECT_FALSE(music().is_world_music_playing());
}

TEST_F(MusicManagerTest, MusicStartedAgainDuringAFadeOutIsNotStoppedByIt) {
    use_tracks(3, 600.0);
    music().start();
    music().fade_out_music();
    play(1.0);
    // Interrupts the fade after 1 of its 3 seconds: the level must jump back to 0 dB, and the old
    // fade must not stop the player when its time would have come.
    music().start();
    EXPECT_TRUE(music().is_world_music_playing());
    EXPECT_DOUBLE_EQ(world_level(), 0.0);
    play(2 * MusicManager::kMusicFadeSeconds);
    EXPECT_TRUE(music().is_world_music_playing());
    EXPECT_DOUBLE_EQ(world_level(), 0.0);
}

TEST_F(MusicManagerTest, ATrackEndingWhileItFadesOutDoesNotBringTheMusicBack) {
    use_tracks(3, 1.0);
    music().start();
    music().fade_out_music();
    // Ends the one-second track in the middle of the fade. Its end would normally start the pause,
    // which must not happen once the music has been told to fade out.
    listen(2.0);
    play(MusicManager::kMusicFadeSeconds + STEP);
    EXPECT_FALSE(music().music_timer().is_running());
    play(2 * MusicManager::kMusicPauseSeconds);
    EXPECT_FALSE(music().is_world_music_playing());
}

TEST_F(MusicManagerTest, ExpeditionMusicLoopsUntilStoppedThenTheWorldMusicReturns) {
    use_tracks(3);
    music().start();
    music().fade_out_music();
    play(MusicManager::kMusicFadeSeconds + STEP);

    music().start_expedition_music();
    ASSERT_TRUE(music().is_expedition_music_playing());
    EXPECT_DOUBLE_EQ(expedition_level(), 0.0);
    const double length = music().expedition_music().player().buffer()->duration_seconds();
    // One second more than the buffer holds, so only a looping player is still going.
    listen(length + 1.0);
    EXPECT_TRUE(music().is_expedition_music_playing()) << "the expedition music does not loop";
    const double position = music().expedition_music().player().position();
    music().start_expedition_music();
    // No listening lies between the two readings, so the position must be exactly equal.
    EXPECT_DOUBLE_EQ(music().expedition_music().player().position(), position) << "started over";

    music().stop_expedition_music();
    play(1.5);
    EXPECT_NEAR(expedition_level(), -40.0, kLevelToleranceDb);
    // The pause before the world music must wait until the expedition music has faded out
    // completely.
    EXPECT_FALSE(music().music_timer().is_running());
    play(1.5 + STEP);
    EXPECT_FALSE(music().expedition_music().player().is_playing());
    EXPECT_TRUE(music().music_timer().is_running());
    play(MusicManager::kMusicPauseSeconds);
    EXPECT_TRUE(music().is_world_music_playing());
    EXPECT_DOUBLE_EQ(world_level(), 0.0);
}

TEST_F(MusicManagerTest, StoppingExpeditionMusicThatDoesNotPlayStartsThePauseAtOnce) {
    use_tracks(3);
    music().stop_expedition_music();
    EXPECT_TRUE(music().music_timer().is_running());
    play(MusicManager::kMusicPauseSeconds + STEP);
    EXPECT_TRUE(music().is_world_music_playing());
}

TEST_F(MusicManagerTest, DuckingFallsHoldsUntilTheEndOfItsTimeAndRises) {
    use_tracks(3, 600.0);
    music().start();
    music().duck_music(3.0);
    struct Moment {
        double at;  // seconds after the call
        double level;
    };
    double now = 0.0;
    // A duck of 3 seconds falls for 1.5, stays at -80 dB until 3.0 and rises until 4.5, so -40 dB
    // is met at 0.75 on the way down and at 3.75 on the way up.
    for (const Moment moment :
         {Moment{0.75, -40.0}, {1.5, -80.0}, {2.9, -80.0}, {3.75, -40.0}, {4.5, 0.0}, {8.0, 0.0}}) {
        // The moments count from the call, so only the difference from the last one is played.
        play(moment.at - now);
        now = moment.at;
        EXPECT_NEAR(world_level(), moment.level, kLevelToleranceDb) << moment.at << " s after the call";
    }
    EXPECT_TRUE(music().is_world_music_playing());
}

TEST_F(MusicManagerTest, ASecondDuckHoldsTheMusicDownLonger) {
    use_tracks(3, 600.0);
    music().start();
    music().duck_music(3.0);
    play(2.0);
    // Called at 2.0, this moves the end of the hold from 3.0 to 5.0. At 4.9 the music must still
    // be down, and by 6.5, after a rise of 1.5 seconds, it is back at 0 dB.
    music().duck_music(3.0);
    play(2.9);
    EXPECT_NEAR(world_level(), engine::kSilentDb, kLevelToleranceDb);
    play(1.6 + STEP);
    EXPECT_DOUBLE_EQ(world_level(), 0.0);
}

TEST_F(MusicManagerTest, DuckingWithoutMusicDoesNothing) {
    use_tracks(3);
    music().duck_music(3.0);
    // In this time a real duck would have reached silence, so a level of 0 dB shows that none
    // began.
    play(1.5);
    EXPECT_DOUBLE_EQ(world_level(), 0.0);
}

}  // namespace
}  // namespace zoo
