#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio_buffer.h"
#include "engine/audio_mixer.h"
#include "engine/signal.h"

namespace engine {

// Plays one buffer at a time on a bus. Owned by its user: destroying it stops the sound, and no
// "finished" arrives afterwards. Main thread only.
class AudioPlayer {
  public:
    // How long the old buffer fades out while the new one fades in when a playing player switches.
    static constexpr double kSwitchCrossfadeSeconds = 0.05;
    static constexpr double kMinPitch = 0.01;

    explicit AudioPlayer(AudioMixer& mixer, std::string_view bus = AudioMixer::kMaster);
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;
    ~AudioPlayer();

    // While playing, the new buffer takes over from its start with a short crossfade, and the player
    // goes on playing; otherwise it is what the next play() plays. An empty buffer stops the player.
    void set_buffer(std::shared_ptr<const SoundBuffer> buffer);
    const std::shared_ptr<const SoundBuffer>& buffer() const { return buffer_; }

    void set_bus(std::string_view bus);
    const std::string& bus() const { return bus_; }
    void set_volume_db(double db);
    double volume_db() const { return volume_db_; }
    // Speed and pitch together; 1 is the buffer as recorded.
    void set_pitch(double pitch);
    double pitch() const { return pitch_; }
    // A looping player never finishes.
    void set_loop(bool loop);
    bool loop() const { return loop_; }

    // Plays the buffer from `from_seconds`, from any state; does nothing without a buffer.
    void play(double from_seconds = 0.0);
    // Stops at once; the "finished" of a sound that ended just before is dropped.
    void stop();
    // From play() until stop() or the delivery of "finished".
    bool is_playing() const { return playing_; }
    // Seconds into the buffer; 0 when not playing.
    double position() const;

    // The sound played to its end (delivered by the mixer's update(), on the main thread).
    Signal<> finished;

  private:
    friend class AudioMixer;
    void on_finished(std::uint64_t generation);

    AudioMixer& mixer_;
    std::uint64_t id_;
    std::shared_ptr<const SoundBuffer> buffer_;
    std::string bus_;
    double volume_db_ = 0.0;
    double pitch_ = 1.0;
    bool loop_ = false;
    bool playing_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace engine
