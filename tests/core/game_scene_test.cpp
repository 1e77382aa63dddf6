/*
 * Runs a whole new zoo and plays it as a player would: input events go through the router, other
 * steps come from signals or from the handlers of the in-game screen, and the results are read
 * from the managers and the tile map. The fixture chooses the zoo, builds and starts the scene,
 * and lets it run before a test body begins. Game time moves only when a test plays frames or
 * seconds, so an effect that needs time has to be waited for. Cells are turned into screen points
 * through the live camera.
 */
#include "scene/game_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "animals/animal_storage_manager.h"
#include "core/new_zoo.h"
#include "services/helpers.h"
#include "ui/debug_box.h"
#include "world/world_fixture.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Key;
using engine::KeyInput;
using engine::KeyState;

// A new zoo played through the whole scene, with the player's input routed as the window routes it.
class GameSceneTest : public GameSceneFixture {
  protected:
    // Key into the content manager's paths; the drag test counts on this kind costing 10 a cell.
    static constexpr int kPavedStone = 3;

    // The 180 frames are three seconds at 60 Hz, so tests start from a zoo that is already running
    // and not from one still starting up.
    GameSceneTest() {
        choose_new_zoo();
        scene_ = std::make_unique<GameScene>();
        scene_->main.start_up();
        finish_start_up();
        frames(180);
    }

    // Displayed frames at 60 Hz: the game steps and the camera glides.
    void frames(int count) {
        // The game steps first, so the scene updates with the state of the same frame.
        for (int frame = 0; frame < count; ++frame) {
            play(engine::GameClock::kStepSeconds);
            scene_->update(engine::GameClock::kStepSeconds);
        }
    }
    // The default capture claims nothing for the interface; passing keyboard = true stands for an
    // interface that has taken the key.
    static void route(const engine::InputEvent& event, engine::UiCapture capture = {}) {
        input_router().route(event, capture);
    }
    // Sends both halves of a key stroke. A key that answers press and release alike would act
    // twice, which is why the F10 test routes single events.
    static void tap_key(Key key) {
        route(KeyInput{key, KeyState::PRESSED});
        route(KeyInput{key, KeyState::RELEASED});
    }
    // The point holds only for the camera's position at the moment of the call, so it is worked
    // out anew for each event.
    engine::Vec2 screen_of(Cell cell) const {
        return scene_->camera.world_to_screen(TileMapRef::cell_to_position(cell));
    }

    // A pointer, because a plain member would be built before the constructor body has chosen the
    // zoo.
    std::unique_ptr<GameScene> scene_;
};

TEST_F(GameSceneTest, ADragWithThePathToolLaysAndChargesThePath) {
    ASSERT_TRUE(game_manager().game_running);
    // Read after start-up, so the difference at the end holds only what happened during the drag
    // and the wait.
    const double money = finance_manager().current_money();
    signal_bus().tool_selected.emit(IdRefs::TOOLS::PATH,
                                    ToolData{.selected_res = &content_manager().paths.at(kPavedStone)});
    constexpr Cell kFrom{-3, 30};
    constexpr Cell kTo{2, 30};
    route(engine::TouchPress{0, screen_of(kFrom)});
    // The press covers the first cell and one drag event follows for each further cell, so no cell
    // of the row is skipped.
    for (int x = kFrom.x + 1; x <= kTo.x; ++x) route(engine::TouchDrag{0, screen_of({x, kTo.y})});
    route(engine::TouchRelease{0, screen_of(kTo)});
    // Ten seconds of play. The balance is compared exactly afterwards, so no other income or cost
    // may fall into this time.
    frames(600);

    for (int x = kFrom.x; x <= kTo.x; ++x) EXPECT_TRUE(tile_map_ref().is_path_tile({x, kTo.y})) << x;
    // From x = -3 to x = 2 there are six cells, at 10 each.
    EXPECT_DOUBLE_EQ(finance_manager().current_money(), money - 6 * 10.0);
}

TEST_F(GameSceneTest, TheGridShowsOnlyInBuildMode) {
    // A reference to the live layer, so each check below reads its current state.
    const TileLayer& grid = tile_map_ref().layers().grid;
    EXPECT_FALSE(grid.visible);
    scene_->in_game_screen.on_build_mode_button_toggled(true);
    EXPECT_TRUE(grid.visible);
    scene_->in_game_screen.on_build_mode_button_toggled(false);
    EXPECT_FALSE(grid.visible);
}

