/*
 * Plays the mixer's output through SDL: the audio thread calls fill(), which has the mixer write
 * straight into SDL's buffer, while update() runs the mixer's own update from the caller's side.
 * open() starts the audio subsystem, opens the device, and begins playback last. If opening fails,
 * open_audio_device() falls back to a null device on the same mixer.
 */
#include "platform/sdl_audio.h"

#include <string>

#include "engine/log.h"

namespace platform {

namespace {

constexpr Uint16 kCallbackFrames = 1024;
constexpr int kStereo = 2;

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(engine::AudioMixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    SDL_AudioSpec wanted{};
    wanted.freq = engine::AudioMixer::kDefaultOutputRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kStereo;
    wanted.samples = kCallbackFrames;
    wanted.callback = &SdlAudioDevice::fill;
    // The callback gets a bare pointer, so the mixer must outlive the device.
    wanted.userdata = &mixer;
    SDL_AudioSpec obtained{};
    // SDL converts format and channels for us; only the rate may differ, and the mixer follows it.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused, so no callback runs before the mixer knows the rate.
    mixer.set_output_rate(obtained.freq);
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(mixer, device));
}

SdlAudioDevice::SdlAudioDevice(engine::AudioMixer& mixer, SDL_AudioDeviceID device)
    : mixer_(mixer), device_(device) {}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::update(double) { mixer_.update(); }

void SdlAudioDevice::fill(void* mixer, Uint8* stream, int bytes) {
    // A frame is two floats, 8 bytes: 8192 bytes make 1024 frames.
    const int frames = bytes / static_cast<int>(kStereo * sizeof(float));
    static_cast<engine::AudioMixer*>(mixer)->mix(reinterpret_cast<float*>(stream), frames);
}

std::unique_ptr<engine::AudioDevice> open_audio_device(engine::AudioMixer& mixer) {
    if (auto device = SdlAudioDevice::open(mixer)) return device;
    engine::log_line("No audio device (" + std::string(SDL_GetError()) + "); the game plays silently");
    return std::make_unique<engine::NullAudioDevice>(mixer);
}

}  // namespace platform
