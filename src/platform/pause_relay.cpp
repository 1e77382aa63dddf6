/*
 * Maps SDL's window and app events to paused or resumed and reports only a change from the
 * remembered state, so several events for one switch give one answer.
 */
#include "platform/pause_relay.h"

namespace platform {

namespace {

std::optional<AppFocus> focus_of(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
            return AppFocus::PAUSED;
        case SDL_APP_DIDENTERFOREGROUND:
            return AppFocus::RESUMED;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    return AppFocus::PAUSED;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    return AppFocus::RESUMED;
                default:
                    return std::nullopt;
            }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<AppFocus> PauseRelay::on_event(const SDL_Event& event) {
    const std::optional<AppFocus> focus = focus_of(event);
    // Starting unpaused, a focus loss gives PAUSED, a minimise after it gives nothing, and the
    // next focus gain gives RESUMED.
    if (!focus || (*focus == AppFocus::PAUSED) == paused_) return std::nullopt;
    paused_ = *focus == AppFocus::PAUSED;
    return focus;
}

}  // namespace platform
