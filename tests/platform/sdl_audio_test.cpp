/*
 * Opens real and null audio devices over a mixer and checks that a player's finished signal
 * arrives through the device's update. The SDL driver hint picks which device opens, so it must be
 * set before open_audio_device. Both tests then play the same short sound, one against the clock
 * and one by the seconds passed to update.
 */
#include "platform/sdl_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio_player.h"
#include "engine/log.h"

namespace platform {
namespace {

// Chooses SDL's audio driver while it lives, over the environment.
class ScopedAudioDriver {
  public:
    explicit ScopedAudioDriver(const char* name) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    }
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;
    // The hint is global to the process, so it is cleared for the tests that follow.
    ~ScopedAudioDriver() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
};

std::shared_ptr<const engine::SoundBuffer> ten_milliseconds() {
    // 480 mono samples at 48000 a second last 480 / 48000 = 0.01 s.
    return std::make_shared<const engine::SoundBuffer>(std::vector<float>(480, 0.5f), 1, 48000);
}

TEST(SdlAudio, DeviceCallsTheMixerAndFinishedArrivesOnUpdate) {
    ScopedAudioDriver dummy("dummy");  // consumes sound in real time without playing it
    engine::AudioMixer mixer;
    // Declared after the mixer it uses, so it is destroyed first.
    std::unique_ptr<engine::AudioDevice> device = open_audio_device(mixer);
    ASSERT_NE(dynamic_cast<SdlAudioDevice*>(device.get()), nullptr) << SDL_GetError();
    EXPECT_GT(mixer.output_rate(), 0);

    engine::AudioPlayer player(mixer);
    int finished = 0;
    engine::Connection c = player.finished.connect([&] { ++finished; });
    player.set_buffer(ten_milliseconds());
    player.play();
    // The device plays in real time: wait for the 10 ms sound, with a generous bound for a busy machine.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (finished == 0 && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        device->update(0.005);
    }
    EXPECT_EQ(finished, 1);
}

TEST(SdlAudio, FallsBackToTheNullDeviceWithOneLogLine) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no_such_driver",
                            SDL_HINT_OVERRIDE);  // over the environment
    engine::LogCapture log;
    engine::AudioMixer mixer;
    std::unique_ptr<engine::AudioDevice> device = open_audio_device(mixer);
    // Reset before the checks, because a failed ASSERT leaves the test at once and would carry the
    // bad driver name into later tests.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);

    EXPECT_NE(dynamic_cast<engine::NullAudioDevice*>(device.get()), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count("No audio device"), 1);

    engine::AudioPlayer player(mixer);
    int finished = 0;
    engine::Connection c = player.finished.connect([&] { ++finished; });
    player.set_buffer(ten_milliseconds());
    player.play();
    // No waiting is needed here: one update of 0.02 s covers the whole 0.01 s sound.
    device->update(0.02);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace platform
