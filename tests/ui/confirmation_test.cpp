/*
 * Checks the questions put to the player before something is done: how the host opens a popup for
 * each, how the answer gets back to the asker, and when the popup goes. Questions reach the host
 * over the bus or directly as a request with a target object. Both ways use a callback that adds
 * the data to one list, so an empty list shows that no asker was called.
 */
#include <memory>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "ui/confirmation_host.h"

namespace zoo {
namespace {

class ConfirmationTest : public testing::GameFixture {
  protected:
    // Asks without a target object; the data comes back with the answer and tells one question
    // from another.
    void ask(const std::string& text, ConfirmationData data) {
        signal_bus().open_confirmation_popup.emit(
            [this](const ConfirmationData& answer) { answers.push_back(answer); }, text, data);
    }
    // Text and data are the same for each call, so two of these requests differ by their target
    // alone.
    ConfirmationRequest about(engine::Object& target) {
        return {
            [this](const ConfirmationData& answer) { answers.push_back(answer); }, "REMOVE?", {}, &target};
    }

    ConfirmationHost host;
    std::vector<ConfirmationData> answers;
};

TEST_F(ConfirmationTest, TwoQuestionsShowTwoPopupsAndEachAnswersWithItsOwnData) {
    ask("DELETE_SAVE?", {{"file", "Zoo A"}});
    ask("DELETE_SAVE?", {{"file", "Zoo B"}});
    ASSERT_EQ(host.popups().size(), 2u);
    EXPECT_EQ(host.popups()[0]->text(), "DELETE_SAVE?");

    int confirmed = 0;
    engine::Connection on_confirmed = host.popups()[1]->confirmed.connect([&] { ++confirmed; });
    // The later popup is answered first, so an answer that took the other question's data would
    // show up as Zoo A.
    host.popups()[1]->accept();
    EXPECT_EQ(confirmed, 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front(), (ConfirmationData{{"file", "Zoo B"}}));
    ASSERT_EQ(host.popups().size(), 1u);
    EXPECT_EQ(host.popups()[0]->request().data, (ConfirmationData{{"file", "Zoo A"}}));
}

TEST_F(ConfirmationTest, RefusingRaisesCanceledAndCallsNothing) {
    ask("DISMISS?", 7);
    ConfirmationPopup& popup = *host.popups().front();
    int canceled = 0;
    engine::Connection on_canceled = popup.canceled.connect([&] { ++canceled; });
    // This takes the popup out of the host's list, yet the reference stays usable: the popup is
    // destroyed only at the end of the step, and no time is played here.
    popup.refuse();
    popup.accept();  // a second press of the popup on its way out changes nothing
    EXPECT_EQ(canceled, 1);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(host.popups().empty());
}

TEST_F(ConfirmationTest, AnAnsweredPopupIsDestroyedAtTheEndOfTheStep) {
    ask("DISMISS?", 7);
    // A handle can be asked whether its popup still exists, which a plain reference cannot.
    const engine::Handle<ConfirmationPopup> popup = host.popups().front();
    popup->accept();
    EXPECT_TRUE(popup);
    play(engine::GameClock::kStepSeconds);
    EXPECT_FALSE(popup);
}

TEST_F(ConfirmationTest, TheSameQuestionIsNotStackedWhileItIsOpen) {
    engine::Object building;
    engine::Object station;
    host.open(about(building));
    host.open(about(building));
    host.open(about(station));
    ask("DELETE_SAVE?", "Zoo A");
    ask("DELETE_SAVE?", "Zoo A");
    // Five questions leave three popups: building, station and save, with both repeats dropped.
    // The same text about another target counts as another question.
    EXPECT_EQ(host.popups().size(), 3u);

    host.popups().front()->accept();
    host.open(about(building));  // asked again once answered
    // One answered and one opened again: 3 - 1 + 1 = 3.
    EXPECT_EQ(host.popups().size(), 3u);
}

TEST_F(ConfirmationTest, ConfirmingAfterTheTargetHasGoneCallsNothing) {
    auto building = std::make_unique<engine::Object>();
    host.open(about(*building));
    ConfirmationPopup& popup = *host.popups().front();
    int confirmed = 0;
    int canceled = 0;
    engine::Connection on_confirmed = popup.confirmed.connect([&] { ++confirmed; });
    engine::Connection on_canceled = popup.canceled.connect([&] { ++canceled; });
    // With the target gone, a yes must not reach the asker, whose callback could act on an object
    // that no longer exists. The popup ends as canceled instead.
    building.reset();  // removed by another part while the question was up
    popup.accept();
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(canceled, 1);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(host.popups().empty());
}

}  // namespace
}  // namespace zoo
