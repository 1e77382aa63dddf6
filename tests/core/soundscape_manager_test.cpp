/*
 * The tests set the on-screen counts and the zoom step, advance the game clock and read back the
 * weights, clips and levels the manager derived from them. Weights and clips are worked out on
 * clock steps while the game is running, whereas playback of the three looping layers begins and
 * ends with the game_started and exiting_game_scene signals. The two conditions are independent,
 * so a test that needs both has to set up both. Layer levels are read from the players, the
 * expedition fade from the mixer bus they share.
 */
#include "audio/soundscape_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "audio/audio_buses.h"
#include "audio/sound_library.h"
#include "engine/audio_level.h"
#include "engine/game_clock.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

constexpr double STEP = engine::GameClock::kStepSeconds;

class SoundscapeManagerTest : public testing::GameFixture {
  protected:
    SoundscapeManager& soundscape() { return services().soundscape_manager; }
    // Only sets the flag. It raises no signal, so the ambience stays silent until a test emits
    // game_started.
    void run_game() { services().game_manager.game_running = true; }
    // Replaces all four inputs at once, so nothing from an earlier call is left over.
    void on_screen(int peeps, int trees, int lakes, int zoom) {
        soundscape().peeps_in_screen.set(peeps);
        soundscape().trees_in_screen.set(trees);
        soundscape().lakes_in_screen.set(lakes);
        soundscape().set_camera_zoom_index(zoom);
    }
    // Level of the whole bus in decibels, where 0.0 is unattenuated and engine::kSilentDb is the
    // bottom of a fade.
    double world_map_level() { return services().audio_mixer.bus_volume_db(kWorldMapMasterBus); }
};

TEST_F(SoundscapeManagerTest, ClipsFollowWhatIsOnScreenAndTheZoom) {
    struct Case {
        int peeps, trees, lakes, zoom;
        int peep_weight, tree_weight, crowd_clip, vegetation_clip;
    };
    // The rows fit a guest weight of guests × 0.8 × step with the fraction dropped, and a tree
    // weight of trees × step: 2 guests at step 1 give 1.6, stored as 1, and 3 trees at step 5 give
    // 15. The guest rows sit in pairs around the clip limits: weight 16 keeps clip 0 and 20 takes
    // 1, 68 keeps 2 and 72 takes 3, 136 keeps 3 and 140 takes 4.
    const std::vector<Case> cases{
        {30, 0, 0, 2, 48, 0, 2, 0},   // 30 × 1.6
        {30, 0, 0, 5, 120, 0, 3, 3},  // many guests and few trees: the vegetation clip of the crowd
        {7, 0, 0, 3, 16, 0, 0, 0},    // 7 × 2.4 = 16.8, truncated
        {4, 0, 0, 5, 16, 0, 0, 0},   {5, 0, 0, 5, 20, 0, 1, 0},   {10, 0, 0, 5, 40, 0, 2, 0},
        {17, 0, 0, 5, 68, 0, 2, 3},  {18, 0, 0, 5, 72, 0, 3, 3},  {34, 0, 0, 5, 136, 0, 3, 3},
        {35, 0, 0, 5, 140, 0, 4, 3}, {2, 10, 0, 1, 1, 10, 0, 0},   // 10 trees at step 1: below 15
        {2, 10, 1, 2, 3, 20, 0, 1},                                // at step 2 with a lake
        {2, 10, 0, 2, 3, 20, 0, 2},                                // and without
        {12, 3, 0, 5, 48, 15, 2, 2}, {200, 50, 3, 0, 0, 0, 0, 0},  // at step 0 nothing counts
    };
    run_game();
    // The cases share one manager, so each row also checks that the clips move on from those of
    // the row before, downwards as well as up.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.peeps << " guests, " << c.trees << " trees, " << c.lakes
                                          << " lakes at step " << c.zoom);
        on_screen(c.peeps, c.trees, c.lakes, c.zoom);
        // One step is enough because weights and clips are recomputed at once; only the levels
        // take time to follow.
        play(STEP);
        EXPECT_EQ(soundscape().peep_weight(), c.peep_weight);
        EXPECT_EQ(soundscape().tree_weight(), c.tree_weight);
        EXPECT_EQ(soundscape().current_crowd_clip(), c.crowd_clip);
        EXPECT_EQ(soundscape().current_vegetation_clip(), c.vegetation_clip);
    }
}

