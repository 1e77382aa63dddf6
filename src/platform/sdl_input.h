#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/input_events.h"
#include "engine/vec2.h"

namespace platform {

// Whether a touch device's fingers lie on the window (a touchscreen) rather than on a trackpad.
using ScreenTouchTest = std::function<bool(SDL_TouchID device)>;
bool is_touchscreen(SDL_TouchID device);

// The game's key for an SDL key code (as the keyboard layout names it), if the game reads that key.
std::optional<engine::Key> to_key(SDL_Keycode code);

// Turns SDL events into the game's input events, at most one per SDL event, in window coordinates.
// - The mouse's left button and its drags are a touch of the lowest free finger index (0 when no
//   finger touches). SDL's mouse events made up from touches are ignored: the touch itself counts.
// - Touchscreen fingers get small indices in order of arrival; a lifted finger's index is reused.
//   SDL's touches made up from the mouse are ignored, and so are trackpad fingers.
// - Pinch: the map works out a touchscreen pinch from the two fingers' drags, so SDL's gesture
//   events count only from trackpads, centred on the mouse pointer.
// - Wheel: whole notches with no sideways part are a wheel; fractional or sideways scrolling is a
//   trackpad's two-finger scroll and becomes a pan gesture.
// - Keys by key code, so the layout decides which key is which; a held key's repeats are echoes.
class SdlInputTranslator {
  public:
    explicit SdlInputTranslator(engine::Vec2 window_size, ScreenTouchTest is_screen_touch = is_touchscreen);

    std::optional<engine::InputEvent> translate(const SDL_Event& event);

  private:
    using Toucher = std::pair<SDL_TouchID, SDL_FingerID>;

    std::optional<engine::InputEvent> translate_mouse_button(const SDL_MouseButtonEvent& button);
    std::optional<engine::InputEvent> translate_mouse_motion(const SDL_MouseMotionEvent& motion);
    std::optional<engine::InputEvent> translate_finger(const SDL_TouchFingerEvent& finger);
    std::optional<engine::InputEvent> translate_wheel(const SDL_MouseWheelEvent& wheel) const;
    std::optional<engine::InputEvent> translate_gesture(const SDL_MultiGestureEvent& gesture) const;
    static std::optional<engine::InputEvent> translate_key(const SDL_KeyboardEvent& key);

    std::optional<int> finger_of(Toucher toucher) const;
    int claim_finger(Toucher toucher);
    void free_finger(int finger);

    engine::Vec2 window_size_;
    ScreenTouchTest is_screen_touch_;
    engine::Vec2 pointer_;
    std::vector<std::optional<Toucher>> fingers_;  // index: finger index
};

}  // namespace platform
