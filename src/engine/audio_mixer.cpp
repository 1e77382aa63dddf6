/*
 * Mixes the playing voices into stereo frames and reports back when they end. mix() scales each
 * voice by its own gain and by the volumes of its bus and that bus's parents, and queues the
 * voices that ran out; update() later takes that queue and calls the players' on_finished(). The
 * mutex guards buses, voices, the queue and the output rate. players_ is used without it, so
 * registering, unregistering and update() belong on one thread.
 */
#include "engine/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio_level.h"
#include "engine/audio_player.h"
#include "engine/log.h"

namespace engine {

namespace {

void log_unknown_bus(std::string_view name) { log_line("Audio bus not found: " + std::string(name)); }

float interpolated(const SoundBuffer& buffer, std::size_t index, std::size_t next, float t, int side) {
    const float a = buffer.sample(index, side);
    return a + t * (buffer.sample(next, side) - a);
}

}  // namespace

AudioMixer::AudioMixer() { buses_.emplace(kMaster, Bus{}); }

void AudioMixer::set_output_rate(int frames_per_second) {
    std::lock_guard lock(mutex_);
    // At least 1, since add_frame() divides by it.
    output_rate_ = std::max(frames_per_second, 1);
}

int AudioMixer::output_rate() const {
    std::lock_guard lock(mutex_);
    return output_rate_;
}

void AudioMixer::add_bus(std::string_view name, std::string_view parent) {
    std::lock_guard lock(mutex_);
    if (find_bus(name)) {
        log_line("Audio bus added twice: " + std::string(name));
        return;
    }
    // The parent must exist first, so a chain of parents cannot form a loop and chain_gain() comes
    // to an end. With an unknown parent the bus hangs under kMaster.
    if (!find_bus(parent)) {
        log_unknown_bus(parent);
        parent = kMaster;
    }
    buses_.emplace(name, Bus{.parent = std::string(parent)});
}

bool AudioMixer::has_bus(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return find_bus(name) != nullptr;
}

void AudioMixer::set_bus_volume_db(std::string_view name, double db) {
    std::lock_guard lock(mutex_);
    if (auto it = buses_.find(name); it != buses_.end()) {
        it->second.volume_db = db;
    } else {
        log_unknown_bus(name);
    }
}

double AudioMixer::bus_volume_db(std::string_view name) const {
    std::lock_guard lock(mutex_);
    const Bus* bus = find_bus(name);
    if (!bus) log_unknown_bus(name);
    return bus ? bus->volume_db : 0.0;
}

void AudioMixer::set_bus_mute(std::string_view name, bool mute) {
    std::lock_guard lock(mutex_);
    if (auto it = buses_.find(name); it != buses_.end()) {
        it->second.mute = mute;
    } else {
        log_unknown_bus(name);
    }
}

bool AudioMixer::is_bus_mute(std::string_view name) const {
    std::lock_guard lock(mutex_);
    const Bus* bus = find_bus(name);
    if (!bus) log_unknown_bus(name);
    return bus && bus->mute;
}

double AudioMixer::bus_gain(std::string_view name) const {
    std::lock_guard lock(mutex_);
    if (!find_bus(name)) log_unknown_bus(name);
    return chain_gain(name);
}

void AudioMixer::mix(float* stereo_out, int frames) {
    if (frames <= 0) return;
    std::fill_n(stereo_out, 2 * frames, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& [id, voice] : voices_) {
        if (voice.playing) mix_voice(id, voice, stereo_out, frames);
    }
    // Voices can add up beyond full level: 0.7 and 0.6 make 1.3, which is cut to 1.0.
    std::for_each(stereo_out, stereo_out + 2 * frames, [](float& s) { s = std::clamp(s, -1.0f, 1.0f); });
}

void AudioMixer::update() {
    std::vector<Ended> ended;
    std::vector<std::shared_ptr<const SoundBuffer>> faded;  // released here, not on the audio thread
    {
        std::lock_guard lock(mutex_);
        ended.swap(ended_);
        for (auto& [id, voice] : voices_) {
            // mix_voice() only counts the fade down to 0 and leaves the buffer for this loop to
            // collect.
            if (voice.fade_frames_left == 0 && voice.fading.buffer)
                faded.push_back(std::move(voice.fading.buffer));
        }
    }
    // The lock is released by now, so a handler may call mixer methods that take it.
    for (const Ended& end : ended) {
        // Looked up each time: a handler may destroy any player, its own included.
        if (auto it = players_.find(end.player); it != players_.end())
            it->second->on_finished(end.generation);
    }
}

std::uint64_t AudioMixer::register_player(AudioPlayer& player) {
    const std::uint64_t id = next_player_id_++;
    players_.emplace(id, &player);
    std::lock_guard lock(mutex_);
    voices_.emplace(id, Voice{});
    return id;
}

void AudioMixer::unregister_player(std::uint64_t id) {
    players_.erase(id);
    Voice voice;  // its buffers are released after the lock
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(id); it != voices_.end()) {
        voice = std::move(it->second);
        voices_.erase(it);
    }
}

