/*
 * Builds SDL events by hand, passes them through one SdlInputTranslator and compares the engine
 * events that come out. Both sides are turned into text by the same Describe visitor, so a
 * mismatch prints readably and the variant needs no comparison of its own. The translator keeps
 * state between events, such as held fingers, the pointer's place and the window size, so the
 * order within each list is part of the test. The last test checks the key table by itself.
 */
#include "platform/sdl_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

using engine::InputEvent;
using engine::Key;
using engine::KeyState;

// The two ids only need to differ; the fixture's translator is told that kTrackpad is not a
// screen.
constexpr SDL_TouchID kScreen = 7;
constexpr SDL_TouchID kTrackpad = 8;

// `which` names the mouse: SDL_TOUCH_MOUSEID there marks an event SDL made up from a touch.
// Positions are in pixels, unlike those of fingers.
SDL_Event mouse_button(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouse_motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, so x = 0.5 in a window 800 wide
// means 400.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = kScreen) {
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event wheel(float x, float y, int mouse_x = 5, int mouse_y = 6) {
    SDL_Event e{};
    e.wheel.type = SDL_MOUSEWHEEL;
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    // The whole-number fields drop the fraction, as in 0.25 to 0, so only the precise fields still
    // show a small scroll.
    e.wheel.x = static_cast<Sint32>(x);
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.mouseX = mouse_x;
    e.wheel.mouseY = mouse_y;
    return e;
}

SDL_Event gesture(SDL_TouchID device, float distance_change) {
    SDL_Event e{};
    e.mgesture.type = SDL_MULTIGESTURE;
    e.mgesture.touchId = device;
    // The change in distance between the fingers since the last event, negative when they close.
    e.mgesture.dDist = distance_change;
    e.mgesture.numFingers = 2;
    return e;
}

SDL_Event key(SDL_Keycode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = code;
    return e;
}

SDL_Event resized(int w, int h) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    // SDL sends this for every change of size, whether the user or the program made it.
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

// std::to_string writes six decimals, so positions that differ by less than that compare as equal.
std::string at(engine::Vec2 p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

// std::visit needs an overload for each type in InputEvent, so a new kind of event does not
// compile until it has one here.
struct Describe {
    std::string operator()(const engine::TouchPress& e) const {
        return "press " + std::to_string(e.finger) + at(e.position);
    }
    std::string operator()(const engine::TouchDrag& e) const {
        return "drag " + std::to_string(e.finger) + at(e.position);
    }
    std::string operator()(const engine::TouchRelease& e) const {
        return "release " + std::to_string(e.finger) + at(e.position);
    }
    std::string operator()(const engine::WheelScroll& e) const {
        return "wheel " + std::to_string(e.steps) + at(e.position);
    }
    std::string operator()(const engine::PinchGesture& e) const {
        return "pinch " + std::to_string(e.factor) + at(e.centre);
    }
    std::string operator()(const engine::PanGesture& e) const {
        // The movement is written before the position, the other way round from the order in which
        // the struct is filled.
        return "pan " + at(e.delta) + at(e.position);
    }
    std::string operator()(const engine::KeyInput& e) const {
        return "key " + std::to_string(static_cast<int>(e.key)) + " " +
               std::to_string(static_cast<int>(e.state));
    }
    std::string operator()(const engine::ActionInput& e) const { return "action " + e.action; }
};

std::string describe(const InputEvent& event) { return std::visit(Describe{}, event); }

std::string press(int f, double x, double y) { return describe(engine::TouchPress{f, {x, y}}); }
std::string drag(int f, double x, double y) { return describe(engine::TouchDrag{f, {x, y}}); }
std::string release(int f, double x, double y) { return describe(engine::TouchRelease{f, {x, y}}); }

class SdlInput : public testing::Test {
  protected:
    // Events that translate to nothing leave no entry, so an expected list also proves which
    // events were swallowed. The translator is not reset between calls within a test.
    std::vector<std::string> translate(const std::vector<SDL_Event>& events) {
        std::vector<std::string> out;
        for (const SDL_Event& e : events) {
            if (auto event = translator.translate(e)) out.push_back(describe(*event));
        }
        return out;
    }

    // A window of 800 by 600 scales the finger fractions; the function answers whether a touch
    // device is a screen.
    SdlInputTranslator translator{{800, 600}, [](SDL_TouchID device) { return device != kTrackpad; }};
};

// Motion counts only while the left button is held: the moves to (1, 1) and (50, 50) give nothing,
// and neither does the right button in the middle of the drag. The last release has no press to
// match and is dropped.
TEST_F(SdlInput, MouseLeftButtonIsFingerZero) {
    EXPECT_EQ(translate({mouse_motion(1, 1), mouse_button(true, 10, 20), mouse_motion(15, 25),
                         mouse_button(true, 15, 25, SDL_BUTTON_RIGHT),
                         mouse_button(false, 15, 25, SDL_BUTTON_RIGHT), mouse_button(false, 30, 40),
                         mouse_motion(50, 50), mouse_button(false, 50, 50)}),
              (std::vector<std::string>{press(0, 10, 20), drag(0, 15, 25), release(0, 30, 40)}));
}

// SDL can report one touch twice, as a finger and as a mouse. Only the finger's events may come
// through: (0.5, 0.5) of 800 by 600 gives the press at (400, 300), and the mouse copies at the
// same place add nothing.
TEST_F(SdlInput, OneTouchIsOneFingerNotAlsoAMouse) {
    EXPECT_EQ(translate({finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), mouse_motion(400, 300, SDL_TOUCH_MOUSEID),
                         mouse_button(true, 400, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                         finger(SDL_FINGERMOTION, 77, 0.25f, 0.5f), mouse_motion(200, 300, SDL_TOUCH_MOUSEID),
                         finger(SDL_FINGERUP, 77, 0.25f, 0.5f),
                         mouse_button(false, 200, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
              (std::vector<std::string>{press(0, 400, 300), drag(0, 200, 300), release(0, 200, 300)}));
}

// The reverse case: SDL_MOUSE_TOUCHID marks touches made up from the mouse, which would otherwise
// add a second finger to each click.
TEST_F(SdlInput, TouchesMadeUpFromTheMouseAreIgnored) {
    EXPECT_EQ(
        translate({mouse_button(true, 10, 20), finger(SDL_FINGERDOWN, 0, 0.1f, 0.1f, SDL_MOUSE_TOUCHID),
                   finger(SDL_FINGERUP, 0, 0.1f, 0.1f, SDL_MOUSE_TOUCHID), mouse_button(false, 10, 20)}),
        (std::vector<std::string>{press(0, 10, 20), release(0, 10, 20)}));
}

// Each newcomer takes the lowest free index. Ids 900 and 901 get 0 and 1; 900 lifts, so 902 takes
// 0 again. The mouse then finds 0 and 1 held and becomes 2, and 903 becomes 3. The mouse is
// therefore finger 0 only when no other finger is down.
TEST_F(SdlInput, FingersGetSmallIndicesInArrivalOrderAndFreedOnesAreReused) {
    EXPECT_EQ(translate({finger(SDL_FINGERDOWN, 900, 0.0f, 0.0f), finger(SDL_FINGERDOWN, 901, 0.5f, 0.0f),
                         finger(SDL_FINGERUP, 900, 0.0f, 0.5f), finger(SDL_FINGERDOWN, 902, 1.0f, 1.0f),
                         finger(SDL_FINGERMOTION, 901, 0.5f, 0.5f), mouse_button(true, 3, 4),
                         finger(SDL_FINGERDOWN, 903, 0.0f, 1.0f), finger(SDL_FINGERUP, 902, 1.0f, 1.0f)}),
              (std::vector<std::string>{press(0, 0, 0), press(1, 400, 0), release(0, 0, 300),
                                        press(0, 800, 600), drag(1, 400, 300), press(2, 3, 4),
                                        press(3, 0, 600), release(0, 800, 600)}));
}

// The resize gives no event itself but replaces the starting 800 by 600, so a half of each side is
// now (500, 250).
TEST_F(SdlInput, FingerPositionsFollowTheWindowSize) {
    EXPECT_EQ(translate({resized(1000, 500), finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)}),
              (std::vector<std::string>{press(0, 500, 250)}));
}

// A finger that never went down has no index to move or release, and a trackpad finger is not
// given one.
TEST_F(SdlInput, UnknownFingersAndTrackpadFingersAreIgnored) {
    EXPECT_EQ(translate({finger(SDL_FINGERMOTION, 5, 0.1f, 0.1f), finger(SDL_FINGERUP, 5, 0.1f, 0.1f),
                         finger(SDL_FINGERDOWN, 6, 0.1f, 0.1f, kTrackpad),
                         finger(SDL_FINGERUP, 6, 0.1f, 0.1f, kTrackpad)}),
              std::vector<std::string>{});
}

// The factor is 1 plus the change in distance: 0.25 gives 1.25 and -0.5 gives 0.5. A change of
// zero gives no event. The gesture events carry no pointer place here, so the centre comes from
// the earlier mouse motion, which must come first.
TEST_F(SdlInput, PinchComesOnlyFromTrackpadsCentredOnThePointer) {
    EXPECT_EQ(translate({mouse_motion(100, 200), gesture(kScreen, 0.1f), gesture(kTrackpad, 0.0f),
                         gesture(kTrackpad, 0.25f), gesture(kTrackpad, -0.5f)}),
              (std::vector<std::string>{describe(engine::PinchGesture{{100, 200}, 1.25}),
                                        describe(engine::PinchGesture{{100, 200}, 0.5})}));
}

// A whole vertical step with no sideways part is a wheel. The 0.25 is fractional, and (0.5, -1)
// moves sideways although its y is whole, so both are pans; (0, 0) gives nothing. The position (5,
// 6) is the default in wheel().
TEST_F(SdlInput, WholeNotchesAreAWheelAndFractionalOrSidewaysScrollsArePans) {
    EXPECT_EQ(
        translate({wheel(0, 1), wheel(0, -2), wheel(0, 0.25f), wheel(1, 0), wheel(0.5f, -1), wheel(0, 0)}),
        (std::vector<std::string>{
            describe(engine::WheelScroll{{5, 6}, 1}), describe(engine::WheelScroll{{5, 6}, -2}),
            describe(engine::PanGesture{{5, 6}, {0, 0.25}}), describe(engine::PanGesture{{5, 6}, {1, 0}}),
            describe(engine::PanGesture{{5, 6}, {0.5, -1}})}));
}

// A repeated key-down becomes ECHO rather than a second PRESSED. Caps Lock has no engine key and
// gives no event.
TEST_F(SdlInput, KeysArePressedEchoedAndReleased) {
    EXPECT_EQ(translate({key(SDLK_LSHIFT, true), key(SDLK_LSHIFT, true, true), key(SDLK_LSHIFT, false),
                         key(SDLK_CAPSLOCK, true)}),
              (std::vector<std::string>{describe(engine::KeyInput{Key::SHIFT, KeyState::PRESSED}),
                                        describe(engine::KeyInput{Key::SHIFT, KeyState::ECHO}),
                                        describe(engine::KeyInput{Key::SHIFT, KeyState::RELEASED})}));
}

TEST(SdlKeys, KeyCodesMapToTheGamesKeys) {
    // Several codes may share one key, as the three for PLUS do, while a code without a key must
    // give nullopt rather than a near match: the keypad's 1 is not NUM_1.
    const std::vector<std::pair<SDL_Keycode, std::optional<Key>>> cases = {
        {SDLK_a, Key::A},
        {SDLK_p, Key::P},
        {SDLK_z, Key::Z},
        {SDLK_0, Key::NUM_0},
        {SDLK_2, Key::NUM_2},
        {SDLK_9, Key::NUM_9},
        {SDLK_F1, Key::F1},
        {SDLK_F9, Key::F9},
        {SDLK_F12, Key::F12},
        {SDLK_LEFT, Key::LEFT},
        {SDLK_DOWN, Key::DOWN},
        {SDLK_ESCAPE, Key::ESCAPE},
        {SDLK_RETURN, Key::ENTER},
        {SDLK_KP_ENTER, Key::ENTER},
        {SDLK_SPACE, Key::SPACE},
        {SDLK_BACKSPACE, Key::BACKSPACE},
        {SDLK_DELETE, Key::DELETE},
        {SDLK_PLUS, Key::PLUS},
        {SDLK_EQUALS, Key::PLUS},
        {SDLK_KP_PLUS, Key::PLUS},
        {SDLK_MINUS, Key::MINUS},
        {SDLK_KP_MINUS, Key::MINUS},
        {SDLK_QUOTE, Key::APOSTROPHE},
        {SDLK_RSHIFT, Key::SHIFT},
        {SDLK_LCTRL, Key::CTRL},
        {SDLK_RALT, Key::ALT},
        {SDLK_F13, std::nullopt},
        {SDLK_CAPSLOCK, std::nullopt},
        {SDLK_KP_1, std::nullopt},
        {SDLK_UNKNOWN, std::nullopt},
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(to_key(code), expected) << SDL_GetKeyName(code);
}

}  // namespace
}  // namespace platform
