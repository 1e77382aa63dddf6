#pragma once

namespace zoo {
class TopMessage;
}

namespace platform {

// The top message, centred across the screen with its top at `top`.
void draw_top_message(const zoo::TopMessage& message, float top, float scale);

}  // namespace platform
