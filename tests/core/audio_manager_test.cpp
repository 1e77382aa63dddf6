/*
 * Checks the sound side of the game without sound hardware: how bus levels combine, how effects
 * are played, and how the advancement chime quiets the music. Tests act through the audio manager,
 * then read the result from the mixer's buses or from the player that belongs to an effect. Time
 * passes in two ways: the null device moves sound playback on directly, while the fixture's own
 * play step carries the music tests through the chime.
 */
#include "audio/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "audio/audio_buses.h"
#include "engine/audio_device.h"
#include "engine/audio_level.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

// A level in decibels becomes a factor by 10^(dB / 20), so this one gives 0.5, and two of them in
// a row give 0.25.
constexpr double HALF_DB = -6.020599913279624;  // 20 log10(0.5)

class AudioManagerTest : public testing::GameFixture {
  protected:
    AudioManager& audio() { return services().audio_manager; }
    engine::AudioMixer& mixer() { return services().audio_mixer; }
    void listen(double seconds) { device_.update(seconds); }

  private:
    // Members are set up after the base class, so the fixture's services exist when the device
    // takes their mixer, and the device is destroyed before them.
    engine::NullAudioDevice device_{services().audio_mixer};
};

TEST_F(AudioManagerTest, BusGainsMultiplyDownTheTreeAndMuteSilencesBelow) {
    // One setup of the bus tree: the levels that differ from 0 dB, the one bus to mute (left empty
    // for none), and the gains expected afterwards.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string_view, double>> levels;
        std::string_view muted;
        std::vector<std::pair<std::string_view, double>> gains;
    };
    // Gains are the product along the path to the master. With music and world music both halved,
    // world music ends at 0.5 * 0.5 = 0.25, while expedition music, which has only the music bus
    // in common, stays at 0.5.
    const std::vector<Case> cases{
        {"all at 0 dB",
         {},
         {},
         {{kWorldmapMusicBus, 1.0}, {kExpeditionMusicBus, 1.0}, {kWorldMapMasterBus, 1.0}}},
        {"master halves everything",
         {{MASTER_BUS, HALF_DB}},
         {},
         {{kWorldmapMusicBus, 0.5},
          {kExpeditionMusicBus, 0.5},
          {kWorldMapMasterBus, 0.5},
          {MASTER_BUS, 0.5}}},
        {"music level times world music level",
         {{kMusicMasterBus, HALF_DB}, {kWorldmapMusicBus, HALF_DB}},
         {},
         {{kWorldmapMusicBus, 0.25}, {kExpeditionMusicBus, 0.5}, {kWorldMapMasterBus, 1.0}}},
        {"the ambience setting reaches only the ambience",
         {{kSoundscapeBus, HALF_DB}, {kWorldMapMasterBus, HALF_DB}},
         {},
         {{kWorldMapMasterBus, 0.25}, {kSoundscapeBus, 0.5}, {kWorldmapMusicBus, 1.0}}},
        {"a silent world music leaves the expedition music",
         {{kWorldmapMusicBus, engine::kSilentDb}},
         {},
         {{kWorldmapMusicBus, 0.0}, {kExpeditionMusicBus, 1.0}}},
        {"muted music",
         {},
         kMusicMasterBus,
         {{kWorldmapMusicBus, 0.0}, {kExpeditionMusicBus, 0.0}, {kWorldMapMasterBus, 1.0}}},
        {"muted master",
         {},
         MASTER_BUS,
         {{kWorldmapMusicBus, 0.0}, {kWorldMapMasterBus, 0.0}, {MASTER_BUS, 0.0}}},
    };
    const std::vector<std::string_view> buses{MASTER_BUS,          kMusicMasterBus, kWorldmapMusicBus,
                                              kExpeditionMusicBus, kSoundscapeBus,  kWorldMapMasterBus};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string_view bus : buses) {
            ASSERT_TRUE(mixer().has_bus(bus)) << bus;
            // The mixer lives through all cases, so each bus first returns to 0 dB, and the next
            // line clears the mute a former case left behind.
            mixer().set_bus_volume_db(bus, 0.0);
            mixer().set_bus_mute(bus, bus == c.muted);
        }
        // Levels go in after the whole reset loop; set inside it, they could be wiped when their
        // bus came up later.
        for (const auto& [bus, db] : c.levels) mixer().set_bus_volume_db(bus, db);
        // The tolerance absorbs the rounding in the decibel constant.
        for (const auto& [bus, gain] : c.gains) EXPECT_NEAR(mixer().bus_gain(bus), gain, 1e-9) << bus;
    }
}

