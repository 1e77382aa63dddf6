/*
 * Follows tutorial quests from offer to completion through the quest manager, the chief zookeeper
 * who offers them and the signals that join the two. A quest is first waiting, then active once
 * the player accepts it, and finally listed as completed, after which the next in the chain may
 * follow. The fixture creates the chief and records each speech, so tests can compare the spoken
 * lines with the quest's own record. Accepting a quest and re-checking its goals depend on signals
 * that the manager follows after start(), so tests that play a quest call start() first.
 */
#include "progression/quests/quest_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "staff/staff.h"
#include "support/game_fixture.h"

namespace zoo {
namespace {

using IdRefs::QUEST_IDS;
using IdRefs::SPEECH_TYPES;

// One recorded start_speech event. The lines are copied because the signal passes them by
// reference, and the tests read them after the event is over.
struct Speech {
    SPEECH_TYPES type;
    std::vector<std::string> lines;
    std::optional<engine::Vec2> giver_position;
};

class QuestManagerTest : public testing::GameFixture {
  protected:
    QuestManagerTest() {
        game_manager().game_running = true;
        staff_manager().generate_chief_zookeeper();
    }

    // Dereferences the lookup directly, so call it only while a chief exists. Emitting
    // exiting_game_scene takes the chief away until generate_chief_zookeeper() runs again.
    Staff& chief() { return *zoo_manager().get_quest_giver(IdRefs::QUEST_GIVERS::ZOOKEEPER_UNIQUE); }
    // Returns a reference into the content manager's list. An unknown id throws, so a test stops
    // there and does not compare against some other quest.
    const quest_res& quest(QUEST_IDS id) const {
        for (const quest_res& record : content_manager().quests) {
            if (record.id == id) return record;
        }
        throw std::out_of_range("no such quest");
    }

    // The player taps the giver and then the speech's Start button.
    void accept_offered_quest() {
        // A quest must already be waiting, and the manager must have been started, before these
        // two steps can make it active. The tap comes first, as it does in play.
        chief().on_quest_giver_clicked();
        signal_bus().quest_accepted.emit();
    }

    std::vector<Speech> speeches;

