/*
 * Draws outlines by touch and follows them from points to preview to lake. While the finger is
 * down, the tool collects points and the water manager shows them as a coloured placeholder; the
 * release makes a lake or drops the outline. Whether the outline is accepted, refused, interrupted
 * or cancelled, the placeholder must be empty afterwards. The fixture selects the water tool with
 * a lake record up front, so a test can start straight with a press.
 */
#include "world/tools/water_tool.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/content_manager.h"
#include "world/enclosures/enclosure.h"
#include "world/tools/tool_scene_fixture.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;
using TILES = TileMapRef::TILES;

class WaterToolTest : public ToolSceneFixture {
  protected:
    WaterToolTest() { select_tool(TOOLS::WATER, &content_manager().lakes.at(IdRefs::LAKES::SANDY_LAKE)); }

    // The edge of the block x 1..4, y -5..-2, each cell once, going round.
    static std::vector<Cell> ring() {
        // A 4 x 4 block has 12 edge cells and 4 inside. Neighbours in the list touch, and the
        // last, {1, -4}, touches the first, so the line surrounds the block without returning to
        // its start.
        return {{1, -5}, {2, -5}, {3, -5}, {4, -5}, {4, -4}, {4, -3},
                {4, -2}, {3, -2}, {2, -2}, {1, -2}, {1, -3}, {1, -4}};
    }
    // A finger on the first cell's centre, dragged through the others' centres, still held.
    void draw_through(const std::vector<Cell>& cells) {
        press(screen_of(cells.front()));
        for (std::size_t i = 1; i < cells.size(); ++i) move_to(screen_of(cells[i]));
    }
    std::size_t water_cells() const {
        std::size_t found = 0;
        // Counts over the whole map, so water outside the outline would show up too.
        for (const Cell cell : tile_map_ref().get_occupied_cells())
            found += tile_map_ref().get_tile_type(cell) == TILES::WATER ? 1 : 0;
        return found;
    }
};

TEST_F(WaterToolTest, AnOutlineDrawnInsideAnEnclosureBecomesItsLake) {
    // Spans x 0..7 and y -6..-1, so the outline runs inside it without using its border cells.
    enclosure_manager->build_enclosure({.cells = rect_cells({0, -6}, {7, -1}),
                                        .fence = &content_manager().fences.at(IdRefs::FENCE_TYPES::SMALL)});
    play(engine::GameClock::kStepSeconds);
    Enclosure& enclosure = *enclosure_manager->get_enclosure_by_cell({0, -6});
    ASSERT_FALSE(enclosure.water_availability());

    draw_through(ring());
    EXPECT_EQ(input.water_tool().water_points().size(), 12u) << "one point at each centre";
    EXPECT_EQ(water_manager.placeholder().color, WaterManager::kValidPreviewColor);
    release(screen_of(ring().back()));
    play(engine::GameClock::kStepSeconds);

    ASSERT_EQ(water_manager.lakes().size(), 1u);
    EXPECT_EQ(water_cells(), 16u) << "the ring and the four cells inside it";
    for (const Cell cell : rect_cells({1, -5}, {4, -2}))
        EXPECT_EQ(water_manager.lake_at(cell), water_manager.lakes()[0]);
    EXPECT_TRUE(enclosure.water_availability());
    EXPECT_TRUE(water_manager.placeholder().points.empty()) << "the preview is cleared";
    EXPECT_FALSE(input.water_tool().is_placing_water());
    EXPECT_TRUE(input.water_tool().water_points().empty());
}

TEST_F(WaterToolTest, APointIsAddedOnlyOnceTheTouchHasMovedFarEnoughFromTheLastOne) {
    const Vec2 start = screen_of({0, 0});
    // Subtracting two converted points cancels the camera's offset and leaves its scale.
    const double zoom = camera.world_to_screen({WaterTool::kPointSpacing, 0.0}).x -
                        camera.world_to_screen({0.0, 0.0}).x;  // screen pixels of the spacing
    press(start);
    // The distance is taken from the last point kept, not from the last event. 1.1 is kept; 1.5
    // and 2.0 are 0.4 and 0.9 spacings beyond it and are skipped; 2.2 is 1.1 beyond it and is
    // kept.
    for (const double share : {0.5, 0.9, 1.1, 1.5, 2.0, 2.2}) move_to(start + Vec2{share * zoom, 0.0});
    ASSERT_EQ(input.water_tool().water_points().size(), 3u) << "the start, beyond 1 and beyond 2 spacings";
    EXPECT_NEAR(input.water_tool().water_points()[1].x - input.water_tool().water_points()[0].x,
                1.1 * WaterTool::kPointSpacing, 1e-6);
    EXPECT_FALSE(water_manager.placeholder().points.empty());
}

TEST_F(WaterToolTest, TheOutlineOverAnOccupiedCellPreviewsRedAndMakesNoLake) {
    // The third cell of the ring. One occupied cell refuses the whole outline, and the tooltip
    // appears at that cell.
    add_tiles({{3, -5}}, TILES::PATH);
    draw_through(ring());
    EXPECT_EQ(water_manager.placeholder().color, WaterManager::kInvalidPreviewColor);
    release(screen_of(ring().back()));
    EXPECT_TRUE(water_manager.lakes().empty());
    EXPECT_EQ(tooltips,
              (std::vector<Tooltip>{{tr("TOOLTIP_OCCUPIED_TILE"), TileMapRef::cell_to_position({3, -5})}}));
    EXPECT_TRUE(water_manager.placeholder().points.empty());
}

TEST_F(WaterToolTest, ASecondFingerDropsTheOutline) {
    draw_through(ring());
    press(screen_of({8, 8}), 1);
    EXPECT_FALSE(input.water_tool().is_placing_water());
    EXPECT_TRUE(water_manager.placeholder().points.empty());
    // Neither release may finish the dropped outline, so both are sent before the lakes are
    // counted.
    release(screen_of({8, 8}), 1);
    release(screen_of(ring().back()));
    EXPECT_TRUE(water_manager.lakes().empty());
    EXPECT_EQ(water_cells(), 0u);
}

TEST_F(WaterToolTest, AReleaseOnTheCancelAreaMakesNoLake) {
    draw_through(ring());
    signal_bus().cancel_placement_entered.emit(true);
    move_to(screen_of({6, -6}));
    release(screen_of({6, -6}));
    EXPECT_TRUE(water_manager.lakes().empty());
    EXPECT_FALSE(input.water_tool().is_placing_water());
    EXPECT_TRUE(water_manager.placeholder().points.empty());
    // Unlike a refused outline, a cancelled one gets no explanation.
    EXPECT_TRUE(tooltips.empty());
}

}  // namespace
}  // namespace zoo::testing
