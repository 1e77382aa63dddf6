/*
 * Checks the tools that put scenery into the world, from the touch to the stored object and its
 * charge. A tree, plant or rock is placed by the tap itself, at the very point touched. A
 * decoration goes through the footprint tool instead: the tap only previews it, and the
 * building_built signal places it at the centre of its cell. Both ways end in the same list of
 * scenery objects, which the tests inspect.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/scenery/scenery_fixture.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;
using DIRECTIONS = IdRefs::DIRECTIONS;
using SCENERY_TYPES = IdRefs::SCENERY_TYPES;
using TILES = TileMapRef::TILES;

class SceneryTools : public SceneryFixture {
  protected:
    const ContentRecord* record_of(SCENERY_TYPES type) const {
        switch (type) {
            case SCENERY_TYPES::TREE:
                return &tree;
            case SCENERY_TYPES::VEGETATION:
                return &plant;
            case SCENERY_TYPES::DECORATION:
                return &decoration;
            case SCENERY_TYPES::ROCK:
                return &rock;
        }
        // Reached only by a value outside the enumerators; leaving out a default lets the compiler
        // warn when one is added.
        return nullptr;
    }
};

TEST_F(SceneryTools, ATapPlacesTheTreePlantOrRockWhereTheTouchBeganAndChargesIt) {
    struct Case {
        TOOLS tool;
        SCENERY_TYPES type;
        double cost;
    };
    const Case cases[] = {{TOOLS::TREE, SCENERY_TYPES::TREE, 100.0},
                          {TOOLS::VEGETATION, SCENERY_TYPES::VEGETATION, 10.0},
                          {TOOLS::ROCK, SCENERY_TYPES::ROCK, 20.0}};
    int x = 0;
    for (const Case& test : cases) {
        select_tool(test.tool, record_of(test.type));
        // An object snapped to its cell would fail the position check below. x++ gives the three
        // taps separate columns, 0 to 2.
        const Vec2 touched = screen_of({x++, 2}) + Vec2{5.0, 3.0};  // off the cell's centre
        const double before = money();
        press(touched);
        release(touched);
        ASSERT_EQ(count(test.type), 1u) << IdRefs::name_of(test.tool);
        EXPECT_EQ(scenery.objects().back()->cached_position, input.touch_start_global_pos());
        EXPECT_DOUBLE_EQ(money(), before - test.cost) << IdRefs::name_of(test.tool);
    }
    select_tool(TOOLS::TREE, &plant);  // a record of another kind places nothing
    tap({5, 2});
    EXPECT_EQ(scenery.objects().size(), 3u);
}

TEST_F(SceneryTools, ADecorationPreviewsOneCellAndBuildPlacesItThereFacingTheLastRotation) {
    decoration.size = {2, 2};
    decoration.possible_directions = {DIRECTIONS::E, DIRECTIONS::N};
    select_tool(TOOLS::DECORATION, &decoration);
    tap({3, 3});
    signal_bus().rotate_building.emit();
    EXPECT_EQ(tile_map_ref().highlight_layer(TileMapRef::LAYERS::HIGHLIGHT).get_used_cells(),
              (std::vector<Cell>{{3, 3}}));
    EXPECT_EQ(highlight_at({3, 3}), HIGHLIGHT_TYPES::BUILDING_N);
    // Read after the tap and the rotation, so the difference below is what the build signal alone
    // costs.
    const double before = money();
    signal_bus().building_built.emit();

    const std::vector<SceneryDecoration*> placed = scenery.objects_of<SceneryDecoration>();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->cell, (Cell{3, 3}));
    EXPECT_EQ(placed[0]->cached_position, centre_of({3, 3}));
    EXPECT_EQ(placed[0]->direction, DIRECTIONS::N);
    EXPECT_EQ(tile_map_ref().get_tile_type({3, 3}), TILES::DECORATION);
    // A 2 x 2 footprint from {3, 3} would have covered {2, 2}.
    EXPECT_EQ(tile_map_ref().get_tile_type({2, 2}), TILES::FREE) << "one cell, whatever the record's size";
    EXPECT_DOUBLE_EQ(money(), before - decoration.cost);
}

TEST_F(SceneryTools, ADecorationThatCannotBePaidIsRefusedByTheManager) {
    spend_all();
    select_tool(TOOLS::DECORATION, &decoration);
    tap({3, 3});
    // The preview judges the cell, not the balance, so it still allows the build. Asserting this
    // first shows that the refusal comes later, with the cell left free and a tooltip that has no
    // position.
    ASSERT_TRUE(input.footprint_tool().can_build());
    signal_bus().building_built.emit();
    EXPECT_TRUE(scenery.objects().empty());
    EXPECT_EQ(tile_map_ref().get_tile_type({3, 3}), TILES::FREE);
    EXPECT_EQ(tooltips, (std::vector<Tooltip>{{tr("TOOLTIP_NOT_ENOUGH_MONEY"), std::nullopt}}));
}

}  // namespace
}  // namespace zoo::testing
