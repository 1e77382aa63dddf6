#pragma once

#include <memory>
#include <vector>

#include "audio/instruments.h"
#include "audio/music_style.h"
#include "engine/audio_buffer.h"

namespace zoo {

enum class Instrument { MALLET, BELL, PAD, BASS, FLUTE, KICK, TOM, SHAKER };

struct ScoredNote {
    Instrument instrument;
    Note note;
};

// A piece written out as notes.
struct Score {
    std::vector<ScoredNote> notes;
    double seconds = 0.0;  // to the end of the last bar
    bool loops = false;
};

// Writes the piece of a style in bars of four beats: two opening bars, the tune, a second tune, the
// tune again and two closing bars; a piece that loops plays the two tunes twice and nothing else.
Score compose_score(const MusicStyle& style);

// Plays a score into a sound. A piece that loops is cut to its bars, its last notes ringing on into
// its start; any other piece rings out and fades at its end.
std::shared_ptr<const engine::SoundBuffer> render_score(const Score& score);

}  // namespace zoo
