/*
 * Turns bus notifications into a one-line text, a short history and an optional list of rows. Both
 * notify and the panel button lead to build_list, which copies the history into rows, and one
 * timer, restarted by each of them, ends in collapse. Collapsing clears only what is displayed;
 * the history stays and keeps blocking duplicates.
 */
#include "ui/notification_panel.h"

#include <algorithm>
#include <variant>

#include "audio/audio_manager.h"
#include "core/engine_services.h"
#include "core/signal_bus.h"
#include "engine/game_clock.h"
#include "engine/input_bindings.h"
#include "engine/input_router.h"

namespace zoo {

namespace {

bool is_test_notification_key(const engine::InputEvent& event) {
    const auto* action = std::get_if<engine::ActionInput>(&event);
    return action && action->action == engine::action::kDebugTestNotification;
}

}  // namespace

NotificationPanel::NotificationPanel(std::function<bool()> is_on_screen)
    : is_on_screen_(std::move(is_on_screen)), timer_(game_clock(), kDisplaySeconds, [this] { collapse(); }) {
    // Lets the countdown run on while the game is paused.
    timer_.set_pauses_with_game(false);
    connections_.push_back(signal_bus().notification.connect(
        [this](const std::string& text, engine::Vec2 location) { notify(text, location); }));
    // Only what the interface did not consume: typing a "p" into a text field sends nothing.
    connections_.push_back(input_router().unhandled_input.connect([this](const engine::InputEvent& event) {
        if (is_test_notification_key(event)) notify(kTestText, std::nullopt);
    }));
}

void NotificationPanel::notify(const std::string& text, std::optional<engine::Vec2> location) {
    NotificationEntry entry{text, location};
    // Text and location must both match: the same text at another place counts as new. A repeat
    // returns early, so it neither sounds nor restarts the timer.
    if (std::ranges::find(previous_notifications_, entry) != previous_notifications_.end()) return;
    if (is_on_screen_()) audio_manager().ui_notification();
    previous_notifications_.push_back(std::move(entry));
    // A sixth entry pushes out the oldest, whose text may then be notified again.
    if (previous_notifications_.size() > kHistorySize) previous_notifications_.pop_front();
    notification_text_ = text;
    notification_shown_ = true;
    bar_expanded_ = true;
    timer_.start();
    // With the list open, the new entry appears as a row, and build_list switches the one-line
    // text off again.
    if (panel_open_) build_list();
}

void NotificationPanel::on_panel_button_pressed() {
    if (panel_open_) {
        audio_manager().ui_closed();
        collapse();
    } else {
        audio_manager().ui_clicked();
        build_list();
        panel_open_ = true;
    }
}

void NotificationPanel::on_row_pressed(std::size_t row) const {
    // The placeholder row for an empty history has no location, so pressing it does nothing.
    if (row >= rows_.size() || !rows_[row].location) return;
    signal_bus().move_camera_to.emit(*rows_[row].location);
}

void NotificationPanel::build_list() {
    bar_expanded_ = true;
    timer_.start();
    notification_shown_ = false;
    rows_.assign(previous_notifications_.begin(), previous_notifications_.end());
    if (rows_.empty()) rows_.push_back({tr("NOTIFICATION_EMPTY"), std::nullopt});
}

void NotificationPanel::collapse() {
    rows_.clear();
    notification_shown_ = false;
    panel_open_ = false;
    bar_expanded_ = false;
}

}  // namespace zoo
