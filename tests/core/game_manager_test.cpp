/*
 * Drives the game manager through its calls and the signal bus, then reads its flags back. The
 * manager derives from GameFlags, which holds what belongs to one game, while the player's
 * settings sit outside that base and outlive a game. Leaving the game scene is announced only by a
 * signal, and the tests rely on the managers listening to it to return to their starting state.
 * The last test checks this across the time and data managers too.
 */
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace zoo {
namespace {

using GameManagerTest = testing::GameFixture;

TEST_F(GameManagerTest, AFreshManagerHoldsTheInitialFlagsAndSettings) {
    const GameManager& game = game_manager();
    EXPECT_EQ(GameManager::playable_area_size, 90);
    EXPECT_FALSE(game.game_running);
    EXPECT_FALSE(game.is_new_game);
    EXPECT_FALSE(game.is_load_game);
    EXPECT_EQ(game.starting_expedition, nullptr);
    EXPECT_EQ(game.zoo_world_position, engine::Vec2{});
    EXPECT_FALSE(game.is_sandbox);
    EXPECT_FALSE(game.is_all_unlocked);
    EXPECT_TRUE(game.is_day);
    EXPECT_FALSE(game.free_cam_mode);
    EXPECT_FALSE(game.is_screen_busy);
    EXPECT_FALSE(game.is_debug_mode);
    EXPECT_FALSE(game.has_unlocked_new_game_plus);
    EXPECT_TRUE(game.first_time_expedition);
    EXPECT_EQ(game.global_sensitivity_multiplier, 1.0);
    EXPECT_EQ(game.zoom_sensitivity_multiplier, 1.0);
    EXPECT_EQ(game.current_camera_zoom_index, 2);
}

TEST_F(GameManagerTest, StartingTheGameRunsItAndRebuildsTheVisitorsNavigation) {
    int rebuilds = 0;
    // The listener adds one only if game_running is already true when the signal arrives. A
    // rebuild sent before the flag is set would count as 0 and fail the test, so this checks the
    // order as well as the number.
    engine::Connection rebuild = signal_bus().peep_navigation_changed.connect(
        [&] { rebuilds += game_manager().game_running ? 1 : 0; });
    game_manager().start_game();
    EXPECT_TRUE(game_manager().game_running);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(GameManagerTest, TogglingTheDayTwiceGoesToNightAndBack) {
    std::vector<std::string> events;
    engine::Connection night = signal_bus().start_night.connect([&] { events.push_back("night"); });
    engine::Connection day = signal_bus().start_day.connect([&] { events.push_back("day"); });
    game_manager().toggle_day();
    EXPECT_FALSE(game_manager().is_day);
    game_manager().toggle_day();
    EXPECT_TRUE(game_manager().is_day);
    // The exact list also proves that each toggle sends one signal and not both.
    EXPECT_EQ(events, (std::vector<std::string>{"night", "day"}));
}

TEST_F(GameManagerTest, LeavingTheGameSceneClearsTheGamesFlagsAndKeepsTheSettings) {
    // Each value is first moved away from its fresh one, since a flag left at its default would
    // pass whether or not it is reset. The day flag is changed through toggle_day() and the
    // running flag through start_game().
    GameManager& game = game_manager();
    game.is_new_game = true;
    game.is_load_game = true;
    game.starting_expedition = &content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA);
    game.zoo_world_position = {120.0, -40.0};
    game.is_sandbox = true;
    game.is_all_unlocked = true;
    game.free_cam_mode = true;
    game.is_screen_busy = true;
    game.toggle_day();
    game.start_game();
    game.is_debug_mode = true;
    game.has_unlocked_new_game_plus = true;
    game.first_time_expedition = false;
    game.global_sensitivity_multiplier = 1.5;
    game.zoom_sensitivity_multiplier = 0.5;
    game.current_camera_zoom_index = 4;

    signal_bus().exiting_game_scene.emit();

    // The cast compares just the GameFlags part, so a flag added there falls under this check
    // without a new line. The settings below must stay out of that base, or resetting it would
    // wipe them.
    EXPECT_EQ(static_cast<const GameFlags&>(game), GameFlags{});
    EXPECT_TRUE(game.is_debug_mode);
    EXPECT_TRUE(game.has_unlocked_new_game_plus);
    EXPECT_FALSE(game.first_time_expedition);
    EXPECT_EQ(game.global_sensitivity_multiplier, 1.5);
    EXPECT_EQ(game.zoom_sensitivity_multiplier, 0.5);
    EXPECT_EQ(game.current_camera_zoom_index, 4);
}

TEST_F(GameManagerTest, AnInfiniteMoneyGameLeavesNoChoiceToTheNextGame) {
    game_manager().is_new_game = true;
    game_manager().is_sandbox = true;
    game_manager().start_game();
    signal_bus().exiting_game_scene.emit();

    // The second game sets nothing but is_new_game, so a sandbox flag still true here could only
    // come from the first game.
    game_manager().is_new_game = true;
    game_manager().start_game();
    EXPECT_FALSE(game_manager().is_sandbox);
    EXPECT_FALSE(game_manager().is_all_unlocked);
}

// Until the world has its path and visitor managers, nothing is laid and nobody visits.
TEST_F(GameManagerTest, AnEmptyWorldHasNoPathsAndNoVisitors) {
    EXPECT_EQ(game_manager().get_count_of_built_paths(), 0);
    EXPECT_EQ(game_manager().get_peep_count(), 0);
}

// One run of the program holds several games; the second starts from the state the first started from.
TEST_F(GameManagerTest, TwoGamesInOneRunStartFromTheSameState) {
    struct StartState {
        GameFlags flags;
        engine::Json time_data;
        std::int64_t last_save = 0;
        bool first_month = false;
        std::deque<int> modifiers;

        // The defaulted comparison covers every member, so a new piece of start state needs only a
        // field here and a value in the lambda below.
        bool operator==(const StartState&) const = default;
    };
    auto start_state = [] {
        // The flags are copied out of the manager by value, so the snapshot does not follow later
        // changes. The values must keep the order of the fields.
        return StartState{game_manager(), time_manager().to_dict(), time_manager().last_save_unix_time(),
                          time_manager().is_first_month_in_session(), data_manager().modifier_list()};
    };
    const StartState fresh = start_state();

    game_manager().is_new_game = true;
    game_manager().is_all_unlocked = true;
    game_manager().starting_expedition = &content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA);
    time_manager().start_timer();
    play(2.0);
    game_manager().start_game();
    game_manager().toggle_day();
    play(3 * TimeManager::default_month_time + 7.0);
    data_manager().add_peep_group_modifiers({3, 1, 4});
    signal_bus().game_saved.emit();
    // Three full months after month 1 give month 4. Without this check the final comparison could
    // pass merely because time never moved.
    ASSERT_EQ(time_manager().current_month, 4);

    signal_bus().exiting_game_scene.emit();

    EXPECT_EQ(start_state(), fresh);
}

}  // namespace
}  // namespace zoo
