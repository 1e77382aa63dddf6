/*
 * Feeds input events, each with the interface's capture state at that moment, through an
 * InputRouter and compares what its signals emit with expected lists. Events are turned into short
 * strings first, so a sequence can be written and compared as plain text. Each routing case gets
 * its own router, since what happens to a drag, an echo or a release depends on the press routed
 * before it. The later tests check the order of the router's two signals and how ActionBindings
 * looks up the actions of a key.
 */
#include "engine/input_router.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Each constant is a snapshot of what the interface holds while one event is routed. The
// designated initialisers name one flag and leave the other at its default.
constexpr UiCapture kNoCapture{};
constexpr UiCapture kPointer{.pointer = true};
constexpr UiCapture kKeyboard{.keyboard = true};

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when KeyState grows. The "?" is reached only by a value outside the three cases.
std::string state_name(KeyState state) {
    switch (state) {
        case KeyState::PRESSED:
            return "pressed";
        case KeyState::ECHO:
            return "echo";
        case KeyState::RELEASED:
            return "released";
    }
    return "?";
}

// std::visit needs a callable for every alternative of InputEvent, so a new event type does not
// compile until it gets an overload here. Fingers stay in the text because cases with two touches
// must tell them apart. Wheel, pinch and pan leave out position and amount, so the table checks
// only that they arrive.
struct Describe {
    std::string operator()(const TouchPress& e) const { return "press " + std::to_string(e.finger); }
    std::string operator()(const TouchDrag& e) const { return "drag " + std::to_string(e.finger); }
    std::string operator()(const TouchRelease& e) const { return "release " + std::to_string(e.finger); }
    std::string operator()(const WheelScroll&) const { return "wheel"; }
    std::string operator()(const PinchGesture&) const { return "pinch"; }
    std::string operator()(const PanGesture&) const { return "pan"; }
    std::string operator()(const KeyInput& e) const {
        return "key " + std::to_string(static_cast<int>(e.key)) + " " + state_name(e.state);
    }
    std::string operator()(const ActionInput& e) const { return e.action + " " + state_name(e.state); }
};

std::string describe(const InputEvent& event) { return std::visit(Describe{}, event); }

// Expected lists build their key entries with this function, so no test depends on the number
// behind a Key.
std::string key_text(Key key, KeyState state) { return describe(KeyInput{key, state}); }

// The capture belongs to the single event, so a press and its release can be routed under
// different captures.
struct Step {
    InputEvent event;
    UiCapture capture;
};

// map_receives is the whole output in order. An empty list therefore asserts that nothing got
// through.
struct RoutingCase {
    std::string name;
    std::vector<Step> steps;
    std::vector<std::string> map_receives;
};

// Shown by name in test output rather than as raw bytes.
void PrintTo(const RoutingCase& routing_case, std::ostream* out) { *out << routing_case.name; }

class InputRouting : public testing::TestWithParam<RoutingCase> {};

TEST_P(InputRouting, MapGetsOnlyWhatTheInterfaceDidNotConsume) {
    ActionBindings bindings;
    // With an action bound to both keys the cases use, a key that gets through adds two entries:
    // the key itself, then its action.
    bindings.bind(Key::ESCAPE, "Escape");
    bindings.bind(Key::SHIFT, "free");
    InputRouter router(std::move(bindings));
    // The handler writes to this list by reference, so it is declared before the connection and
    // destroyed after it.
    std::vector<std::string> received;
    Connection c =
        router.unhandled_input.connect([&](const InputEvent& e) { received.push_back(describe(e)); });

    for (const Step& step : GetParam().steps) router.route(step.event, step.capture);

    EXPECT_EQ(received, GetParam().map_receives);
}

// All events in the table share one position, so finger, event type and capture are what tell the
// steps apart.
const Vec2 AT{10, 20};
const KeyInput SHIFT_DOWN{Key::SHIFT, KeyState::PRESSED};
const KeyInput SHIFT_ECHO{Key::SHIFT, KeyState::ECHO};
const KeyInput SHIFT_UP{Key::SHIFT, KeyState::RELEASED};