TEST_F(SoundscapeManagerTest, NothingIsWorkedOutWhileTheGameIsNotRunning) {
    // With the game running, 30 guests at step 5 would weigh 120 and select crowd clip 3, so zeros
    // after a full second show that the update was skipped.
    on_screen(30, 20, 1, 5);
    play(1.0);
    EXPECT_EQ(soundscape().peep_weight(), 0);
    EXPECT_EQ(soundscape().current_crowd_clip(), 0);
}

TEST_F(SoundscapeManagerTest, OnScreenCountsAndTheZoomStepStayInRange) {
    // The floor of 0 applies at every change and no debt is kept. After 2 - 5 the count is 0, so
    // adding 4 and taking 1 gives 3; a carried -3 would have ended at 0.
    SoundscapeManager::ScreenCount count;
    count.set(-3);
    EXPECT_EQ(count.value(), 0);
    count.add(2);
    count.add(-5);
    EXPECT_EQ(count.value(), 0);
    count.add(4);
    count.add(-1);
    EXPECT_EQ(count.value(), 3);

    // Steps run from 0 to 5, and a value outside that range lands on the nearer end instead of
    // being refused.
    soundscape().set_camera_zoom_index(9);
    EXPECT_EQ(soundscape().camera_zoom_index(), 5);
    soundscape().set_camera_zoom_index(-2);
    EXPECT_EQ(soundscape().camera_zoom_index(), 0);
}

TEST_F(SoundscapeManagerTest, AmbiencePlaysFromGameStartedUntilTheSceneIsLeftAndTheCountsStartAgain) {
    // The signal alone starts the layers; game_running is still false here.
    services().signal_bus.game_started.emit();
    EXPECT_TRUE(soundscape().is_ambience_playing());
    for (const engine::AudioPlayer* layer :
         {&soundscape().crowd_player(), &soundscape().vegetation_player(), &soundscape().general_player()}) {
        EXPECT_TRUE(layer->is_playing());
        EXPECT_TRUE(layer->loop());
        EXPECT_EQ(layer->bus(), kWorldMapMasterBus);
    }
    EXPECT_EQ(soundscape().crowd_player().buffer(), crowd_clip(0));
    EXPECT_EQ(soundscape().vegetation_player().buffer(), vegetation_clip(0));

    // Moves the counts and clips away from 0 first, since the zeros expected after leaving would
    // otherwise prove nothing. 30 guests at step 4 weigh 96, which lies in the range of crowd clip
    // 3.
    run_game();
    on_screen(30, 10, 1, 4);
    play(STEP);
    services().signal_bus.exiting_game_scene.emit();
    EXPECT_FALSE(soundscape().is_ambience_playing());
    EXPECT_FALSE(soundscape().crowd_player().is_playing());
    EXPECT_FALSE(soundscape().vegetation_player().is_playing());
    EXPECT_FALSE(soundscape().general_player().is_playing());
    EXPECT_EQ(soundscape().peeps_in_screen.value(), 0);
    EXPECT_EQ(soundscape().trees_in_screen.value(), 0);
    EXPECT_EQ(soundscape().lakes_in_screen.value(), 0);
    EXPECT_EQ(soundscape().current_crowd_clip(), 0);
    EXPECT_EQ(soundscape().current_vegetation_clip(), 0);
    EXPECT_EQ(soundscape().camera_zoom_index(), 4) << "the camera keeps its step";

    // The next game's objects count themselves in again from 0.
    services().signal_bus.game_started.emit();
    // One arrival followed by two departures must end at 0, not -1, or the next arrival would go
    // uncounted.
    soundscape().trees_in_screen.add(1);
    soundscape().trees_in_screen.add(-1);
    soundscape().trees_in_screen.add(-1);
    EXPECT_EQ(soundscape().trees_in_screen.value(), 0);
    EXPECT_EQ(soundscape().crowd_player().buffer(), crowd_clip(0));
}

