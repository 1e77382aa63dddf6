/*
 * Drives the game scene from entering a zoo to leaving it, and checks what the managers hold and
 * announce on the way. A test enters by enter_new_zoo or enter_saved_zoo, lets finish_start_up
 * carry the scene past its load screen, then moves time with play and waits for background saves
 * with finish_saving. StartUpRecorder merges log lines and signals into one list, because the
 * order between the two kinds is part of what is tested. New and loaded zoos begin differently but
 * are held to the same closing sequence.
 */
#include "scene/main.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/new_zoo.h"
#include "engine/file_io.h"
#include "engine/json.h"
#include "engine/log.h"

namespace zoo {
namespace {

using IdRefs::EXPEDITIONS;
using IdRefs::STAFF_TYPES;

// Records what the start-up announces, log lines and events in one list.
class StartUpRecorder {
  public:
    // Installing the sink returns the one it replaces, which is kept for the destructor. Both the
    // sink and the signal handlers append to events_ as they are called, so the list shows the
    // order of the calls.
    StartUpRecorder()
        : previous_sink_(
              engine::set_log_sink([this](std::string_view line) { events_.emplace_back(line); })) {
        SignalBus& bus = signal_bus();
        connections_.push_back(
            staff_manager().staff_list_changed.connect([this] { events_.push_back("hire list"); }));
        connections_.push_back(
            bus.peep_navigation_changed.connect([this] { events_.push_back("navigation"); }));
        connections_.push_back(
            bus.update_enclosure_land_areas.connect([this] { events_.push_back("enclosure areas"); }));
        connections_.push_back(
            research_manager().unlocked_products_changed.connect([this] { events_.push_back("unlocks"); }));
        connections_.push_back(zoo_manager().peep_count_updated.connect(
            [this](int count) { events_.push_back("peep count " + std::to_string(count)); }));
        connections_.push_back(bus.game_started.connect([this] { events_.push_back("game started"); }));
    }
    // The handlers hold the address of this object: a copy would receive no events of its own, and
    // its destructor would put the old sink back too early.
    StartUpRecorder(const StartUpRecorder&) = delete;
    StartUpRecorder& operator=(const StartUpRecorder&) = delete;
    // Without this, later log lines would be written into a destroyed recorder.
    ~StartUpRecorder() { engine::set_log_sink(previous_sink_); }

    // Whether `expected` came in this order, other events between them allowed.
    bool came_in_order(const std::vector<std::string>& expected) const {
        // One pass is enough, as next moves on only at a match: {A, B} is found in A, X, B but not
        // in B, A. An empty list is found in any run.
        auto next = expected.begin();
        for (const std::string& event : events_) {
            // The end is tested first, because next must not be dereferenced once the last
            // expected event has been found.
            if (next != expected.end() && event == *next) ++next;
        }
        return next == expected.end();
    }

    std::string all_events() const {
        std::string text;
        for (const std::string& event : events_) text += "\n  " + event;
        return text;
    }

