/*
 * Setters keep their value here for the getters and copy it into the player's voice under the
 * mixer's lock, so the audio thread sees each change whole. play() and stop() each advance a
 * generation number, and play() stores it in the voice. The end of a sound comes back to
 * on_finished() with the number it was started with, and one that is no longer current is ignored.
 */
#include "engine/audio_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio_level.h"
#include "engine/log.h"

namespace engine {

AudioPlayer::AudioPlayer(AudioMixer& mixer, std::string_view bus)
    : mixer_(mixer), id_(mixer.register_player(*this)) {
    // set_bus() reaches the voice by id_, so registration has to come first.
    set_bus(bus);
}

AudioPlayer::~AudioPlayer() { mixer_.unregister_player(id_); }

void AudioPlayer::set_buffer(std::shared_ptr<const SoundBuffer> buffer) {
    buffer_ = std::move(buffer);
    if (!buffer_) {
        stop();
        return;
    }
    if (!playing_) return;
    mixer_.change_voice(id_, [&](AudioMixer::Voice& voice) {
        if (!voice.playing) return;  // ended; its "finished" is on the way
        // A switch during an earlier fade replaces the buffer still fading out, so a voice holds
        // two buffers at most.
        voice.fading = std::move(voice.current);
        voice.current = {buffer_, 0.0};
        // At 48000 frames per second this is 2400 frames. change_voice() already holds the mutex
        // that guards output_rate_.
        voice.fade_frames =
            std::max(1, static_cast<int>(std::lround(kSwitchCrossfadeSeconds * mixer_.output_rate_)));
        voice.fade_frames_left = voice.fade_frames;
    });
}

void AudioPlayer::set_bus(std::string_view bus) {
    bus_ = bus;
    mixer_.change_voice(id_, [&](AudioMixer::Voice& voice) { voice.bus = bus_; });
}

void AudioPlayer::set_volume_db(double db) {
    volume_db_ = db;
    const auto gain = static_cast<float>(db_to_linear(db));
    mixer_.change_voice(id_, [&](AudioMixer::Voice& voice) { voice.gain = gain; });
}

void AudioPlayer::set_pitch(double pitch) {
    pitch_ = std::max(pitch, kMinPitch);
    mixer_.change_voice(id_, [&](AudioMixer::Voice& voice) { voice.pitch = pitch_; });
}

void AudioPlayer::set_loop(bool loop) {
    loop_ = loop;
    mixer_.change_voice(id_, [&](AudioMixer::Voice& voice) { voice.loop = loop_; });
}

void AudioPlayer::play(double from_seconds) {
    if (!buffer_) return;
    if (!mixer_.has_bus(bus_)) log_line("Audio bus not found: " + bus_ + "; playing on Master");
    playing_ = true;
    ++generation_;
    // Counted in the buffer's own frames: 1.5 s into a 44100 Hz buffer is frame 66150.
    const double start_frame = std::max(0.0, from_seconds) * buffer_->sample_rate();
    mixer_.change_voice(id_, [&](AudioMixer::Voice& voice) {
        voice.current = {buffer_, start_frame};
        voice.fading = {};
        voice.fade_frames_left = 0;
        voice.generation = generation_;
        voice.playing = true;
    });
}

void AudioPlayer::stop() {
    playing_ = false;
    ++generation_;
    mixer_.change_voice(id_, [&](AudioMixer::Voice& voice) {
        voice.playing = false;
        voice.fade_frames_left = 0;
    });
}

double AudioPlayer::position() const {
    return mixer_.read_voice(id_, [](const AudioMixer::Voice& voice) {
        return voice.playing ? voice.current.frame / voice.current.buffer->sample_rate() : 0.0;
    });
}

void AudioPlayer::on_finished(std::uint64_t generation) {
    if (generation != generation_) return;  // stopped or played again since
    playing_ = false;
    finished.emit();
}

}  // namespace engine
