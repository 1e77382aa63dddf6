#pragma once

namespace zoo {
class ConfirmationHost;
}

namespace platform {

// The host's open questions in the middle of the screen, the newest on top, over a dimmed game.
void draw_confirmation_popups(zoo::ConfirmationHost& host, float scale);

}  // namespace platform