TEST_F(AudioManagerTest, EachEffectPlaysFromItsStartOnAPlayerOfItsOwn) {
    // Pairs each operation with the effect it must start. A new effect operation needs a row here
    // to be covered.
    const std::vector<std::pair<void (AudioManager::*)(), SoundEffect>> operations{
        {&AudioManager::ui_clicked, SoundEffect::UI_CLICKED},
        {&AudioManager::ui_closed, SoundEffect::UI_CLOSED},
        {&AudioManager::ui_swap, SoundEffect::UI_SWAP},
        {&AudioManager::ui_highlight, SoundEffect::UI_HIGHLIGHT},
        {&AudioManager::ui_notification, SoundEffect::UI_NOTIFICATION},
        {&AudioManager::play_vegetation_placed, SoundEffect::VEGETATION_PLACED},
        {&AudioManager::play_tree_placed, SoundEffect::TREE_PLACED},
        {&AudioManager::play_path_attack, SoundEffect::PATH_ATTACK},
        {&AudioManager::play_path_release, SoundEffect::PATH_RELEASE},
        {&AudioManager::play_fence_placed, SoundEffect::FENCE_PLACED},
        {&AudioManager::terrain_place, SoundEffect::TERRAIN_PLACE},
        {&AudioManager::play_fixture_place, SoundEffect::FIXTURE_PLACE},
        {&AudioManager::play_quest_bell_ring, SoundEffect::QUEST_BELL_RING},
        {&AudioManager::play_voice_snippet, SoundEffect::VOICE_SNIPPET},
        {&AudioManager::play_advancement_chime, SoundEffect::ADVANCEMENT_CHIME},
    };
    // A set keeps equal pointers once, so two effects sharing a player would leave it smaller than
    // the list of operations.
    std::set<const engine::AudioPlayer*> players;
    for (const auto& [operation, effect] : operations) {
        (audio().*operation)();
        const engine::AudioPlayer* player = audio().player(effect);
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(player->is_playing());
        EXPECT_EQ(player->bus(), MASTER_BUS);
        EXPECT_EQ(player->buffer(), effect_sound(effect));
        players.insert(player);
    }
    EXPECT_EQ(players.size(), operations.size());

    listen(0.03);
    const engine::AudioPlayer& click = *audio().player(SoundEffect::UI_CLICKED);
    EXPECT_GT(click.position(), 0.02);
    audio().ui_clicked();
    // Position is exactly 0 again after having passed 0.02, so a repeated click restarts the same
    // player instead of waiting for it to finish.
    EXPECT_DOUBLE_EQ(click.position(), 0.0);
    EXPECT_TRUE(click.is_playing());
}

TEST_F(AudioManagerTest, TheAdvancementChimeDucksTheMusicForThreeSeconds) {
    auto track = std::make_shared<const engine::SoundBuffer>(std::vector<float>(60000, 0.01f), 1, 100);
    // The item is a callable that hands out the track; capturing the shared pointer by value keeps
    // the buffer alive for as long as the callable exists.
    services().music_manager.set_music_items({[track] { return track; }});
    services().music_manager.start();
    audio().play_advancement_chime();
    EXPECT_TRUE(audio().player(SoundEffect::ADVANCEMENT_CHIME)->is_playing());
    play(2.9);
    // At 2.9 seconds the music bus is still fully silent, just short of the three seconds.
    EXPECT_DOUBLE_EQ(mixer().bus_volume_db(kWorldmapMusicBus), engine::kSilentDb);
    play(1.6 + engine::GameClock::kStepSeconds);
    // By now 4.5 seconds and one clock step have passed since the chime, and the level must be
    // back at exactly 0 dB, not still rising.
    EXPECT_DOUBLE_EQ(mixer().bus_volume_db(kWorldmapMusicBus), 0.0);
}

TEST_F(AudioManagerTest, WithoutMusicTheChimePlaysAlone) {
    services().music_manager.set_music_items({});
    audio().play_advancement_chime();
    EXPECT_TRUE(audio().player(SoundEffect::ADVANCEMENT_CHIME)->is_playing());
    play(1.5);
    // At 1.5 seconds the bus would be silent if the chime had ducked it, as the test above shows,
    // so 0 dB means it was left alone.
    EXPECT_DOUBLE_EQ(mixer().bus_volume_db(kWorldmapMusicBus), 0.0);
}

}  // namespace
}  // namespace zoo