// The caller must hold mutex_, here and in the three methods below.
const AudioMixer::Bus* AudioMixer::find_bus(std::string_view name) const {
    auto it = buses_.find(name);
    return it == buses_.end() ? nullptr : &it->second;
}

// Multiplies the levels from the bus up to the root: -20 dB under a parent at -20 dB gives 0.1 *
// 0.1 = 0.01. One muted bus on the way silences the result.
double AudioMixer::chain_gain(std::string_view name) const {
    const Bus* bus = find_bus(name);
    if (!bus) bus = find_bus(kMaster);
    double gain = 1.0;
    for (; bus; bus = bus->parent.empty() ? nullptr : find_bus(bus->parent)) {
        if (bus->mute) return 0.0;
        gain *= db_to_linear(bus->volume_db);
    }
    return gain;
}

void AudioMixer::mix_voice(std::uint64_t id, Voice& voice, float* stereo_out, int frames) {
    const auto gain = static_cast<float>(voice.gain * chain_gain(voice.bus));
    for (int i = 0; i < frames; ++i) {
        float left = 0.0f;
        float right = 0.0f;
        float current_weight = 1.0f;
        if (voice.fade_frames_left > 0) {
            // With fade_frames 4 the old sound is weighted 1, 0.75, 0.5, 0.25 and the new one 0,
            // 0.25, 0.5, 0.75; from the fifth frame the new one plays alone.
            const float fading_weight = static_cast<float>(voice.fade_frames_left) / voice.fade_frames;
            const bool fading_on =
                add_frame(voice.fading, voice.pitch, voice.loop, fading_weight, left, right);
            voice.fade_frames_left = fading_on ? voice.fade_frames_left - 1 : 0;
            current_weight = 1.0f - fading_weight;
        }
        const bool playing_on =
            add_frame(voice.current, voice.pitch, voice.loop, current_weight, left, right);
        stereo_out[2 * i] += gain * left;
        stereo_out[2 * i + 1] += gain * right;
        // The voice's last frame has been added by now. Ending the fade as well lets update()
        // release its buffer; the rest of the block gets nothing from this voice.
        if (!playing_on) {
            voice.playing = false;
            voice.fade_frames_left = 0;
            ended_.push_back({id, voice.generation});
            return;
        }
    }
}

// Adds the playback's next frame, scaled, and moves on; false once a playback without loop has ended.
bool AudioMixer::add_frame(Playback& playback, double pitch, bool loop, float scale, float& left,
                           float& right) const {
    const SoundBuffer& buffer = *playback.buffer;
    const std::size_t frames = buffer.frames();
    const auto length = static_cast<double>(frames);
    if (frames == 0) return false;
    if (playback.frame >= length) {
        if (!loop) return false;
        // Keeps the overshoot: with 100 frames, position 100.5 goes on at 0.5, so a loop does not
        // drift.
        playback.frame = std::fmod(playback.frame, length);
    }
    const auto index = static_cast<std::size_t>(playback.frame);
    // The last frame blends into the first in a loop and into itself otherwise, which keeps `next`
    // inside the buffer.
    const std::size_t next = index + 1 < frames ? index + 1 : (loop ? 0 : index);
    const auto t = static_cast<float>(playback.frame - static_cast<double>(index));
    left += scale * interpolated(buffer, index, next, t, 0);
    right += scale * interpolated(buffer, index, next, t, 1);
    // A 24000 Hz sound at pitch 1 on a 48000 Hz output moves 0.5 frame per output frame, so every
    // second value lies halfway between two samples.
    playback.frame += pitch * buffer.sample_rate() / output_rate_;
    return loop || playback.frame < length;
}

}  // namespace engine
