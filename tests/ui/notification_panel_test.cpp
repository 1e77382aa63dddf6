/*
 * Drives the notification panel through the signal bus, the input router and its button handlers,
 * then checks the bar, the history and the open list. A new notification joins a history of at
 * most five entries, shows in the bar and starts a timer. The panel button swaps that one line for
 * a list of the history. When the timer runs out, the bar or the list collapses, but the history
 * stays.
 */
#include "ui/notification_panel.h"

#include <string>
#include <vector>

#include "engine/input_bindings.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

class NotificationPanelTest : public testing::GameFixture {
  protected:
    void notify(const std::string& text, engine::Vec2 at) { signal_bus().notification.emit(text, at); }
    // Copies the texts alone, so two entries that differ only in position look the same here.
    std::vector<std::string> history() const {
        std::vector<std::string> texts;
        for (const NotificationEntry& entry : panel.previous_notifications()) texts.push_back(entry.text);
        return texts;
    }
    // Sends P through the input router. With typing set, the keyboard counts as taken and the
    // panel must not react.
    void press_p(engine::KeyState state, bool typing) {
        services().input_router.route(engine::KeyInput{engine::Key::P, state},
                                      {.pointer = false, .keyboard = typing});
    }

    // Declared before the panel, whose callback reads it each time it is called.
    bool on_screen = true;
    NotificationPanel panel{[this] { return on_screen; }};
};

// An entry is a repeat only when both text and position match one still in the history.
TEST_F(NotificationPanelTest, ARepeatedNotificationIsDroppedWhileItIsAmongTheLastFive) {
    notify("NOTIFICATION_ANIMAL_DEAD", {64, 32});
    play(2.0);
    notify("NOTIFICATION_ANIMAL_DEAD", {64, 32});
    EXPECT_EQ(history().size(), 1u);
    EXPECT_NEAR(panel.time_left(), NotificationPanel::kDisplaySeconds - 2.0, 0.05);  // not restarted

    notify("NOTIFICATION_ANIMAL_DEAD", {128, 64});  // same text elsewhere
    EXPECT_EQ(history().size(), 2u);
    // Two entries plus these five make seven, so the two oldest, both about the dead animal, drop
    // out.
    for (const char* other : {"A", "B", "C", "D", "E"}) notify(other, {});
    EXPECT_EQ(history(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    // Accepted again, because its earlier twin has left the history. It pushes out "A" in turn.
    notify("NOTIFICATION_ANIMAL_DEAD", {64, 32});
    EXPECT_EQ(history(), (std::vector<std::string>{"B", "C", "D", "E", "NOTIFICATION_ANIMAL_DEAD"}));
}

TEST_F(NotificationPanelTest, TheNewestShowsInTheBarUntilTheTimerRunsOut) {
    EXPECT_FALSE(panel.is_notification_shown());
    EXPECT_FALSE(panel.is_bar_expanded());
    notify("NOTIFICATION_STAFF_QUIT", {10, 20});
    EXPECT_TRUE(panel.is_notification_shown());
    EXPECT_TRUE(panel.is_bar_expanded());
    EXPECT_EQ(panel.notification_text(), "NOTIFICATION_STAFF_QUIT");
    play(NotificationPanel::kDisplaySeconds + 0.1);
    EXPECT_FALSE(panel.is_notification_shown());
    EXPECT_FALSE(panel.is_bar_expanded());
    // The timer clears the bar but does not touch the history.
    EXPECT_EQ(history().size(), 1u);
}

TEST_F(NotificationPanelTest, TheSoundPlaysOnlyWhileThePanelIsOnScreen) {
    // The silent case comes first, since a player left over from an audible notification could
    // make the null check fail.
    on_screen = false;
    notify("A", {});
    EXPECT_EQ(audio_manager().player(SoundEffect::UI_NOTIFICATION), nullptr);
    on_screen = true;
    notify("B", {});
    EXPECT_NE(audio_manager().player(SoundEffect::UI_NOTIFICATION), nullptr);
}

TEST_F(NotificationPanelTest, TheHistoryListsTheEntriesOldestFirstAndFollowsNewOnes) {
    panel.on_panel_button_pressed();
    ASSERT_TRUE(panel.panel_open());
    // An open list with no history still has one row, a translated text without a location. A
    // closed list has none.
    EXPECT_EQ(panel.rows(), (std::vector<NotificationEntry>{{tr("NOTIFICATION_EMPTY"), std::nullopt}}));
    panel.on_panel_button_pressed();
    EXPECT_FALSE(panel.panel_open());
    EXPECT_TRUE(panel.rows().empty());

    notify("A", {1, 1});
    notify("B", {2, 2});
    panel.on_panel_button_pressed();
    EXPECT_FALSE(panel.is_notification_shown());  // the list takes the one-line field's place
    // Arrives while the list is open, so it becomes a third row and the one-line field stays
    // hidden.
    notify("C", {3, 3});
    EXPECT_EQ(panel.rows(),
              (std::vector<NotificationEntry>{
                  {"A", engine::Vec2{1, 1}}, {"B", engine::Vec2{2, 2}}, {"C", engine::Vec2{3, 3}}}));
    EXPECT_FALSE(panel.is_notification_shown());
    play(NotificationPanel::kDisplaySeconds + 0.1);  // the timer collapses the open list too
    EXPECT_FALSE(panel.panel_open());
    EXPECT_TRUE(panel.rows().empty());
}

TEST_F(NotificationPanelTest, ARowWithALocationMovesTheCamera) {
    std::vector<engine::Vec2> moves;
    engine::Connection camera =
        signal_bus().move_camera_to.connect([&](engine::Vec2 at) { moves.push_back(at); });
    notify("A", {320, 160});
    // The history now has row 0 with a location and row 1 without one.
    press_p(engine::KeyState::PRESSED, false);  // a row without a location
    panel.on_panel_button_pressed();
    panel.on_row_pressed(1);
    panel.on_row_pressed(0);
    // There is no row 7. This press and the one on row 1 are ignored, which leaves the single move
    // to (320, 160).
    panel.on_row_pressed(7);
    EXPECT_EQ(moves, (std::vector<engine::Vec2>{{320, 160}}));
    EXPECT_TRUE(panel.panel_open());
}

TEST_F(NotificationPanelTest, ThePKeySendsOneTestNotificationButNotWhileTyping) {
    press_p(engine::KeyState::PRESSED, true);  // a text field has the keyboard
    press_p(engine::KeyState::RELEASED, true);
    EXPECT_TRUE(history().empty());

    press_p(engine::KeyState::PRESSED, false);
    press_p(engine::KeyState::ECHO, false);
    press_p(engine::KeyState::RELEASED, false);
    // Ends the test if the history is empty, as front() on an empty container is undefined.
    ASSERT_EQ(panel.previous_notifications().size(), 1u);
    EXPECT_EQ(panel.previous_notifications().front(),
              (NotificationEntry{NotificationPanel::kTestText, std::nullopt}));
}

}  // namespace
}  // namespace zoo