TEST_F(SoundscapeManagerTest, ClipsAreSwitchedOnlyWhileThePlaybackIsHeld) {
    run_game();
    on_screen(30, 0, 0, 2);
    play(STEP);
    EXPECT_EQ(soundscape().current_crowd_clip(), 2);
    // The choice is made without playback, but no buffer is given to the player yet. Starting the
    // ambience then loads the clip already chosen, 2, rather than clip 0.
    EXPECT_EQ(soundscape().crowd_player().buffer(), nullptr);

    services().signal_bus.game_started.emit();
    EXPECT_EQ(soundscape().crowd_player().buffer(), crowd_clip(2));
    // 40 guests at step 5 weigh 160 and select crowd clip 4; 20 trees weigh 100 and, with no lake,
    // select vegetation clip 2. The layer must still be playing after its buffer is exchanged.
    on_screen(40, 20, 0, 5);
    play(STEP);
    EXPECT_EQ(soundscape().crowd_player().buffer(), crowd_clip(4));
    EXPECT_EQ(soundscape().vegetation_player().buffer(), vegetation_clip(2));
    EXPECT_TRUE(soundscape().crowd_player().is_playing());
}

TEST_F(SoundscapeManagerTest, LayerLevelsGlideToTheZoomTables) {
    services().signal_bus.game_started.emit();
    run_game();
    soundscape().set_camera_zoom_index(3);
    // After one step the level must have left silence yet still be below -70 dB, which rules out
    // both a stuck level and a jump to the target.
    play(STEP);
    const double crowd_after_a_tick = soundscape().crowd_player().volume_db();
    EXPECT_GT(crowd_after_a_tick, engine::kSilentDb);
    EXPECT_LT(crowd_after_a_tick, -70.0) << "the crowd should glide, not jump";
    play(1.0);
    EXPECT_GT(soundscape().crowd_player().volume_db(), -40.0) << "most of the way within about a second";
    // The long wait and the 0.1 dB tolerance allow for a level that closes in on its target
    // gradually. The second zoom change below starts from the level reached here, not from
    // silence.
    play(10.0);
    EXPECT_NEAR(soundscape().crowd_player().volume_db(), SoundscapeManager::crowd_zoom_volume[3], 0.1);
    EXPECT_NEAR(soundscape().vegetation_player().volume_db(), SoundscapeManager::vegetation_zoom_volume[3],
                0.1);

    soundscape().set_camera_zoom_index(5);
    play(10.0);
    EXPECT_NEAR(soundscape().crowd_player().volume_db(), SoundscapeManager::crowd_zoom_volume[5], 0.1);
    EXPECT_NEAR(soundscape().vegetation_player().volume_db(), SoundscapeManager::vegetation_zoom_volume[5],
                0.1);
}

TEST_F(SoundscapeManagerTest, TheCashRegisterRingsAtTheZoomStepsLevel) {
    soundscape().set_camera_zoom_index(4);
    // No clock step comes between the call and the checks: this sound takes its level directly
    // from the table, without a glide, and so is compared exactly.
    soundscape().play_cash_register();
    EXPECT_TRUE(soundscape().cash_register_player().is_playing());
    EXPECT_DOUBLE_EQ(soundscape().cash_register_player().volume_db(),
                     SoundscapeManager::cash_register_zoom_volume[4]);
    EXPECT_EQ(soundscape().cash_register_player().buffer(), effect_sound(SoundEffect::CASH_REGISTER));
}

TEST_F(SoundscapeManagerTest, TheAmbienceFadesOutAndInForExpeditions) {
    soundscape().fade_out_soundscape();
    // Halfway through, the bus should be near -40 dB. The extra STEP in the later waits makes sure
    // the fade has ended even if the summed steps fall slightly short, so the end levels can be
    // compared exactly. The game is never set running, so the fade does not depend on it.
    play(1.5);
    EXPECT_NEAR(world_map_level(), -40.0, 1.5);
    play(1.5 + STEP);
    EXPECT_DOUBLE_EQ(world_map_level(), engine::kSilentDb);
    soundscape().fade_in_soundscape();
    play(SoundscapeManager::kSoundscapeFadeSeconds + STEP);
    EXPECT_DOUBLE_EQ(world_map_level(), 0.0);
}

}  // namespace
}  // namespace zoo