// The press decides for the whole touch or key hold. A press of finger 0 under kNoCapture belongs
// to the map, so its drag and release arrive even under kPointer. The release ends that decision:
// when finger 0 presses again under kPointer, the output stops at "release 0". Wheel and gestures
// are decided one by one from the pointer flag, which is why the pan under kKeyboard passes. Keys
// and directly raised actions look at the keyboard flag, so Escape passes under kPointer. The
// lambda's names must be unique and alphanumeric for GoogleTest.
INSTANTIATE_TEST_SUITE_P(
    Table, InputRouting,
    testing::Values(RoutingCase{"TouchOnTheMap",
                                {{TouchPress{0, AT}, kNoCapture},
                                 {TouchDrag{0, AT}, kNoCapture},
                                 {TouchRelease{0, AT}, kNoCapture}},
                                {"press 0", "drag 0", "release 0"}},
                    RoutingCase{"TouchOnTheInterfaceStaysThere",
                                {{TouchPress{0, AT}, kPointer},
                                 {TouchDrag{0, AT}, kNoCapture},
                                 {TouchRelease{0, AT}, kNoCapture}},
                                {}},
                    RoutingCase{"DragFromTheMapOverTheInterfaceKeepsItsRelease",
                                {{TouchPress{0, AT}, kNoCapture},
                                 {TouchDrag{0, AT}, kPointer},
                                 {TouchRelease{0, AT}, kPointer}},
                                {"press 0", "drag 0", "release 0"}},
                    RoutingCase{"EachFingerFollowsItsOwnPress",
                                {{TouchPress{0, AT}, kNoCapture},
                                 {TouchPress{1, AT}, kPointer},
                                 {TouchDrag{1, AT}, kNoCapture},
                                 {TouchDrag{0, AT}, kPointer},
                                 {TouchRelease{1, AT}, kNoCapture},
                                 {TouchRelease{0, AT}, kNoCapture}},
                                {"press 0", "drag 0", "release 0"}},
                    RoutingCase{"ReusedFingerIndexIsDecidedAgain",
                                {{TouchPress{0, AT}, kNoCapture},
                                 {TouchRelease{0, AT}, kNoCapture},
                                 {TouchPress{0, AT}, kPointer},
                                 {TouchRelease{0, AT}, kNoCapture}},
                                {"press 0", "release 0"}},
                    RoutingCase{"DragAndReleaseWithoutAPressAreDropped",
                                {{TouchDrag{3, AT}, kNoCapture}, {TouchRelease{3, AT}, kNoCapture}},
                                {}},
                    RoutingCase{"WheelAndGesturesFollowThePointer",
                                {{WheelScroll{AT, 1}, kPointer},
                                 {WheelScroll{AT, -1}, kNoCapture},
                                 {PinchGesture{AT, 1.2}, kPointer},
                                 {PinchGesture{AT, 0.8}, kNoCapture},
                                 {PanGesture{AT, {0, 0.5}}, kPointer},
                                 {PanGesture{AT, {0, -0.5}}, kKeyboard}},
                                {"wheel", "pinch", "pan"}},
                    RoutingCase{"KeyRaisesItsActionsRightAfterIt",
                                {{KeyInput{Key::ESCAPE, KeyState::PRESSED}, kPointer},
                                 {KeyInput{Key::ESCAPE, KeyState::RELEASED}, kNoCapture}},
                                {key_text(Key::ESCAPE, KeyState::PRESSED), "Escape pressed",
                                 key_text(Key::ESCAPE, KeyState::RELEASED), "Escape released"}},
                    RoutingCase{"KeyTypedIntoAControlStaysThere",
                                {{SHIFT_DOWN, kKeyboard}, {SHIFT_ECHO, kNoCapture}, {SHIFT_UP, kNoCapture}},
                                {}},
                    RoutingCase{"KeyHeldOnTheMapIsReleasedThereWhenAControlTakesFocus",
                                {{SHIFT_DOWN, kNoCapture}, {SHIFT_ECHO, kKeyboard}, {SHIFT_UP, kKeyboard}},
                                {key_text(Key::SHIFT, KeyState::PRESSED), "free pressed",
                                 key_text(Key::SHIFT, KeyState::ECHO), "free echo",
                                 key_text(Key::SHIFT, KeyState::RELEASED), "free released"}},
                    RoutingCase{"ActionRaisedDirectlyFollowsTheKeyboard",
                                {{ActionInput{"confetti", KeyState::PRESSED}, kKeyboard},
                                 {ActionInput{"confetti", KeyState::RELEASED}, kPointer}},
                                {"confetti released"}}),
    [](const testing::TestParamInfo<RoutingCase>& param) { return param.param.name; });

}  // namespace