TEST_F(GameSceneTest, DeveloperKeysHideTheInterfaceAndShowOccupiedCells) {
    ASSERT_TRUE(scene_->in_game_screen.is_visible());
    // One tap carries a press and a release yet must flip the interface once.
    tap_key(Key::NUM_1);
    EXPECT_FALSE(scene_->in_game_screen.is_visible());
    tap_key(Key::NUM_1);
    EXPECT_TRUE(scene_->in_game_screen.is_visible());

    // F10 answers the press and the release alike.
    const TileLayer& highlight = tile_map_ref().highlight_layer(TileMapRef::LAYERS::HIGHLIGHT);
    for (const KeyState state : {KeyState::PRESSED, KeyState::RELEASED}) {
        route(KeyInput{Key::F10, state});
        EXPECT_TRUE(highlight.visible);
        EXPECT_EQ(highlight.size(), tile_map_ref().get_occupied_cells().size());
        // Waiting a little past the highlight's time lets the release start with nothing shown, so
        // its highlight cannot be the one left by the press.
        play(TileMapRef::kDebugHighlightSeconds + 0.1);
        EXPECT_TRUE(highlight.size() == 0 || !highlight.visible) << "gone after its time";
    }
}

// The in-game screen's Build button follows the input controller's verdict on the footprint.
TEST_F(GameSceneTest, TheBuildButtonIsEnabledOnlyForAValidFootprint) {
    const building_resource& toilet = *content_manager().services.begin();
    // Checks the whole footprint, because it reaches from the start cell toward smaller
    // coordinates and a free start cell alone proves nothing. The direction has to match the one
    // the tool starts with.
    const auto free_footprint = [&](Cell start) {
        return std::ranges::none_of(
            Helpers::get_building_cells(toilet.size, start, IdRefs::DIRECTIONS::E), [](Cell cell) {
                return tile_map_ref().is_occupied_tile(cell) || tile_map_ref().is_enclosure_tile(cell);
            });
    };
    Cell free_start{0, 0};
    while (!free_footprint(free_start)) free_start.x += 1;
    // A cell that already carries a path gives the invalid footprint; front() relies on the new
    // zoo having at least one.
    const Cell path_cell = tile_map_ref().get_path_layer_cells().front();
    const auto tap = [&](Cell cell) {
        route(engine::TouchPress{0, screen_of(cell)});
        route(engine::TouchRelease{0, screen_of(cell)});
    };

    scene_->in_game_screen.on_build_mode_button_toggled(true);
    signal_bus().tool_selected.emit(IdRefs::TOOLS::BUILDING, ToolData{.selected_res = &toilet});
    // Choosing the tool is not enough: there is no footprint to judge until a cell is tapped.
    EXPECT_FALSE(scene_->in_game_screen.is_build_button_enabled());
    tap(free_start);
    EXPECT_TRUE(scene_->in_game_screen.is_build_button_enabled());
    tap(path_cell);
    EXPECT_FALSE(scene_->in_game_screen.is_build_button_enabled());
    // Going back to the valid cell shows that a refusal does not stick. Pressing Build then uses
    // up the footprint and puts the tool away.
    tap(free_start);
    scene_->in_game_screen.on_build_pressed();
    EXPECT_FALSE(scene_->in_game_screen.is_build_button_enabled());
    EXPECT_EQ(scene_->input.current_tool(), IdRefs::TOOLS::NONE);
}

