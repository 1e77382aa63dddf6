/*
 * Turns SDL events into engine input events through one entry point, translate, which hands each
 * event to a helper by its type. Mouse and finger touches share the finger table: a press claims
 * an index, a motion looks it up, a release frees it. Two other pieces of state carry over between
 * events: the window size, which scales finger positions, and the last mouse position, which
 * places pinches. Events therefore have to arrive in SDL's order.
 */
#include "platform/sdl_input.h"

#include <cmath>

namespace platform {

namespace {

using engine::InputEvent;
using engine::Key;
using engine::Vec2;

// The mouse's left button, as one more toucher beside the fingers (SDL's own mouse touches are ignored).
constexpr std::pair<SDL_TouchID, SDL_FingerID> kMouse{SDL_MOUSE_TOUCHID, 0};

// Counts on the Key values following one another in the same order as SDL's codes: SDLK_c is two
// past SDLK_a, so it gives the Key two past A. A Key inserted inside one of these runs would shift
// those after it.
Key offset_key(Key first, SDL_Keycode code, SDL_Keycode first_code) {
    return static_cast<Key>(static_cast<int>(first) + (code - first_code));
}

bool is_whole(float value) { return std::trunc(value) == value; }

}  // namespace

// Only the two indirect types are ruled out, so a device whose type SDL can't tell counts as a
// touchscreen.
bool is_touchscreen(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE && type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

std::optional<Key> to_key(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return offset_key(Key::A, code, SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return offset_key(Key::NUM_0, code, SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return offset_key(Key::F1, code, SDLK_F1);
    switch (code) {
        case SDLK_LEFT:
            return Key::LEFT;
        case SDLK_RIGHT:
            return Key::RIGHT;
        case SDLK_UP:
            return Key::UP;
        case SDLK_DOWN:
            return Key::DOWN;
        case SDLK_ESCAPE:
            return Key::ESCAPE;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::ENTER;
        case SDLK_SPACE:
            return Key::SPACE;
        case SDLK_TAB:
            return Key::TAB;
        case SDLK_BACKSPACE:
            return Key::BACKSPACE;
        case SDLK_DELETE:
            return Key::DELETE;
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
        case SDLK_EQUALS:  // where + is its shifted sign
            return Key::PLUS;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return Key::MINUS;
        case SDLK_QUOTE:
            return Key::APOSTROPHE;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::CTRL;
        case SDLK_LALT:
        case SDLK_RALT:
            return Key::ALT;
        default:
            return std::nullopt;
    }
}

SdlInputTranslator::SdlInputTranslator(Vec2 window_size, ScreenTouchTest is_screen_touch)
    : window_size_(window_size), is_screen_touch_(std::move(is_screen_touch)) {}

std::optional<InputEvent> SdlInputTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return translate_mouse_button(event.button);
        case SDL_MOUSEMOTION:
            return translate_mouse_motion(event.motion);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return translate_finger(event.tfinger);
        case SDL_MOUSEWHEEL:
            return translate_wheel(event.wheel);
        case SDL_MULTIGESTURE:
            return translate_gesture(event.mgesture);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return translate_key(event.key);
        case SDL_WINDOWEVENT:
            // SIZE_CHANGED comes for resizes by the program as well as by the user. The size is
            // only stored here; without it, later finger positions would be scaled to the old
            // window.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                window_size_ = {static_cast<double>(event.window.data1),
                                static_cast<double>(event.window.data2)};
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

std::optional<InputEvent> SdlInputTranslator::translate_mouse_button(const SDL_MouseButtonEvent& button) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return std::nullopt;
    pointer_ = {static_cast<double>(button.x), static_cast<double>(button.y)};
    if (button.state == SDL_PRESSED) return engine::TouchPress{claim_finger(kMouse), pointer_};
    // A release with no claimed press, such as one whose press SDL never reported, yields nothing.
    const std::optional<int> finger = finger_of(kMouse);
    if (!finger) return std::nullopt;
    free_finger(*finger);
    return engine::TouchRelease{*finger, pointer_};
}

std::optional<InputEvent> SdlInputTranslator::translate_mouse_motion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
    // Kept up to date even with no button down, because translate_gesture places pinches here.
    pointer_ = {static_cast<double>(motion.x), static_cast<double>(motion.y)};
    const std::optional<int> finger = finger_of(kMouse);
    if (!finger) return std::nullopt;
    return engine::TouchDrag{*finger, pointer_};
}

std::optional<InputEvent> SdlInputTranslator::translate_finger(const SDL_TouchFingerEvent& touch) {
    if (touch.touchId == SDL_MOUSE_TOUCHID || !is_screen_touch_(touch.touchId)) return std::nullopt;
    const Toucher toucher{touch.touchId, touch.fingerId};
    // SDL gives finger positions as fractions of the window: x 0.25 in a window 800 wide becomes
    // 200.
    const Vec2 position{touch.x * window_size_.x, touch.y * window_size_.y};
    if (touch.type == SDL_FINGERDOWN) return engine::TouchPress{claim_finger(toucher), position};
    const std::optional<int> finger = finger_of(toucher);
    if (!finger) return std::nullopt;
    if (touch.type == SDL_FINGERMOTION) return engine::TouchDrag{*finger, position};
    // translate passes on only down, motion and up, so this is an up. The local copy of the index
    // outlives the freed slot and still names the finger in the release.
    free_finger(*finger);
    return engine::TouchRelease{*finger, position};
}

std::optional<InputEvent> SdlInputTranslator::translate_wheel(const SDL_MouseWheelEvent& wheel) const {
    if (wheel.which == SDL_TOUCH_MOUSEID || (wheel.preciseX == 0.0f && wheel.preciseY == 0.0f))
        return std::nullopt;
    const Vec2 position{static_cast<double>(wheel.mouseX), static_cast<double>(wheel.mouseY)};
    // With no sideways part, preciseY 2.0 is a WheelScroll of 2, while 0.5 goes on as a
    // PanGesture. Testing for whole values first means the cast to int loses no fraction.
    if (wheel.preciseX == 0.0f && is_whole(wheel.preciseY)) {
        return engine::WheelScroll{position, static_cast<int>(wheel.preciseY)};
    }
    return engine::PanGesture{position, {wheel.preciseX, wheel.preciseY}};
}

std::optional<InputEvent> SdlInputTranslator::translate_gesture(const SDL_MultiGestureEvent& gesture) const {
    if (is_screen_touch_(gesture.touchId) || gesture.dDist == 0.0f) return std::nullopt;
    // dDist is the change in finger spread, so 0.05 gives a factor of 1.05 and -0.05 gives 0.95.
    // Gestures with no change were dropped above.
    return engine::PinchGesture{pointer_, 1.0 + gesture.dDist};
}

std::optional<InputEvent> SdlInputTranslator::translate_key(const SDL_KeyboardEvent& key) {
    const std::optional<Key> game_key = to_key(key.keysym.sym);
    if (!game_key) return std::nullopt;
    if (key.state == SDL_RELEASED) return engine::KeyInput{*game_key, engine::KeyState::RELEASED};
    return engine::KeyInput{*game_key, key.repeat ? engine::KeyState::ECHO : engine::KeyState::PRESSED};
}

// An empty slot equals no toucher, so freed indices are passed over.
std::optional<int> SdlInputTranslator::finger_of(Toucher toucher) const {
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (fingers_[i] == toucher) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Takes the lowest empty slot, growing the table only when there is none. With 0, 1 and 2 down and
// 1 lifted, the next press gets 1. A toucher already in the table keeps its index, so it never
// fills two slots.
int SdlInputTranslator::claim_finger(Toucher toucher) {
    if (const std::optional<int> held = finger_of(toucher)) return *held;  // its release was lost
    for (std::size_t i = 0; i < fingers_.size(); ++i) {
        if (!fingers_[i]) {
            fingers_[i] = toucher;
            return static_cast<int>(i);
        }
    }
    fingers_.emplace_back(toucher);
    return static_cast<int>(fingers_.size() - 1);
}

// The slot is emptied, not erased: erasing would renumber the fingers still down. The index must
// come from finger_of or claim_finger, as it isn't checked.
void SdlInputTranslator::free_finger(int finger) { fingers_[static_cast<std::size_t>(finger)].reset(); }

}  // namespace platform