// The input signal reports every event, consumed or not, and also the actions a key raises.
// unhandled_input follows with what the interface left over.
TEST(InputRouter, EveryEventReachesAllInputFirstConsumedOrNot) {
    ActionBindings bindings;
    bindings.bind(Key::P, "test");
    InputRouter router(std::move(bindings));
    std::vector<std::string> order;
    Connection all =
        router.input.connect([&](const InputEvent& e) { order.push_back("all " + describe(e)); });
    Connection map =
        router.unhandled_input.connect([&](const InputEvent& e) { order.push_back("map " + describe(e)); });

    // The keyboard capture withholds both the key and its action "test" from the map, so this call
    // adds two "all" entries and no "map" entry.
    router.route(KeyInput{Key::P, KeyState::PRESSED}, kKeyboard);
    router.route(TouchPress{0, AT}, kNoCapture);

    const std::string p = key_text(Key::P, KeyState::PRESSED);
    // The touch proves the order within one event: "all press 0" comes before "map press 0".
    EXPECT_EQ(order,
              (std::vector<std::string>{"all " + p, "all test pressed", "all press 0", "map press 0"}));
}

// A second bind on F5 adds to the first instead of replacing it, and the binding of S made between
// them does not leak into F5's list.
TEST(ActionBindings, KeyRaisesEveryBoundActionInBindingOrder) {
    ActionBindings bindings;
    bindings.bind(Key::F5, "save_game");
    bindings.bind(Key::S, "other");
    bindings.bind(Key::F5, "second");

    EXPECT_EQ(bindings.actions_for(Key::F5), (std::vector<std::string_view>{"save_game", "second"}));
    EXPECT_TRUE(bindings.actions_for(Key::Q).empty());
}

TEST(ActionBindings, DefaultLayoutBindsTheActionsTheGameReads) {
    const ActionBindings bindings = default_action_bindings();
    for (std::string_view name :
         {action::kEscape, action::kSaveGame, action::kConfettiVfx, action::kDebugUpdatePopup,
          action::kDebugMenu, action::kDebugShowOccupiedCells, action::kDebugToggleUi,
          action::kDebugToggleGrid, action::kDebugFreeCamera, action::kDebugFastForward,
          action::kDebugTestNotification}) {
        bool bound = false;
        // Each name is looked for on all keys, so moving an action to another key keeps the test
        // passing. The scan runs from 0 to Key::ALT, so a key numbered above ALT would not be
        // searched.
        for (int k = 0; k <= static_cast<int>(Key::ALT); ++k) {
            for (std::string_view a : bindings.actions_for(static_cast<Key>(k))) bound = bound || a == name;
        }
        EXPECT_TRUE(bound) << name;
    }
    // Comparing the whole list also shows that the key carries no further action.
    EXPECT_EQ(bindings.actions_for(Key::ESCAPE), (std::vector<std::string_view>{"Escape"}));
    EXPECT_EQ(bindings.actions_for(Key::F9), (std::vector<std::string_view>{action::kDebugMenu}));
}
