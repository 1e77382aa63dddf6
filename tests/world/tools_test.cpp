/*
 * Exercises the tools that work on a dragged rectangle, for paths, terrain, paint and removal. A
 * press fixes one corner, a move sets the other and repaints the highlight, and the release hands
 * the cells over to be built or cleared. Terrain and paint change at once, while paths are laid
 * over game time, so the path tests call finish_work before they count tiles. The fixture logs the
 * preview signals in one list, which lets a test check their order across signals.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/in_game_screen.h"
#include "world/paths/path_manager.h"
#include "world/world_scene_fixture.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;
using TOOLS = IdRefs::TOOLS;
using TERRAIN_TYPES = IdRefs::TERRAIN_TYPES;

// The area tools and area bulldozers through touches: the rectangle, its preview, what is built and
// what it costs.
class ToolsTest : public WorldSceneFixture {
  protected:
    ToolsTest() {
        SignalBus& bus = signal_bus();
        connections_.push_back(
            bus.highlight_started.connect([this] { events.push_back("highlight_started"); }));
        connections_.push_back(bus.highlight_ended.connect([this] { events.push_back("highlight_ended"); }));
        connections_.push_back(bus.area_size_label.connect([this](Vec2 size) {
            events.push_back("area_size_label(" + std::to_string(static_cast<int>(size.x)) + " x " +
                             std::to_string(static_cast<int>(size.y)) + ")");
        }));
    }

    const path_resource& dirt_path() const { return content_manager().paths.at(1); }
    const terrain_resource& terrain(TERRAIN_TYPES type) const { return content_manager().terrains.at(type); }
    void set_money(double amount) {
        // Takes off the difference: at a balance of 1000, set_money(5.0) removes 995 and leaves 5.
        finance_manager().remove_money(money() - amount, IdRefs::PAYMENT_REMOVE_TYPES::CONSTRUCTION);
    }
    // Gives the atlas coordinate of the highlight, to be compared with kYellow and kRed. A cell
    // without a tile gives nullopt, which equals neither.
    std::optional<Cell> highlight_at(Cell cell) const {
        const std::optional<Tile> tile =
            tile_map_ref().highlight_layer(TileMapRef::LAYERS::HIGHLIGHT).get_cell(cell);
        return tile ? std::optional<Cell>(tile->atlas) : std::nullopt;
    }
    // The atlas row tells which ground a cell has; for sand it is the record's atlas.y.
    int ground_row(Cell cell) const { return tile_map_ref().layers().terrain.main.get_cell_row(cell); }
    bool painted(Cell cell) const { return tile_map_ref().layers().decoration.main.has_cell(cell); }

    static constexpr Cell kYellow{0, 0};
    static constexpr Cell kRed{1, 0};
    std::vector<std::string> events;

  private:
    std::vector<engine::Connection> connections_;
};

// 5 x 3 cells make 15 tiles, which cost 150 together: 5 - 150 = -145. The balance may go negative;
// the rectangle is not cut short to fit it.
TEST_F(ToolsTest, APathRectangleIsLaidWholeWhateverTheBalance) {
    select_tool(TOOLS::PATH, &dirt_path());
    set_money(5.0);
    const int paths_before = path_manager->get_path_tile_count();

    drag({0, 0}, {4, 2});
    finish_work();

    EXPECT_EQ(path_manager->get_path_tile_count(), paths_before + 15);
    for (const Cell cell : rect_cells({0, 0}, {4, 2})) EXPECT_TRUE(tile_map_ref().is_path_tile(cell));
    EXPECT_DOUBLE_EQ(money(), -145.0);
    // The release adds highlight_ended last, so the final size label is the entry before it.
    EXPECT_EQ(events.at(events.size() - 2), "area_size_label(5 x 3)");
    EXPECT_EQ(input.cells().size(), 0u) << "cleared after the release";
}

// The drag runs toward smaller coordinates, from {2, 1} to {0, 0}, yet the list starts at the
// smallest corner, with y running fastest: {0, 1} comes before {1, 0}.
TEST_F(ToolsTest, TheRectangleListsItsCellsColumnByColumn) {
    select_tool(TOOLS::PATH, &dirt_path());
    press(screen_of({2, 1}));
    move_to(screen_of({0, 0}));
    EXPECT_EQ(input.cells(), (std::vector<Cell>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
}

TEST_F(ToolsTest, APathOverAnEnclosurePreviewsRedAndLaysNothing) {
    select_tool(TOOLS::PATH, &dirt_path());
    // One enclosure cell in the middle is enough: the corners {0, 0} and {4, 2} carry no enclosure
    // and still turn red.
    const std::vector<Cell> fenced{{2, 1}};
    tile_map_ref().add_enclosure_tiles(fenced);
    const double money_before = money();
    const int paths_before = path_manager->get_path_tile_count();

    press(screen_of({0, 0}));
    move_to(screen_of({4, 2}));
    EXPECT_EQ(highlight_at({0, 0}), kRed);
    EXPECT_EQ(highlight_at({4, 2}), kRed);
    release(screen_of({4, 2}));
    finish_work();

    EXPECT_EQ(path_manager->get_path_tile_count(), paths_before);
    EXPECT_DOUBLE_EQ(money(), money_before);
}

TEST_F(ToolsTest, ATouchWithoutADragSelectsNothingAndTheSmallestDragOneCell) {
    select_tool(TOOLS::PATH, &dirt_path());
    const int paths_before = path_manager->get_path_tile_count();
    press(screen_of({0, 0}));
    release(screen_of({0, 0}));
    finish_work();
    EXPECT_EQ(path_manager->get_path_tile_count(), paths_before);

    press(screen_of({0, 0}));
    // It takes a move event to make a rectangle, and one that stays in the pressed cell will do.
    move_to(screen_of({0, 0}));
    EXPECT_EQ(input.cells(), (std::vector<Cell>{{0, 0}}));
    EXPECT_EQ(highlight_at({0, 0}), kYellow);
    release(screen_of({0, 0}));
    finish_work();
    EXPECT_EQ(path_manager->get_path_tile_count(), paths_before + 1);
}

// The in-game screen hides itself, and drops the tool, when it hears that the interface is hidden.
TEST_F(ToolsTest, APathDragUnderTheInGameScreenKeepsItsTool) {
    InGameScreen screen(display);
    play(engine::GameClock::kStepSeconds);  // the screen settles into its default layout
    select_tool(TOOLS::PATH, &dirt_path());
    const int paths_before = path_manager->get_path_tile_count();
    drag({0, 0}, {2, 0});
    finish_work();
    // Had the drag hidden the interface, the screen would have dropped the tool by now.
    EXPECT_EQ(input.current_tool(), TOOLS::PATH);
    EXPECT_EQ(path_manager->get_path_tile_count(), paths_before + 3);
}

TEST_F(ToolsTest, ThePathToolWithoutARecordFallsBackToNoTool) {
    select_tool(TOOLS::PATH);
    const int paths_before = path_manager->get_path_tile_count();
    drag({0, 0}, {2, 0});
    finish_work();
    // The selection is given up rather than kept without a record, and the drag lays nothing.
    EXPECT_EQ(input.current_tool(), TOOLS::NONE);
    EXPECT_EQ(path_manager->get_path_tile_count(), paths_before);
}

TEST_F(ToolsTest, ADragRaisesItsPreviewEventsAndTheReleaseEndsThem) {
    select_tool(TOOLS::PATH, &dirt_path());
    press(screen_of({0, 0}));
    move_to(screen_of({1, 0}));
    move_to(screen_of({1, 1}));
    release(screen_of({1, 1}));
    // Two moves give two pairs of highlight_started and size label, in that order, and a single
    // highlight_ended closes both.
    EXPECT_EQ(events,
              (std::vector<std::string>{"highlight_started", "area_size_label(2 x 1)", "highlight_started",
                                        "area_size_label(2 x 2)", "highlight_ended"}));
    EXPECT_FALSE(tile_map_ref().highlight_layer(TileMapRef::LAYERS::HIGHLIGHT).visible);
}

// Ground terrain costs 5.0 per changed cell; paint and its removal are free.
TEST_F(ToolsTest, TheTerrainToolsPaintAndUnpaintTheRectangle) {
    const std::vector<Cell> square = rect_cells({0, 0}, {3, 3});
    select_tool(TOOLS::TERRAIN, &terrain(TERRAIN_TYPES::SAND));
    const double money_before = money();
    press(screen_of({0, 0}));
    move_to(screen_of({3, 3}));
    EXPECT_EQ(highlight_at({2, 2}), kYellow);
    release(screen_of({3, 3}));
    // 4 x 4 cells at 5.0 each make 80.
    EXPECT_DOUBLE_EQ(money(), money_before - 80.0);
    for (const Cell cell : square) EXPECT_EQ(ground_row(cell), terrain(TERRAIN_TYPES::SAND).atlas.y);

    select_tool(TOOLS::TERRAIN_PAINT, &terrain(TERRAIN_TYPES::LEAVES));
    drag({0, 0}, {3, 3});
    for (const Cell cell : square) EXPECT_TRUE(painted(cell));

    select_tool(TOOLS::REMOVE_TERRAIN_PAINT);
    press(screen_of({0, 0}));
    move_to(screen_of({1, 3}));
    // Red marks cells to be cleared here, not a refused rectangle: the release does remove their
    // paint.
    EXPECT_EQ(highlight_at({1, 1}), kRed);
    release(screen_of({1, 3}));
    EXPECT_FALSE(painted({1, 1}));
    // The removal covers x 0..1, so the paint at x 2 must survive.
    EXPECT_TRUE(painted({2, 1}));
    EXPECT_DOUBLE_EQ(money(), money_before - 80.0);
}

TEST_F(ToolsTest, TheBulldozerReleasedOnTheCancelAreaRemovesNothing) {
    lay(rect_cells({0, 0}, {2, 0}), dirt_path().atlas_y);
    const double money_before = money();
    select_tool(TOOLS::BULLDOZER_PATH);
    press(screen_of({0, 0}));
    move_to(screen_of({1, 0}));
    EXPECT_EQ(highlight_at({0, 0}), kRed);

    signal_bus().cancel_placement_entered.emit(true);
    EXPECT_FALSE(tile_map_ref().highlight_layer(TileMapRef::LAYERS::HIGHLIGHT).visible);
    // A move after the cancel signal must not bring the preview back.
    move_to(screen_of({2, 0}));
    EXPECT_FALSE(tile_map_ref().highlight_layer(TileMapRef::LAYERS::HIGHLIGHT).visible);
    events.clear();
    release(screen_of({2, 0}));
    finish_work();

    EXPECT_EQ(events, (std::vector<std::string>{"highlight_ended"}));
    // The release resets the cancelled state; left set, it would carry over to the next touch.
    EXPECT_FALSE(input.pressing_canceled());
    for (const Cell cell : rect_cells({0, 0}, {2, 0})) EXPECT_TRUE(tile_map_ref().is_path_tile(cell));
    EXPECT_DOUBLE_EQ(money(), money_before);
}

// The square ends at 44: a drag onto cell 45 keeps the rectangle it had.
TEST_F(ToolsTest, NoDragReachesBeyondTheLastCell) {
    select_tool(TOOLS::TERRAIN, &terrain(TERRAIN_TYPES::SAND));
    const double money_before = money();
    press(screen_of({40, 0}));
    move_to(screen_of({44, 0}));
    move_to(screen_of({45, 0}));
    EXPECT_EQ(input.cells().back(), (Cell{44, 0}));
    release(screen_of({45, 0}));
    // The five cells from x 40 to 44 cost 5.0 each, 25 together. Lifting over cell 45 still builds
    // the rectangle held.
    EXPECT_DOUBLE_EQ(money(), money_before - 25.0);
    EXPECT_EQ(ground_row({44, 0}), terrain(TERRAIN_TYPES::SAND).atlas.y);
}

TEST_F(ToolsTest, AReleaseWhosePressWasOutsideTheZooBuildsNothing) {
    select_tool(TOOLS::TERRAIN, &terrain(TERRAIN_TYPES::SAND));
    const double money_before = money();
    press(screen_of({45, 0}));
    move_to(screen_of({40, 0}));
    // A press outside sets no corner, so moving back inside cannot start a rectangle.
    EXPECT_TRUE(input.cells().empty());
    release(screen_of({40, 0}));
    EXPECT_DOUBLE_EQ(money(), money_before);
    EXPECT_EQ(ground_row({44, 0}), static_cast<int>(TERRAIN_TYPES::GRASS));
}

TEST_F(ToolsTest, PacedLayingEndsWhenTheGameSceneIsLeft) {
    select_tool(TOOLS::PATH, &dirt_path());
    drag({0, 0}, {0, 20});
    play(0.1);
    // The laying of the 21 cells has to be still under way here, or leaving the scene would have
    // nothing to stop.
    ASSERT_EQ(path_manager->work_in_progress(), 1u);

    signal_bus().exiting_game_scene.emit();
    // Read after the signal, so the comparison catches charges from laying that went on during the
    // next two seconds.
    const double money_after = money();
    play(2.0);
    EXPECT_EQ(path_manager->work_in_progress(), 0u);
    EXPECT_DOUBLE_EQ(money(), money_after);
    EXPECT_TRUE(tile_map_ref().get_path_layer_cells().empty());
}

}  // namespace
}  // namespace zoo::testing
