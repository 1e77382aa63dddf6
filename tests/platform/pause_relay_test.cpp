/*
 * Feeds one PauseRelay a recorded run of SDL window and app events, in order, and collects the
 * focus changes it hands back. The relay remembers its state between events, so a single instance
 * has to see the whole run. Ten events go in and six alternating changes come out.
 */
#include "platform/pause_relay.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace platform {
namespace {

SDL_Event window_event(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // SDL stores the kind of window event in a Uint8, so the enum value has to be narrowed.
    event.window.event = static_cast<Uint8>(id);
    return event;
}

SDL_Event app_event(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// A session as the window reports it: each pause and each resume comes through once.
TEST(PauseRelay, WindowAndSystemEventsPauseAndResumeOnce) {
    const std::vector<SDL_Event> recorded = {
        window_event(SDL_WINDOWEVENT_FOCUS_GAINED),  // already running
        window_event(SDL_WINDOWEVENT_MOVED),        window_event(SDL_WINDOWEVENT_MINIMIZED),
        window_event(SDL_WINDOWEVENT_FOCUS_LOST),  // the same pause
        window_event(SDL_WINDOWEVENT_RESTORED),
        window_event(SDL_WINDOWEVENT_FOCUS_GAINED),  // the same resume
        window_event(SDL_WINDOWEVENT_FOCUS_LOST),   window_event(SDL_WINDOWEVENT_FOCUS_GAINED),
        app_event(SDL_APP_WILLENTERBACKGROUND),     app_event(SDL_APP_DIDENTERFOREGROUND),
    };
    PauseRelay relay;
    std::vector<AppFocus> relayed;
    for (const SDL_Event& event : recorded) {
        // An empty optional means the event changed nothing: MINIMIZED followed by FOCUS_LOST adds
        // one PAUSED, not two.
        if (const std::optional<AppFocus> focus = relay.on_event(event)) relayed.push_back(*focus);
    }
    using enum AppFocus;
    EXPECT_EQ(relayed, (std::vector<AppFocus>{PAUSED, RESUMED, PAUSED, RESUMED, PAUSED, RESUMED}));
}

}  // namespace
}  // namespace platform
