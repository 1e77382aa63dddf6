#pragma once

#include <memory>

#include "engine/audio_buffer.h"

namespace zoo {

// The zoo's ambience: looping clips of crowds and of vegetation, and a quiet bed under both.
inline constexpr int kCrowdClipCount = 5;
inline constexpr int kVegetationClipCount = 4;

// Clip 0 is a few voices far off; each clip after it a bigger and closer crowd.
std::shared_ptr<const engine::SoundBuffer> render_crowd_clip(int clip);
// Clip 0 is a light breeze, 1 leaves and birds by the water, 2 leaves and birds, 3 a breeze with a
// few sparrows among the visitors.
std::shared_ptr<const engine::SoundBuffer> render_vegetation_clip(int clip);
// Distant wind and birds.
std::shared_ptr<const engine::SoundBuffer> render_general_ambience();

}  // namespace zoo