  private:
    // Declared after `speeches` on purpose to be kept: members are destroyed in reverse order, so
    // the connection goes before the list its handler writes to.
    engine::Connection speech_ =
        signal_bus().start_speech.connect([this](SPEECH_TYPES type, const std::vector<std::string>& lines,
                                                 const std::string&, std::optional<engine::Vec2> position) {
            speeches.push_back({type, lines, position});
        });
};

TEST_F(QuestManagerTest, TheFirstTutorialQuestIsOfferedThroughTheChiefZookeeper) {
    quest_manager().find_new_quest();
    ASSERT_NE(quest_manager().current_waiting_quest(), nullptr);
    EXPECT_EQ(quest_manager().current_waiting_quest()->id, QUEST_IDS::TUTORIAL_PATHING);
    EXPECT_TRUE(chief().is_giving_quest());
}

TEST_F(QuestManagerTest, WithoutAGiverTheQuestWaits) {
    // Leaving the game removes the chief that the fixture created. The first quest is still chosen
    // and kept as waiting, although nobody can offer it.
    signal_bus().exiting_game_scene.emit();
    quest_manager().find_new_quest();
    ASSERT_NE(quest_manager().current_waiting_quest(), nullptr);
    EXPECT_EQ(quest_manager().current_waiting_quest()->id, QUEST_IDS::TUTORIAL_PATHING);
}

TEST_F(QuestManagerTest, AcceptingAQuestSpeaksThenStartsItWithItsCallback) {
    quest_manager().start();
    quest_manager().find_new_quest();
    int started = 0;
    const engine::Connection counted = signal_bus().quest_started.connect([&] { ++started; });

    accept_offered_quest();
    ASSERT_EQ(speeches.size(), 1u);
    EXPECT_EQ(speeches[0].type, SPEECH_TYPES::QUEST_START);
    EXPECT_EQ(speeches[0].lines, quest(QUEST_IDS::TUTORIAL_PATHING).introduction_dialogue);
    EXPECT_EQ(speeches[0].giver_position, chief().position);
    EXPECT_FALSE(chief().is_giving_quest());
    ASSERT_NE(quest_manager().active_quest(), nullptr);
    EXPECT_EQ(quest_manager().active_quest()->quest_resource->id, QUEST_IDS::TUTORIAL_PATHING);
    EXPECT_EQ(quest_manager().current_waiting_quest(), nullptr);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(quest_manager().quest_helpers.is_highlighted("PathMenuButton"))
        << "the callback is deferred";

    // One clock step is enough to run the deferred callback, which highlights the menu buttons and
    // the tutorial tiles. Before this step the quest is already active but nothing is highlighted.
    play(engine::GameClock::kStepSeconds);
    EXPECT_TRUE(quest_manager().quest_helpers.is_highlighted("BuildModeButton"));
    EXPECT_TRUE(quest_manager().quest_helpers.is_highlighted("PathMenuButton"));
    EXPECT_EQ(tile_map_ref().highlight_layer(TileMapRef::LAYERS::TUTORIAL_HIGHLIGHT).get_used_cells().size(),
              29u);
}

TEST_F(QuestManagerTest, AMetQuestWaitsForTheCompleteButtonThenTheNextQuestSpeaksAtOnce) {
    quest_manager().start();
    // Puts this quest forward directly, so the earlier ones in the chain need not be played.
    quest_manager().add_waiting_quest(QUEST_IDS::TUTORIAL_UNLOCK_ANIMAL);
    accept_offered_quest();
    ASSERT_NE(quest_manager().active_quest(), nullptr);
    // This reference is used only up to quest_completed_pressed(), after which there is no active
    // quest.
    const Quest& active = *quest_manager().active_quest();
    int all_met = 0;
    const engine::Connection counted =
        signal_bus().quest_all_objectives_completed.connect([&] { ++all_met; });

    // The unlock meets the goal but does not complete the quest by itself; a later event has to
    // trigger the check. The same event is sent twice, so the busy flag is the one difference
    // between the ignored check and the one that counts.
    research_manager().unlock_animal(IdRefs::ANIMAL_SPECIES::ZEBRA);
    game_manager().is_screen_busy = true;
    signal_bus().expedition_ended.emit();
    EXPECT_FALSE(active.is_quest_complete) << "no re-check while the screen is busy";
    game_manager().is_screen_busy = false;
    signal_bus().expedition_ended.emit();
    EXPECT_TRUE(active.is_quest_complete);
    EXPECT_EQ(all_met, 1);

    quest_manager().quest_completed_pressed();
    EXPECT_EQ(quest_manager().completed_quests(), std::vector{QUEST_IDS::TUTORIAL_UNLOCK_ANIMAL});
    EXPECT_EQ(quest_manager().active_quest(), nullptr);
    ASSERT_NE(quest_manager().current_waiting_quest(), nullptr);
    EXPECT_EQ(quest_manager().current_waiting_quest()->id, QUEST_IDS::TUTORIAL_REACH_LEVEL_ONE);
    // The first speech came from accepting the quest. The second follows the button press without
    // another tap on the giver, and its quest is still waiting, not active.
    ASSERT_EQ(speeches.size(), 2u) << "the next quest's opening speech";
    EXPECT_EQ(speeches[1].lines, quest(QUEST_IDS::TUTORIAL_REACH_LEVEL_ONE).introduction_dialogue);
}

TEST_F(QuestManagerTest, AQuestThatCompletesByItselfIsFinalizedTheMomentItIsMet) {
    quest_manager().start();
    quest_manager().add_waiting_quest(QUEST_IDS::TUTORIAL_ADD_ANIMALS);
    accept_offered_quest();
    // The animals are added before the signal because the check it triggers reads the zoo's
    // present count. No completion button is pressed here, in contrast to the unlock quest.
    for (int id = 1; id <= 4; ++id) zoo_manager().add_animal(IdRefs::ANIMAL_SPECIES::ZEBRA, id, nullptr);
    signal_bus().animal_placed.emit(4);
    EXPECT_EQ(quest_manager().completed_quests(), std::vector{QUEST_IDS::TUTORIAL_ADD_ANIMALS});
}

TEST_F(QuestManagerTest, TheChainEndsWithTheLastQuestsClosingSpeech) {
    quest_manager().start();
    quest_manager().add_waiting_quest(QUEST_IDS::TUTORIAL_HAVE_CONCESSION_INCOME);
    accept_offered_quest();
    // Concession income counts once its month has closed, so the sale has to come before
    // on_month_pass().
    finance_manager().add_money(100.0, IdRefs::PAYMENT_ADD_TYPES::FOOD_PRODUCT);
    time_manager().on_month_pass();
    quest_manager().quest_completed_pressed();

    ASSERT_EQ(speeches.size(), 2u);
    EXPECT_EQ(speeches[1].type, SPEECH_TYPES::QUEST_END);
    EXPECT_EQ(speeches[1].lines, quest(QUEST_IDS::TUTORIAL_HAVE_CONCESSION_INCOME).closure_dialogue);
    EXPECT_EQ(quest_manager().current_waiting_quest(), nullptr);
}

TEST_F(QuestManagerTest, SkippingTheTutorialCompletesThePendingQuestsAndStopsTheGiver) {
    quest_manager().find_new_quest();
    quest_manager().skip_tutorial();
    EXPECT_TRUE(quest_manager().pending_tutorial_quests().empty());
    EXPECT_EQ(quest_manager().completed_quests().size(), content_manager().quests.size());
    EXPECT_FALSE(chief().is_giving_quest());
    // A second skip must change nothing: the completed list keeps one entry per quest and gains no
    // duplicates.
    quest_manager().skip_tutorial();
    EXPECT_EQ(quest_manager().completed_quests().size(), content_manager().quests.size());
}

TEST_F(QuestManagerTest, TheQuestTimerOffersTheNextQuestWhileNoneIsPlayed) {
    quest_manager().start();
    EXPECT_TRUE(quest_manager().is_quest_timer_running());
    // One full timer interval makes the offer, with no call to find_new_quest() here.
    play(QuestManager::kQuestTimerSeconds);
    ASSERT_NE(quest_manager().current_waiting_quest(), nullptr);
    EXPECT_TRUE(chief().is_giving_quest());
}

TEST_F(QuestManagerTest, LeavingTheGameStartsTheNextZooWithTheWholeChain) {
    quest_manager().start();
    quest_manager().find_new_quest();
    accept_offered_quest();
    quest_manager().skip_tutorial();

    signal_bus().exiting_game_scene.emit();
    EXPECT_EQ(quest_manager().pending_tutorial_quests().size(), content_manager().quests.size());
    EXPECT_TRUE(quest_manager().completed_quests().empty());
    EXPECT_EQ(quest_manager().active_quest(), nullptr);
    EXPECT_FALSE(quest_manager().is_quest_timer_running());
    // A new chief is created so that the lack of a second speech cannot be put down to a missing
    // giver. The single speech counted below is the one from the quest accepted before leaving.
    staff_manager().generate_chief_zookeeper();
    signal_bus().quest_activated.emit();
    EXPECT_EQ(speeches.size(), 1u) << "the quest events are followed again only after the next start";
}

}  // namespace
}  // namespace zoo
