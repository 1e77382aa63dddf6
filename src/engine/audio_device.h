#pragma once

#include <vector>

#include "engine/audio_mixer.h"

namespace engine {

// Where the mixer's sound goes.
class AudioDevice {
  public:
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    virtual ~AudioDevice() = default;

    // Main thread, every frame, with the real time since the last call: delivers players' "finished".
    virtual void update(double real_seconds) = 0;
};

// Stands in when no sound device can be opened: plays nothing, but playback advances with real
// time, so sounds still finish and the music goes on.
class NullAudioDevice final : public AudioDevice {
  public:
    explicit NullAudioDevice(AudioMixer& mixer);
    void update(double real_seconds) override;

  private:
    AudioMixer& mixer_;
    double frames_due_ = 0.0;  // the fraction of a frame carried to the next update
    std::vector<float> scratch_;
};

}  // namespace engine
