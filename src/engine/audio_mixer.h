#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_buffer.h"

namespace engine {

class AudioPlayer;

// Mixes every playing AudioPlayer through its bus into one stereo stream. Buses form a tree under
// "Master": a bus's gain is its own level times its parents', and a muted or silent bus silences
// everything below it.
//
// Threads: mix() runs on the audio thread; everything else on the main thread. One mutex guards
// what both threads touch. Players' "finished" is queued by mix() and delivered by update(), so
// handlers always run on the main thread. The mixer must outlive its players.
class AudioMixer {
  public:
    static constexpr int kDefaultOutputRate = 48000;
    static constexpr std::string_view kMaster = "Master";

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The output's frames per second, as the device gives it.
    void set_output_rate(int frames_per_second);
    int output_rate() const;

    // A new bus at 0 dB, unmuted. Buses are added parents first, so the tree has no cycles; an unknown
    // parent is logged and "Master" takes its place. Adding a bus that exists is logged and ignored.
    void add_bus(std::string_view name, std::string_view parent = kMaster);
    bool has_bus(std::string_view name) const;
    // Setting an unknown bus is logged and does nothing; its getters give 0 dB, unmuted. A player on an
    // unknown bus plays through "Master".
    void set_bus_volume_db(std::string_view name, double db);
    double bus_volume_db(std::string_view name) const;
    void set_bus_mute(std::string_view name, bool mute);
    bool is_bus_mute(std::string_view name) const;
    // The linear gain that a player on this bus gets: the bus's with its parents'.
    double bus_gain(std::string_view name) const;

    // Audio thread: writes `frames` stereo frames (left, right interleaved) of everything playing.
    void mix(float* stereo_out, int frames);
    // Main thread, every frame: delivers "finished" of the players whose sound ended.
    void update();

  private:
    friend class AudioPlayer;

    struct Bus {
        std::string parent;
        double volume_db = 0.0;
        bool mute = false;
    };

    struct Playback {
        std::shared_ptr<const SoundBuffer> buffer;
        double frame = 0.0;
    };

    // What the audio thread plays for one player.
    struct Voice {
        std::string bus{kMaster};
        float gain = 1.0f;
        double pitch = 1.0;
        bool loop = false;
        bool playing = false;
        std::uint64_t generation = 0;  // which play() of the player this is
        Playback current;
        Playback fading;  // the buffer that a switch fades out
        int fade_frames_left = 0;
        int fade_frames = 0;
    };

    struct Ended {
        std::uint64_t player;
        std::uint64_t generation;
    };

    // For AudioPlayer.
    std::uint64_t register_player(AudioPlayer& player);
    void unregister_player(std::uint64_t id);
    template <typename Change>
    void change_voice(std::uint64_t id, Change&& change) {
        std::lock_guard lock(mutex_);
        change(voices_.at(id));
    }
    template <typename Read>
    auto read_voice(std::uint64_t id, Read&& read) const {
        std::lock_guard lock(mutex_);
        return read(voices_.at(id));
    }

    const Bus* find_bus(std::string_view name) const;
    double chain_gain(std::string_view name) const;
    void mix_voice(std::uint64_t id, Voice& voice, float* stereo_out, int frames);
    bool add_frame(Playback& playback, double pitch, bool loop, float scale, float& left, float& right) const;

    mutable std::mutex mutex_;
    // Guarded by mutex_:
    int output_rate_ = kDefaultOutputRate;
    std::map<std::string, Bus, std::less<>> buses_;
    std::map<std::uint64_t, Voice> voices_;
    std::vector<Ended> ended_;

    // Main thread only:
    std::map<std::uint64_t, AudioPlayer*> players_;
    std::uint64_t next_player_id_ = 1;
};

}  // namespace engine
