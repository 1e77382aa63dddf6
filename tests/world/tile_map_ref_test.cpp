/*
 * Covers the grid in two parts. The static conversions between cells and positions, the bounds and
 * the area border need no state and run as plain tests. The rest work on the shared grid from
 * tile_map_ref() and check that the cell kind, the enclosure flag, the trees and the two highlight
 * layers change independently of one another. Leaving the game scene resets all of it, which the
 * last test checks by altering each kind of state first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"
#include "engine/nav_grid.h"
#include "support/game_fixture.h"
#include "world/paths/peep_navigation.h"
#include "world/tile_map_ref.h"

namespace zoo {
namespace {

using engine::Cell;
using engine::Vec2;
using TILES = TileMapRef::TILES;
using LAYERS = TileMapRef::LAYERS;
using IdRefs::HIGHLIGHT_TYPES;

using TileMapRefTest = testing::GameFixture;

TEST(TileMapRefConversion, KnownCellsAndTheirCentres) {
    struct Case {
        Cell cell;
        Vec2 centre;
    };
    // The centres follow x = 32 * (cx - cy) and y = 16 * (cx + cy). For {3, 2} that is 32 * 1 = 32
    // and 16 * 5 = 80. The cell {0, 48} lies outside the square and still converts, so the
    // conversion does no bounds check.
    const Case cases[] = {
        {{0, 0}, {0, 0}},         {{1, 0}, {32, 16}},    {{0, 1}, {-32, 16}},
        {{-1, 0}, {-32, -16}},    {{0, -1}, {32, -16}},  {{3, 2}, {32, 80}},
        {{-45, -45}, {0, -1440}}, {{44, 44}, {0, 1408}}, {{0, 48}, {-1536, 768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.cell.x) + "," + ::testing::PrintToString(c.cell.y));
        EXPECT_EQ(TileMapRef::cell_to_position(c.cell), c.centre);
        EXPECT_EQ(TileMapRef::position_to_cell(c.centre), c.cell);
    }
}

TEST(TileMapRefConversion, EveryPointOfADiamondBelongsToItsCell) {
    // Just inside each corner of the diamond of (3, -2), and just across each corner.
    const Vec2 centre = TileMapRef::cell_to_position({3, -2});
    const Cell cell{3, -2};
    // A point belongs to the cell while |dx| / 32 + |dy| / 16 stays below 1. The offset 31.5 gives
    // about 0.98, and so does 15.5 on the other axis.
    EXPECT_EQ(TileMapRef::position_to_cell(centre + Vec2{31.5, 0}), cell);
    EXPECT_EQ(TileMapRef::position_to_cell(centre + Vec2{-31.5, 0}), cell);
    EXPECT_EQ(TileMapRef::position_to_cell(centre + Vec2{0, 15.5}), cell);
    EXPECT_EQ(TileMapRef::position_to_cell(centre + Vec2{0, -15.5}), cell);
    // Just past the middle of an edge: 16 / 32 + 8.5 / 16 is about 1.03, so the point falls in the
    // neighbour. Each of the four edges changes only one coordinate, by one.
    EXPECT_EQ(TileMapRef::position_to_cell(centre + Vec2{16, 8.5}),
              (Cell{4, -2}));  // across the south-east edge
    EXPECT_EQ(TileMapRef::position_to_cell(centre + Vec2{-16, 8.5}), (Cell{3, -1}));   // south-west
    EXPECT_EQ(TileMapRef::position_to_cell(centre + Vec2{-16, -8.5}), (Cell{2, -2}));  // north-west
    EXPECT_EQ(TileMapRef::position_to_cell(centre + Vec2{16, -8.5}), (Cell{3, -3}));   // north-east
}

TEST(TileMapRefConversion, RoundTripsOverTheWholeSquare) {
    // Goes one cell or more past the square on each side. Negative cells matter here, because
    // rounding toward zero and rounding down give different cells for them.
    for (int x = -46; x <= 46; ++x) {
        for (int y = -46; y <= 46; ++y) {
            // ASSERT stops at the first mismatch instead of reporting up to 93 x 93 = 8649 of
            // them.
            ASSERT_EQ(TileMapRef::position_to_cell(TileMapRef::cell_to_position({x, y})), (Cell{x, y}));
        }
    }
}

TEST(TileMapRefConversion, ValidPositionsAreThoseOfTheSquaresCells) {
    struct Case {
        Cell cell;
        bool valid;
    };
    // The square is not symmetric about zero: -45 is the first valid coordinate on each axis and
    // 44 the last.
    const Case cases[] = {{{0, 0}, true},    {{-45, -45}, true}, {{44, 44}, true},  {{-45, 44}, true},
                          {{45, 0}, false},  {{0, 45}, false},   {{-46, 0}, false}, {{0, -46}, false},
                          {{45, 45}, false}, {{0, 48}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.cell.x) + "," + ::testing::PrintToString(c.cell.y));
        // Both questions must agree, one asked by position and the other by cell.
        EXPECT_EQ(TileMapRef::is_valid_position(TileMapRef::cell_to_position(c.cell)), c.valid);
        EXPECT_EQ(TileMapRef::is_in_grid(c.cell), c.valid);
    }
}

TEST_F(TileMapRefTest, AFreshGridHasOnlyTheTenReservedCellsOccupied) {
    const TileMapRef& grid = tile_map_ref();
    std::vector<Cell> occupied = grid.get_occupied_cells();
    ASSERT_EQ(occupied.size(), 10u);
    for (const Cell cell : occupied) {
        // A reserved cell is occupied from the start with the kind OUT_OF_BOUNDS, so it can take
        // no enclosure either.
        EXPECT_TRUE(TileMapRef::is_reserved_tile(cell));
        EXPECT_EQ(grid.get_tile_type(cell), TILES::OUT_OF_BOUNDS);
        EXPECT_TRUE(grid.is_invalid_enclosure_tile(cell));
    }
    // These lie close to the reserved cells {0, 43} and {0, 44} but are ordinary free ground.
    EXPECT_FALSE(grid.is_occupied_tile({3, 44}));
    EXPECT_FALSE(grid.is_invalid_enclosure_tile({-3, 43}));
    EXPECT_FALSE(grid.is_occupied_tile({0, 42}));
}

TEST_F(TileMapRefTest, CellsOutsideTheSquareAnswerAsOccupiedAndNeverChange) {
    TileMapRef& grid = tile_map_ref();
    const std::vector<Cell> outside{{45, 0}, {0, -46}};
    int raised = 0;
    engine::Connection counting = grid.new_occupied_tile.connect([&](Cell) { ++raised; });
    grid.add_occupied_tiles(outside, TILES::PATH);
    grid.add_enclosure_tiles(outside);
    // Adding outside the square is dropped without a signal, so listeners do not hear of cells
    // that do not exist.
    EXPECT_EQ(raised, 0);
    for (const Cell cell : outside) {
        // A cell outside has no kind at all, yet answers as occupied and unfit for an enclosure.
        // Code that only asks whether a cell is taken thus turns it down without a bounds check of
        // its own. Questions about a particular kind answer no.
        EXPECT_EQ(grid.get_tile_type(cell), std::nullopt);
        EXPECT_TRUE(grid.is_occupied_tile(cell));
        EXPECT_TRUE(grid.is_invalid_enclosure_tile(cell));
        EXPECT_FALSE(grid.is_enclosure_tile(cell));
        EXPECT_FALSE(grid.is_path_tile(cell));
        EXPECT_FALSE(grid.is_water_tile(cell));
    }
}

TEST_F(TileMapRefTest, WhichKindsMayBecomeEnclosureCells) {
    struct Case {
        TILES kind;
        bool invalid_for_enclosure;
    };
    // Occupied and unfit for an enclosure are different things: water, feed and an enclosure
    // entrance occupy their cell but may still be enclosed.
    const Case cases[] = {
        {TILES::FREE, false},         {TILES::PATH, true},    {TILES::BUILDING, true},
        {TILES::DECORATION, true},    {TILES::SHELTER, true}, {TILES::WATER, false},
        {TILES::OUT_OF_BOUNDS, true}, {TILES::FEED, false},   {TILES::ENCLOSURE_ENTRANCE, false}};
    const std::vector<Cell> cell{{5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Each change overwrites the kind from the round before, so one cell serves for all the
        // rows.
        tile_map_ref().change_occupied_tiles(cell, c.kind);
        EXPECT_EQ(tile_map_ref().is_invalid_enclosure_tile(cell[0]), c.invalid_for_enclosure);
        EXPECT_EQ(tile_map_ref().is_occupied_tile(cell[0]), c.kind != TILES::FREE);
        EXPECT_EQ(tile_map_ref().is_path_tile(cell[0]), c.kind == TILES::PATH);
        EXPECT_EQ(tile_map_ref().is_water_tile(cell[0]), c.kind == TILES::WATER);
    }
}

TEST_F(TileMapRefTest, OnlyAddingRaisesNewOccupiedTileOncePerCellInListOrder) {
    TileMapRef& grid = tile_map_ref();
    std::vector<Cell> raised;
    engine::Connection recording = grid.new_occupied_tile.connect([&](Cell cell) { raised.push_back(cell); });
    // The order is deliberately unsorted, and {60, 0} lies outside the square, so four cells give
    // three signals.
    const std::vector<Cell> cells{{2, 1}, {1, 1}, {60, 0}, {1, 2}};
    grid.add_occupied_tiles(cells, TILES::DECORATION);
    EXPECT_EQ(raised, (std::vector<Cell>{{2, 1}, {1, 1}, {1, 2}}));
    grid.change_occupied_tiles(cells, TILES::BUILDING);
    grid.remove_occupied_tiles(cells);
    // Still three: neither changing a kind nor freeing a cell raises the signal.
    EXPECT_EQ(raised.size(), 3u);
    EXPECT_FALSE(grid.is_occupied_tile({2, 1}));
}

TEST_F(TileMapRefTest, TheEnclosureFlagIsIndependentOfTheKind) {
    TileMapRef& grid = tile_map_ref();
    const std::vector<Cell> cells{{0, 0}, {1, 0}};
    grid.add_enclosure_tiles(cells);
    // Gives the flagged cells a kind and takes it away again. Freeing a cell must not take it out
    // of its enclosure.
    grid.add_occupied_tiles(cells, TILES::FEED);
    grid.remove_occupied_tiles(cells);
    EXPECT_TRUE(grid.is_enclosure_tile({0, 0}));
    grid.remove_enclosure_tiles(std::vector<Cell>{cells[0]});
    EXPECT_FALSE(grid.is_enclosure_tile({0, 0}));
    EXPECT_TRUE(grid.is_enclosure_tile({1, 0}));
}

TEST_F(TileMapRefTest, FreeingAReservedCellGivesItBackOutOfBounds) {
    TileMapRef& grid = tile_map_ref();
    const std::vector<Cell> cells{{0, 44}, {3, 44}};
    // Path is written over a reserved cell and an ordinary one, so the same removal can be seen to
    // end differently for each.
    grid.change_occupied_tiles(cells, TILES::PATH);
    grid.remove_occupied_tiles(cells);
    EXPECT_EQ(grid.get_tile_type({0, 44}), TILES::OUT_OF_BOUNDS);
    EXPECT_EQ(grid.get_tile_type({3, 44}), TILES::FREE);
}

TEST(TileMapRefBorder, EachCellOnceForEverySideFacingOutOfTheArea) {
    struct Case {
        std::vector<Cell> area;
        std::vector<Cell> border;
    };
    // A cell appears once for each open side, so repeats are meant. A lone cell gives 4 entries,
    // the 2 x 2 block 4 * 2 = 8, and the row of three 3 + 2 + 3 = 8. An empty area gives none.
    const Case cases[] = {
        {{{0, 0}}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {{0, 0}, {0, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 0}, {1, 1}, {1, 1}}},
        {{{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 0}}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TileMapRef::get_area_border_cells(c.area), c.border);
}

TEST_F(TileMapRefTest, TreesPerCellAreAddedErasedAndOutliveNothing) {
    TileMapRef& grid = tile_map_ref();
    auto oak = std::make_unique<engine::Object>();
    auto pine = std::make_unique<engine::Object>();
    grid.add_tree({4, 4}, oak.get());
    grid.add_tree({4, 4}, pine.get());
    // A cell outside the grid takes no tree, and asking for its trees gives an empty list.
    grid.add_tree({90, 0}, oak.get());
    ASSERT_EQ(grid.get_trees({4, 4}).size(), 2u);
    EXPECT_TRUE(grid.get_trees({90, 0}).empty());

    grid.erase_tree({4, 4}, oak.get());
    // Erasing the same tree a second time does nothing and leaves the other tree in place.
    grid.erase_tree({4, 4}, oak.get());
    ASSERT_EQ(grid.get_trees({4, 4}).size(), 1u);
    pine.reset();
    // The grid does not own the trees. Once a tree is destroyed its entry stays in the list but
    // yields null, so a reader must test get() before using it.
    EXPECT_EQ(grid.get_trees({4, 4})[0].get(), nullptr);
}

TEST_F(TileMapRefTest, EachHighlightLayerShowsOneHighlightAtATime) {
    TileMapRef& grid = tile_map_ref();
    const std::vector<Cell> guide{{0, 0}};
    const std::vector<Cell> preview{{1, 0}, {2, 0}};
    EXPECT_FALSE(grid.highlight_layer(LAYERS::HIGHLIGHT).visible);

    grid.apply_highlight(guide, HIGHLIGHT_TYPES::GREEN, LAYERS::TUTORIAL_HIGHLIGHT);
    grid.apply_highlight(preview, HIGHLIGHT_TYPES::RED, LAYERS::HIGHLIGHT);
    // References to the live layers, so the later checks see each change without fetching the
    // layers again.
    const TileLayer& tutorial = grid.highlight_layer(LAYERS::TUTORIAL_HIGHLIGHT);
    const TileLayer& highlight = grid.highlight_layer(LAYERS::HIGHLIGHT);
    EXPECT_TRUE(tutorial.visible);
    EXPECT_EQ(tutorial.get_cell({0, 0}), (Tile{TileMapRef::kHighlightSource, {1, 1}}));
    EXPECT_EQ(highlight.get_cell({2, 0}), (Tile{TileMapRef::kHighlightSource, {1, 0}}));

    grid.apply_highlight(guide, HIGHLIGHT_TYPES::YELLOW, LAYERS::HIGHLIGHT);
    // The new highlight replaces the red preview on this layer, while the tutorial layer keeps its
    // own cell.
    EXPECT_EQ(highlight.get_used_cells(), guide);
    EXPECT_EQ(highlight.get_cell_atlas_coords({0, 0}), (Cell{0, 0}));
    EXPECT_EQ(tutorial.size(), 1u);

    grid.apply_highlight(preview, HIGHLIGHT_TYPES::BULLDOZING, LAYERS::HIGHLIGHT);
    EXPECT_TRUE(highlight.visible);
    // The bulldozing type draws no tiles. It still clears what was shown before and leaves the
    // layer visible.
    EXPECT_TRUE(highlight.empty());

    grid.clear_highlight(LAYERS::TUTORIAL_HIGHLIGHT);
    // Clearing both hides the layer and empties it, so old cells cannot return when it is next
    // shown.
    EXPECT_FALSE(tutorial.visible);
    EXPECT_TRUE(tutorial.empty());
}

TEST_F(TileMapRefTest, HighlightTilesByType) {
    struct Case {
        HIGHLIGHT_TYPES type;
        Cell atlas;
    };
    // Each type maps to a fixed atlas tile. RED_BORDERLESS has none, so the cell reads as
    // kNoAtlas.
    const Case cases[] = {
        {HIGHLIGHT_TYPES::YELLOW, {0, 0}},     {HIGHLIGHT_TYPES::RED, {1, 0}},
        {HIGHLIGHT_TYPES::BLUE, {2, 0}},       {HIGHLIGHT_TYPES::BUILDING_E, {4, 0}},
        {HIGHLIGHT_TYPES::BUILDING_S, {5, 0}}, {HIGHLIGHT_TYPES::BUILDING_W, {6, 0}},
        {HIGHLIGHT_TYPES::BUILDING_N, {7, 0}}, {HIGHLIGHT_TYPES::OUTLINE, {0, 1}},
        {HIGHLIGHT_TYPES::GREEN, {1, 1}},      {HIGHLIGHT_TYPES::RED_BORDERLESS, TileLayer::kNoAtlas}};
    for (const Case& c : cases) {
        tile_map_ref().apply_highlight(std::vector<Cell>{Cell{3, 3}}, c.type, LAYERS::HIGHLIGHT);
        EXPECT_EQ(tile_map_ref().highlight_layer(LAYERS::HIGHLIGHT).get_cell_atlas_coords({3, 3}), c.atlas);
    }
}

TEST_F(TileMapRefTest, AValueOutsideLayersIsIgnored) {
    TileMapRef& grid = tile_map_ref();
    grid.apply_highlight(std::vector<Cell>{Cell{0, 0}}, HIGHLIGHT_TYPES::RED, LAYERS::HIGHLIGHT);
    // A cast can produce a value that names no layer. Applying or clearing with it must leave the
    // existing highlight alone.
    const auto unknown = static_cast<LAYERS>(2);
    grid.apply_highlight(std::vector<Cell>{Cell{5, 5}}, HIGHLIGHT_TYPES::RED, unknown);
    grid.clear_highlight(unknown);
    EXPECT_EQ(grid.highlight_layer(LAYERS::HIGHLIGHT).get_used_cells(), (std::vector<Cell>{{0, 0}}));
}

TEST_F(TileMapRefTest, TheDebugHighlightShowsOccupiedCellsForTenSeconds) {
    TileMapRef& grid = tile_map_ref();
    grid.change_occupied_tiles(std::vector<Cell>{Cell{7, 7}}, TILES::WATER);
    engine::LogCapture log;
    grid.debug_highlight_occupied();
    EXPECT_EQ(log.count("DEBUG HIGHLIGHT"), 1);
    const TileLayer& highlight = grid.highlight_layer(LAYERS::HIGHLIGHT);
    // The ten reserved cells plus the water cell at {7, 7}.
    EXPECT_EQ(highlight.size(), 11u);
    EXPECT_EQ(highlight.get_cell_atlas_coords({7, 7}), (Cell{1, 0}));
    // Checks both sides of the ten seconds: still shown at 9.9, gone at 10.1.
    play(9.9);
    EXPECT_TRUE(highlight.visible);
    play(0.2);
    EXPECT_FALSE(highlight.visible);
    EXPECT_TRUE(highlight.empty());
}

TEST_F(TileMapRefTest, LeavingTheGameSceneBuildsTheGridAfresh) {
    TileMapRef& grid = tile_map_ref();
    auto tree = std::make_unique<engine::Object>();
    // Alters each kind of state once, so a part left out of the reset would show below. The path
    // on {0, 43} overwrites a reserved cell on purpose.
    grid.add_occupied_tiles(std::vector<Cell>{Cell{1, 1}}, TILES::SHELTER);
    grid.add_enclosure_tiles(std::vector<Cell>{Cell{1, 1}});
    grid.change_occupied_tiles(std::vector<Cell>{Cell{0, 43}}, TILES::PATH);
    grid.add_tree({2, 2}, tree.get());
    grid.layers().path.set_cell({0, 0}, {0, {1, 1}});
    grid.apply_highlight(std::vector<Cell>{Cell{0, 0}}, HIGHLIGHT_TYPES::RED, LAYERS::HIGHLIGHT);
    PeepNavigation navigation;
    // The grid keeps only the address of this local object. The signal below sets it back to null
    // before the object goes out of scope.
    grid.set_navigation_rid(&navigation);

    signal_bus().exiting_game_scene.emit();

    // The same reference is read after the signal: the grid is rebuilt in place, with only the ten
    // reserved cells occupied.
    EXPECT_EQ(grid.get_occupied_cells().size(), 10u);
    EXPECT_EQ(grid.get_tile_type({0, 43}), TILES::OUT_OF_BOUNDS);
    EXPECT_FALSE(grid.is_enclosure_tile({1, 1}));
    EXPECT_TRUE(grid.get_trees({2, 2}).empty());
    EXPECT_TRUE(grid.layers().path.empty());
    EXPECT_FALSE(grid.highlight_layer(LAYERS::HIGHLIGHT).visible);
    EXPECT_EQ(grid.get_navigation_rid(), nullptr);
}

}  // namespace
}  // namespace zoo
