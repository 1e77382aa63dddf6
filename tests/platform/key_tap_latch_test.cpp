#include "platform/key_tap_latch.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace platform {
namespace {

using Key = std::pair<Uint32, SDL_Scancode>;  // event type and scancode

SDL_Event event_of(Key key) {
    SDL_Event event{};
    event.type = key.first;
    event.key.keysym.scancode = key.second;
    return event;
}

// One frame's batch as the window offers it: the events held back before, then the new ones; the keys
// that reach ImGui in this frame.
std::vector<Key> frame(KeyTapLatch& latch, const std::vector<Key>& batch) {
    std::vector<Key> keys;
    const auto offer = [&](const SDL_Event& event) {
        if (latch.passes_now(event)) keys.emplace_back(event.type, event.key.keysym.scancode);
    };
    for (const SDL_Event& held : latch.take_held()) offer(held);
    for (const Key key : batch) offer(event_of(key));
    return keys;
}

// Two backspaces tapped within one frame while shift is let go: each change of the backspace key reaches
// ImGui in a frame of its own, in order; other keys and events are not held, nor is a repeat.
TEST(KeyTapLatch, EachKeyChangesAtMostOnceAFrame) {
    const Key shift_up{SDL_KEYUP, SDL_SCANCODE_LSHIFT};
    const Key down{SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE};
    const Key up{SDL_KEYUP, SDL_SCANCODE_BACKSPACE};
    const Key text{SDL_TEXTINPUT, SDL_SCANCODE_UNKNOWN};
    KeyTapLatch latch;
    EXPECT_EQ(frame(latch, {down, up, shift_up, down, up, text}), (std::vector{down, shift_up, text}));
    EXPECT_EQ(frame(latch, {}), std::vector{up});
    EXPECT_EQ(frame(latch, {}), std::vector{down});
    EXPECT_EQ(frame(latch, {}), std::vector{up});
    EXPECT_TRUE(frame(latch, {}).empty());

    SDL_Event repeat = event_of(down);
    repeat.key.repeat = 1;
    EXPECT_TRUE(latch.passes_now(event_of(down)));
    EXPECT_TRUE(latch.passes_now(repeat)) << "a held key's repeat";
}

}  // namespace
}  // namespace platform
