/*
 * Plays one sound at a time on a bus and fades that bus. `fading_out_` tells a stop the channel
 * asked for from a sound that ran out by itself, so that only the latter emits `ended`.
 */
#include "audio/music_channel.h"

#include <utility>

#include "engine/audio_level.h"

namespace zoo {

MusicChannel::MusicChannel(engine::AudioMixer& mixer, engine::GameClock& clock, std::string_view bus,
                           bool loop)
    : player_(mixer, bus), fader_(mixer, clock, bus) {
    player_.set_loop(loop);
    player_finished_ = player_.finished.connect([this] {
        if (!fading_out_) ended.emit();
    });
}

void MusicChannel::play(SoundPtr sound) {
    fader_.cancel();
    fading_out_ = false;
    fader_.set_level(0.0);
    player_.set_buffer(std::move(sound));
    player_.play();
}

void MusicChannel::fade_out(double seconds, std::function<void()> then) {
    fading_out_ = true;
    fader_.fade_to(engine::kSilentDb, seconds);
    fader_.after(seconds, [this, then = std::move(then)] {
        // The flag falls only after the stop, so a finished signal sent during it does not emit
        // `ended`. `then` comes last and may start the next sound with play.
        player_.stop();
        fading_out_ = false;
        if (then) then();
    });
}

void MusicChannel::duck(double hold_seconds, double fade_seconds) {
    fader_.fade_to(engine::kSilentDb, fade_seconds);
    fader_.after(hold_seconds, [this, fade_seconds] { fader_.fade_to(0.0, fade_seconds); });
}

}  // namespace zoo