TEST_F(GameSceneTest, TheSceneryAndWaterToolsBuildThroughTheScene) {
    const auto all_free = [](Cell from, Cell to) {
        return std::ranges::none_of(rect_cells(from, to), [](Cell cell) {
            return tile_map_ref().is_occupied_tile(cell) || tile_map_ref().is_enclosure_tile(cell);
        });
    };
    // Columns 0 to 3 are for the lake, and column 5 takes the tree in row 0 and the decoration in
    // row 3. Column 4 stays empty, so neither object touches the water.
    Cell corner{0, 0};  // of a free block of 4 x 4 cells, and a free cell beside it
    while (!all_free(corner, corner + Cell{5, 3})) corner.x += 1;
    const auto tap = [&](Cell cell) {
        route(engine::TouchPress{0, screen_of(cell)});
        route(engine::TouchRelease{0, screen_of(cell)});
    };
    const std::size_t trees = scene_->main.scenery_manager.objects_of<SceneryTree>().size();

    signal_bus().tool_selected.emit(IdRefs::TOOLS::TREE,
                                    ToolData{.selected_res = &*content_manager().trees.begin()});
    // The tree stands after the tap alone, while the decoration below also needs the Build button.
    tap(corner + Cell{5, 0});
    EXPECT_EQ(scene_->main.scenery_manager.objects_of<SceneryTree>().size(), trees + 1);

    scene_->in_game_screen.on_build_mode_button_toggled(true);
    signal_bus().tool_selected.emit(IdRefs::TOOLS::DECORATION,
                                    ToolData{.selected_res = &*content_manager().decoration.begin()});
    tap(corner + Cell{5, 3});
    scene_->in_game_screen.on_build_pressed();
    EXPECT_EQ(tile_map_ref().get_tile_type(corner + Cell{5, 3}), TileMapRef::TILES::DECORATION);

    signal_bus().tool_selected.emit(IdRefs::TOOLS::WATER,
                                    ToolData{.selected_res = &*content_manager().lakes.begin()});
    // The twelve border cells of a 4 x 4 square in walking order, the last one next to the first,
    // so the outline closes. The lake must fill the inside as well: 12 border cells and 4 inner
    // ones make 16.
    const Cell ring[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2},
                         {3, 3}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}};
    route(engine::TouchPress{0, screen_of(corner)});
    for (const Cell step : ring) route(engine::TouchDrag{0, screen_of(corner + step)});
    route(engine::TouchRelease{0, screen_of(corner + ring[11])});
    frames(2);
    ASSERT_EQ(scene_->main.water_manager.lakes().size(), 1u);
    EXPECT_EQ(scene_->main.water_manager.lakes().front()->cells().size(), 16u);
}

// F9 opens the debug box when the interface leaves the key alone and the screen is free; a species
// button there stores a new animal, which the animal carousel hears of.
TEST_F(GameSceneTest, F9OpensTheDebugBoxWhoseSpeciesButtonsStoreAnimals) {
    route(KeyInput{Key::F9, KeyState::PRESSED}, {.keyboard = true});
    route(KeyInput{Key::F9, KeyState::RELEASED}, {.keyboard = true});
    EXPECT_EQ(scene_->popups.opened_popup(), nullptr) << "the interface took the key";
    game_manager().is_screen_busy = true;
    tap_key(Key::F9);
    EXPECT_EQ(scene_->popups.opened_popup(), nullptr) << "a speech holds the screen";
    game_manager().is_screen_busy = false;

    tap_key(Key::F9);
    // The cast gives null both for no popup and for a popup of another kind, so the assertion has
    // to come before any use of the box.
    auto* box = dynamic_cast<DebugBox*>(scene_->popups.opened_popup());
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(scene_->in_game_screen.is_visible());

    AnimalStorageManager& storage = animal_storage_manager();
    const int stored = storage.current_stored_count();
    const std::size_t cards = scene_->in_game_screen.carousel().cards().size();
    int updates = 0;
    const engine::Connection counted = storage.stored_animals_updated.connect([&] { ++updates; });
    box->on_species_pressed(*box->animal_list().back().species);
    EXPECT_EQ(storage.current_stored_count(), stored + 1);
    // One stored animal must send one update and add one card; a second signal could make the
    // carousel rebuild twice.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(scene_->in_game_screen.carousel().cards().size(), cards + 1);

    box->on_close_pressed();
    // The popup is looked at only after a frame has passed, not straight after the close button.
    frames(1);
    EXPECT_EQ(scene_->popups.opened_popup(), nullptr);
    EXPECT_TRUE(scene_->in_game_screen.is_visible());
}

// A box that replaces the debug box ends its speed hold.
TEST_F(GameSceneTest, ReplacingTheDebugBoxWhileItsSpeedButtonIsHeldEndsTheHold) {
    signal_bus().open_box.emit(IdRefs::UI_BOXES::DEBUG_MENU);
    auto* box = dynamic_cast<DebugBox*>(scene_->popups.opened_popup());
    ASSERT_NE(box, nullptr);
    box->press("DebugSpeedTime");
    // Confirms that the hold is active, since otherwise the final scale of 1.0 would prove
    // nothing. The button is never released, so the replacement alone has to end it.
    ASSERT_DOUBLE_EQ(game_clock().time_scale(), FastForwardHold::kScale);

    signal_bus().open_box.emit(IdRefs::UI_BOXES::ANIMAL_STORAGE);
    frames(1);
    EXPECT_DOUBLE_EQ(game_clock().time_scale(), 1.0);
}

}  // namespace
}  // namespace zoo::testing