  private:
    // Must stay above previous_sink_: members are built in this order, and the initializer of
    // previous_sink_ installs a sink that writes here.
    std::vector<std::string> events_;
    engine::LogSink previous_sink_;
    std::vector<engine::Connection> connections_;
};

// What both roads end with, from the cover's fade to the running game.
std::vector<std::string> with_common_tail(std::vector<std::string> road) {
    // Appended to the events of one road, so a change in the shared sequence is made once for both
    // tests. The texts are compared whole, so they must equal the log lines and the recorder's
    // labels letter for letter.
    for (const char* event :
         {"MAIN - TWEENING LOAD SCREEN", "MAIN - START GAME", "navigation", "MAIN - UPDATE ENCLOSURES",
          "enclosure areas", "unlocks", "peep count 0", "game started", "MAIN - GAME STARTED"}) {
        road.emplace_back(event);
    }
    return road;
}

// Gives null when no chief is employed. The staff list keeps ownership, so the pointer is good
// only while that member of staff stays in the list.
const Staff* chief_zookeeper() {
    const auto& chiefs = staff_manager().staff_list().at(STAFF_TYPES::ZOOKEEPER_UNIQUE);
    return chiefs.empty() ? nullptr : chiefs.begin()->second.get();
}

using MainTest = testing::GameSceneFixture;

TEST_F(MainTest, NewGameRoadRunsInOrderThenTheCommonTail) {
    // Has to exist before the zoo is entered, since it hears only what is announced after its
    // construction.
    StartUpRecorder recorder;
    enter_new_zoo();
    finish_start_up();

    EXPECT_TRUE(recorder.came_in_order(with_common_tail({"hire list"}))) << recorder.all_events();
    EXPECT_TRUE(music_manager().is_world_music_playing()) << "the game started the music";
}

TEST_F(MainTest, NewGameRoadBuildsTheZooOfTheChosenRegion) {
    // The checks up to finish_start_up look at the zoo while the load screen is still up: staff,
    // quest, milestone and month timer are already in place by then, and the interface is still
    // hidden.
    enter_new_zoo({.region = EXPEDITIONS::JAPAN});

    EXPECT_EQ(zoo_manager().starting_zoo_expedition, EXPEDITIONS::JAPAN);
    ASSERT_NE(chief_zookeeper(), nullptr);
    EXPECT_TRUE(chief_zookeeper()->is_giving_quest()) << "the first quest is offered by the chief zookeeper";
    EXPECT_EQ(quest_manager().current_waiting_quest()->id, IdRefs::QUEST_IDS::TUTORIAL_PATHING);
    EXPECT_DOUBLE_EQ(time_manager().get_timer_time_left(), TimeManager::default_month_time);
    ASSERT_NE(zoo_manager().current_zoo_milestone(), nullptr);
    EXPECT_EQ(zoo_manager().current_zoo_milestone()->id, IdRefs::ZOO_LEVELS::VACANT_LOT);
    EXPECT_EQ(staff_manager().available_to_hire().at(STAFF_TYPES::ZOOKEEPER).size(), 3u);
    EXPECT_EQ(staff_manager().available_to_hire().at(STAFF_TYPES::SOCIAL_MEDIA).size(), 3u);
    EXPECT_FALSE(main().is_ui_visible());

    finish_start_up();
    // Taken from the content data, so the check follows the region's list when that changes; the
    // first animal in it must be unlocked at the start.
    const IdRefs::ANIMAL_SPECIES lead_species =
        content_manager().expeditions.at(EXPEDITIONS::JAPAN).possible_animals.front();
    EXPECT_TRUE(research_manager().unlocked_animals.contains(lead_species));
    EXPECT_TRUE(research_manager().unlocked_expeditions.contains(EXPEDITIONS::JAPAN));
}

TEST_F(MainTest, TheCoverHidesTwoSecondsInWhichNothingCanBeCharged) {
    enter_new_zoo();
    EXPECT_TRUE(main().is_load_screen_visible());
    EXPECT_TRUE(audio_mixer().is_bus_mute(engine::AudioMixer::kMaster));

    // Past the wait and halfway through the fade, the alpha should have dropped from 1 to about
    // 0.5. The tolerance allows for the step on which the time ends.
    play(Main::kLoadScreenWaitSeconds + Main::kLoadScreenFadeSeconds / 2);
    EXPECT_NEAR(main().load_screen_alpha(), 0.5, 0.05);
    // Tried while the cover is still fading: the balance must stay at kStartingMoney because the
    // game is not running yet.
    finance_manager().remove_money(500.0, IdRefs::PAYMENT_REMOVE_TYPES::CONSTRUCTION);
    EXPECT_FALSE(game_manager().game_running);
    EXPECT_DOUBLE_EQ(finance_manager().current_money(), FinanceManager::kStartingMoney);

    finish_start_up();
    EXPECT_TRUE(game_manager().game_running);
    EXPECT_FALSE(main().is_load_screen_visible());
    EXPECT_DOUBLE_EQ(main().load_screen_alpha(), 0.0);
    EXPECT_FALSE(audio_mixer().is_bus_mute(engine::AudioMixer::kMaster));
    EXPECT_TRUE(save_manager().is_autosave_running());
}

// One combination of menu choices with the outcome expected from it.
struct ChoiceCase {
    const char* name;
    testing::NewZooChoices choices;
    bool money_shown;
    bool tutorial_offered;
    bool everything_unlocked;
};

class MainChoicesTest : public testing::GameSceneFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MainChoicesTest, ShapeTheMoneyDisplayTheTutorialAndTheUnlocks) {
    const ChoiceCase& test_case = GetParam();
    enter_new_zoo(test_case.choices);
    finish_start_up();

