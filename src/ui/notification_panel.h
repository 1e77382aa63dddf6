#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/signal.h"
#include "engine/timer.h"
#include "engine/vec2.h"

namespace zoo {

// A notification as received: its text and the world location that the camera can jump to.
struct NotificationEntry {
    std::string text;
    std::optional<engine::Vec2> location;

    bool operator==(const NotificationEntry&) const = default;
};

// The notification panel of the in-game screen. The newest notification shows in its one-line field
// (`Notification`) in the bar (`NotificationBar`) until `NotificationTimer` runs out; the button
// (`NotificationPanelButton`) opens the history (`PreviousNotifications`) of the last five, whose rows
// move the camera to their location. The "P" developer key sends a test notification, unless a text
// field has the keyboard.
class NotificationPanel {
  public:
    static constexpr std::size_t kHistorySize = 5;
    static constexpr double kDisplaySeconds = 6.0;
    static constexpr float kMinBarWidth = 310.0f;  // while the bar shows a text or the history
    static constexpr const char* kTestText = "Test notification!";

    // `is_on_screen` tells whether the panel shows on screen now (the notification sound plays only then).
    explicit NotificationPanel(std::function<bool()> is_on_screen);
    NotificationPanel(const NotificationPanel&) = delete;
    NotificationPanel& operator=(const NotificationPanel&) = delete;

    // A notification as the bus's `notification` brings it; dropped while an equal one is in the history.
    void notify(const std::string& text, std::optional<engine::Vec2> location);
    void on_panel_button_pressed();
    // A row of the history: one with a location moves the camera there; the list stays open.
    void on_row_pressed(std::size_t row) const;

    const std::deque<NotificationEntry>& previous_notifications() const { return previous_notifications_; }
    bool panel_open() const { return panel_open_; }
    bool is_notification_shown() const { return notification_shown_; }
    const std::string& notification_text() const { return notification_text_; }
    // The bar widens to at least kMinBarWidth while it shows something; collapsed it shrinks to nothing.
    bool is_bar_expanded() const { return bar_expanded_; }
    // The history's rows, oldest first; one "NOTIFICATION_EMPTY" row, without location, for no entries.
    const std::vector<NotificationEntry>& rows() const { return rows_; }
    double time_left() const { return timer_.time_left(); }

  private:
    void build_list();
    void collapse();

    std::function<bool()> is_on_screen_;
    std::deque<NotificationEntry> previous_notifications_;
    std::vector<NotificationEntry> rows_;
    std::string notification_text_;
    bool panel_open_ = false;
    bool notification_shown_ = false;
    bool bar_expanded_ = false;
    engine::Timer timer_;
    std::vector<engine::Connection> connections_;
};

}  // namespace zoo
