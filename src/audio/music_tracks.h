#pragma once

#include <cstddef>
#include <span>

#include "audio/music_style.h"

namespace zoo {

inline constexpr std::size_t kWorldTrackCount = 3;

// The world music, one style per track.
std::span<const MusicStyle, kWorldTrackCount> world_track_styles();
// The expedition's music: livelier, in a minor mode, made to loop.
const MusicStyle& expedition_track_style();

}  // namespace zoo
