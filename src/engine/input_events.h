#pragma once

#include <string>
#include <variant>

#include "engine/vec2.h"

namespace engine {

// The keys the game reads. Letters, digits and F-keys are contiguous, so a platform can map ranges.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    NUM_0, NUM_1, NUM_2, NUM_3, NUM_4, NUM_5, NUM_6, NUM_7, NUM_8, NUM_9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    LEFT, RIGHT, UP, DOWN,
    ESCAPE, ENTER, SPACE, TAB, BACKSPACE, DELETE,
    PLUS, MINUS, APOSTROPHE,
    SHIFT, CTRL, ALT
};
// clang-format on

enum class KeyState { PRESSED, ECHO, RELEASED };

// Positions are in window coordinates (the space of mouse events), origin at the top left.
// A finger index is small and stable while the finger is down: 0 for the first finger (and the
// mouse's left button), 1 for the second, and so on; a lifted finger's index is reused.

struct TouchPress {
    int finger = 0;
    Vec2 position;
};

struct TouchDrag {
    int finger = 0;
    Vec2 position;
};

struct TouchRelease {
    int finger = 0;
    Vec2 position;
};

// One event per wheel movement; steps > 0 is the wheel turned away from the user.
struct WheelScroll {
    Vec2 position;
    int steps = 0;
};

// A trackpad pinch: factor > 1 spreads the fingers (zoom in).
struct PinchGesture {
    Vec2 centre;
    double factor = 1.0;
};

// A trackpad two-finger scroll; delta.y > 0 is a scroll away from the user, as with the wheel.
struct PanGesture {
    Vec2 position;
    Vec2 delta;
};

struct KeyInput {
    Key key = Key::A;
    KeyState state = KeyState::PRESSED;
};

// A named action, raised by a key bound to it; it shares the state of that key event.
struct ActionInput {
    std::string action;
    KeyState state = KeyState::PRESSED;
};

using InputEvent = std::variant<TouchPress, TouchDrag, TouchRelease, WheelScroll, PinchGesture, PanGesture,
                                KeyInput, ActionInput>;

}  // namespace engine
