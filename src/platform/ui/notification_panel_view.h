#pragma once

#include <imgui.h>

namespace zoo {
class NotificationPanel;
}

namespace platform {

// The notification panel with its top-left corner at `top_left`: the round button, the bar with the
// newest notification and, while open, the history under it. Presses act on the panel.
void draw_notification_panel(zoo::NotificationPanel& panel, ImVec2 top_left, float scale);
// The panel's size as drawn now, for the screen around it to make room.
ImVec2 notification_panel_size(const zoo::NotificationPanel& panel, float scale);

}  // namespace platform
