#pragma once

#include <SDL.h>

#include <memory>

#include "engine/audio_device.h"
#include "engine/audio_mixer.h"

namespace platform {

// The system's sound output: SDL's audio thread asks the mixer for float stereo frames.
class SdlAudioDevice final : public engine::AudioDevice {
  public:
    // Opens the default output and starts playing; null when SDL cannot open one (SDL_GetError says why).
    static std::unique_ptr<SdlAudioDevice> open(engine::AudioMixer& mixer);
    ~SdlAudioDevice() override;

    void update(double real_seconds) override;

  private:
    SdlAudioDevice(engine::AudioMixer& mixer, SDL_AudioDeviceID device);
    static void fill(void* mixer, Uint8* stream, int bytes);

    engine::AudioMixer& mixer_;
    SDL_AudioDeviceID device_;
};

// The SDL device, or, with one log line, the silent null device when no sound output can be opened.
std::unique_ptr<engine::AudioDevice> open_audio_device(engine::AudioMixer& mixer);

}  // namespace platform