    EXPECT_EQ(main().is_money_container_visible(), test_case.money_shown);
    EXPECT_EQ(!quest_manager().pending_tutorial_quests().empty(), test_case.tutorial_offered);
    EXPECT_EQ(chief_zookeeper()->is_giving_quest(), test_case.tutorial_offered);
    // Compared as a truth value, so it tests both ways: where everything_unlocked is false the
    // sizes must differ, which means that something is still locked. The three checks below work
    // alike.
    EXPECT_EQ(research_manager().unlocked_animals.size() == content_manager().animals.size(),
              test_case.everything_unlocked);
    EXPECT_EQ(research_manager().unlocked_expeditions.size() == content_manager().expeditions.size(),
              test_case.everything_unlocked);
    EXPECT_EQ(research_manager().unlocked_products.size() == content_manager().products.size(),
              test_case.everything_unlocked);
    EXPECT_EQ(research_manager().unlocked_decoration.size() == content_manager().decoration.size(),
              test_case.everything_unlocked);
    EXPECT_EQ(zoo_manager().is_sandbox, test_case.choices.infinite_money);
    EXPECT_EQ(zoo_manager().is_everything_unlocked, test_case.choices.everything_unlocked);
}

// The four combinations of two flags. Infinite money alone hides the money display,
// everything_unlocked alone opens the whole content, and either of them is enough to drop the
// tutorial; "Both" therefore expects false, false, true.
INSTANTIATE_TEST_SUITE_P(
    NewGame, MainChoicesTest,
    ::testing::Values(ChoiceCase{"NeitherChoice", {}, true, true, false},
                      ChoiceCase{"InfiniteMoney", {.infinite_money = true}, false, false, false},
                      ChoiceCase{"EverythingUnlocked", {.everything_unlocked = true}, true, false, true},
                      ChoiceCase{
                          "Both", {.infinite_money = true, .everything_unlocked = true}, false, false, true}),
    [](const ::testing::TestParamInfo<ChoiceCase>& param_info) {
        // Becomes the last part of the test's name, so each name must be unique and made of
        // letters and digits.
        return std::string(param_info.param.name);
    });

TEST_F(MainTest, InfiniteMoneyReadsItsBalanceFromTheStart) {
    enter_new_zoo({.infinite_money = true});
    finish_start_up();
    EXPECT_TRUE(finance_manager().is_amount_available(FinanceManager::kInfiniteMoney));
}

class MainLoadTest : public testing::GameSceneFixture {
  protected:
    // A zoo played for a while, saved and left, as the main menu finds it.
    void save_a_zoo(const testing::NewZooChoices& choices) {
        // Each step depends on the one before: the zoo must be running before the 30 seconds are
        // played, and the scene must be left before a test can enter the saved zoo.
        enter_new_zoo(choices);
        finish_start_up();
        play(30.0);
        leave_game_scene();
    }
};

TEST_F(MainLoadTest, LoadedRoadRestoresTheSaveThenRunsTheCommonTail) {
    save_a_zoo({.region = EXPEDITIONS::CONGO});
    // Created after the first session, whose start-up would otherwise add the common tail to the
    // list before the load begins.
    StartUpRecorder recorder;
    enter_saved_zoo();
    EXPECT_TRUE(main().is_ui_visible());
    EXPECT_EQ(zoo_manager().starting_zoo_expedition, EXPEDITIONS::CONGO);
    // The saved month has lost the first session's start-up and its 30 seconds of play. It is read
    // before finish_start_up, which would take the second start-up off as well.
    EXPECT_NEAR(time_manager().get_timer_time_left(),
                TimeManager::default_month_time - 30.0 - testing::kStartUpSeconds, 0.1);
    finish_start_up();

    EXPECT_TRUE(recorder.came_in_order(with_common_tail({"loading game", "LOAD FINISHED"})))
        << recorder.all_events();
    EXPECT_NE(chief_zookeeper(), nullptr)
        << "a save without staff gets its chief zookeeper when the game starts";
}

TEST_F(MainLoadTest, TheSavedInfiniteMoneyFlagHidesTheMoneyWhateverTheMenuChose) {
    save_a_zoo({.infinite_money = true});
    // Sets the menu's flag against the saved one, so that a hidden money display can only follow
    // from the save.
    game_manager().is_sandbox = false;
    enter_saved_zoo();
    finish_start_up();
    EXPECT_FALSE(main().is_money_container_visible());
    EXPECT_TRUE(quest_manager().pending_tutorial_quests().empty());
}

TEST_F(MainLoadTest, WelcomeBoxOpensOnlyAfterAWholeSecondAway) {
    std::vector<IdRefs::UI_BOXES> opened;
    const engine::Connection boxes =
        signal_bus().open_box.connect([&](IdRefs::UI_BOXES box) { opened.push_back(box); });
    // Listening starts before this first session, so a box opened by the new zoo would also fail
    // the check for an empty list.
    save_a_zoo({});
    enter_saved_zoo();
    finish_start_up();
    EXPECT_TRUE(opened.empty()) << "loaded within the second of its save";
    leave_game_scene();

    // Moves the wall clock alone, while no game scene is open, so the next load finds a long
    // absence.
    wall_clock().advance(3600);
    enter_saved_zoo();
    finish_start_up();
    // Compares the whole list: one welcome box, and no other box beside it.
    EXPECT_EQ(opened, std::vector{IdRefs::UI_BOXES::WELCOME});
}

TEST_F(MainTest, PausingSavesNothingAndResumingRestartsTheAutosave) {
    enter_new_zoo();
    finish_start_up();
    int saves = 0;
    int focus_lost = 0;
    int focus_entered = 0;
    const engine::Connection saved = signal_bus().game_saved.connect([&] { ++saves; });
    const engine::Connection lost = signal_bus().focus_lost.connect([&] { ++focus_lost; });
    const engine::Connection entered = signal_bus().focus_entered.connect([&] { ++focus_entered; });
    // Stops 10 seconds short of an autosave. The 20 seconds after the pause would pass that mark
    // if the countdown had merely gone on, so zero saves proves the restart.
    play(SaveManager::kAutosaveSeconds - 10.0);

    main().on_application_paused();
    main().on_application_resumed();
    play(20.0);
    // Lets a save that had begun reach its signal, without which a count of zero would prove
    // little.
    finish_saving();
    EXPECT_EQ(saves, 0) << "the autosave countdown started again from its full length";
    EXPECT_EQ(focus_lost, 1);
    EXPECT_EQ(focus_entered, 1);
    // With the 20 seconds already played, the new countdown runs out once in this time and not a
    // second time.
    play(SaveManager::kAutosaveSeconds);
    finish_saving();
    EXPECT_EQ(saves, 1);
}

TEST_F(MainTest, LeavingSavesThenExitsTheGameScene) {
    enter_new_zoo();
    finish_start_up();
    std::vector<std::string> order;
    const engine::Connection finished =
        save_manager().finished_saving_game.connect([&] { order.push_back("finished saving"); });
    const engine::Connection exiting =
        signal_bus().exiting_game_scene.connect([&] { order.push_back("exiting game scene"); });
    const engine::Connection left = main().left_game.connect([&] { order.push_back("left game"); });

    // Returns before the save is written; the scene is left only when the save reports its end,
    // hence the empty list until finish_saving.
    main().on_back_to_menu();
    EXPECT_TRUE(order.empty()) << "the save runs on its worker thread";
    finish_saving();
    EXPECT_EQ(order, (std::vector<std::string>{"finished saving", "exiting game scene", "left game"}));
    EXPECT_TRUE(std::filesystem::exists(save_manager().current_save_path()));
    EXPECT_FALSE(game_manager().game_running);
    EXPECT_FALSE(save_manager().is_autosave_running());
}

// Leaving while an autosave is being written: the file then holds the zoo as it was left.
TEST_F(MainTest, LeavingDuringASaveSavesAgainOnceItEnds) {
    enter_new_zoo();
    finish_start_up();
    save_manager().thread_save_game();
    // Makes sure the first save is still under way, or the test would only repeat an ordinary
    // departure.
    ASSERT_TRUE(save_manager().is_saving_game());
    // Changes the balance after the first save began, so the two saves can be told apart by the
    // amount in the file.
    finance_manager().add_money(500.0, IdRefs::PAYMENT_ADD_TYPES::DONATION);
    const double money = finance_manager().current_money();
    bool left = false;
    const engine::Connection leaving = main().left_game.connect([&] { left = true; });

    main().on_back_to_menu();
    finish_saving();
    ASSERT_TRUE(left);
    const std::optional<std::string> text = engine::read_file(save_manager().current_save_path());
    ASSERT_TRUE(text);
    // The balance with the donation can only come from a save made after the one that was running.
    EXPECT_DOUBLE_EQ(engine::Json::parse(*text)["financeData"]["current_money"].get<double>(), money);
}

}  // namespace
}  // namespace zoo
