/*
 * Splits a batch of events so that a scancode's first press or release passes and its later ones
 * wait for the next batch.
 */
#include "platform/key_tap_latch.h"

#include <utility>

namespace platform {

bool KeyTapLatch::passes_now(const SDL_Event& event) {
    const bool is_key = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
    if (!is_key || event.key.repeat) return true;  // a repeat changes no state
    // Of down, up, down in one batch, only the first down passes.
    if (changed_.insert(event.key.keysym.scancode).second) return true;
    held_.push_back(event);
    return false;
}

std::vector<SDL_Event> KeyTapLatch::take_held() {
    changed_.clear();
    return std::exchange(held_, {});
}

}  // namespace platform
