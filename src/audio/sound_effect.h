#pragma once

#include <memory>

#include "engine/audio_buffer.h"
#include "engine/enum_traits.h"

namespace zoo {

// The one-shot sounds of the interface, of construction and of the shops.
enum class SoundEffect {
    UI_CLICKED,
    UI_CLOSED,
    UI_SWAP,
    UI_HIGHLIGHT,
    UI_NOTIFICATION,
    VEGETATION_PLACED,
    TREE_PLACED,
    PATH_ATTACK,
    PATH_RELEASE,
    FENCE_PLACED,
    TERRAIN_PLACE,
    FIXTURE_PLACE,
    QUEST_BELL_RING,
    VOICE_SNIPPET,
    ADVANCEMENT_CHIME,
    CASH_REGISTER,
};

// Synthesises the sound; the same every time.
std::shared_ptr<const engine::SoundBuffer> render_sound_effect(SoundEffect effect);

}  // namespace zoo

template <>
struct engine::EnumCount<zoo::SoundEffect> {
    static constexpr int value = 16;
};
