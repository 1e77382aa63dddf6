/*
 * Checks how the world is put on screen, from choosing cells and detail levels, through painting
 * path, ground and edge tiles, to the order in which objects are drawn. The cell and tile tests
 * call free functions and compare their results with a slow search, a table or single pixels. The
 * renderer tests draw a list of objects through a view onto a recording canvas, then read the
 * recorded draws back in sequence, since a later draw covers an earlier one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/recording_canvas.h"
#include "render/detail_level.h"
#include "render/tile_art.h"
#include "render/visible_cells.h"
#include "render/world_renderer.h"
#include "support/game_fixture.h"
#include "world/enclosures/fence_layout.h"
#include "world/tile_map_ref.h"

namespace zoo {
namespace {

using engine::Cell;
using engine::Vec2;

// Every cell of the bounds whose diamond's box meets the rectangle, found the slow way.
std::vector<Cell> cells_meeting(const WorldRect& rect, const engine::CellRect& bounds) {
    // Tests the 64 by 32 box around each cell's centre, not the diamond itself, so a rectangle
    // touching only an empty corner of the box still counts. The end of the bounds is exclusive.
    // Cells come out row by row, which is not draw order, so the caller sorts them before
    // comparing.
    std::vector<Cell> cells;
    for (int y = bounds.min.y; y < bounds.end.y; ++y) {
        for (int x = bounds.min.x; x < bounds.end.x; ++x) {
            const Vec2 centre = TileMapRef::cell_to_position({x, y});
            if (WorldRect{centre - Vec2{32.0, 16.0}, centre + Vec2{32.0, 16.0}}.meets(rect))
                cells.push_back({x, y});
        }
    }
    return cells;
}

TEST(VisibleCellsTest, VisitsExactlyTheCellsThatMeetTheRectangleInDrawOrder) {
    const engine::CellRect& square = TileMapRef::kSquare;
    // The last rectangle lies wholly beyond the square, so both lists must be empty there and the
    // callback must not run.
    for (const WorldRect rect :
         {WorldRect{{-3000.0, -1800.0}, {3000.0, 1800.0}},  // the whole square
          WorldRect{{-200.0, -100.0}, {227.0, 140.0}}, WorldRect{{2800.0, -40.0}, {3300.0, 60.0}},
          WorldRect{{-1500.0, 600.0}, {-1300.0, 800.0}}, WorldRect{{5000.0, 0.0}, {6000.0, 10.0}}}) {
        std::vector<Cell> visited;
        for_each_visible_cell(rect, square, [&](Cell cell) { visited.push_back(cell); });
        std::vector<Cell> expected = cells_meeting(rect, square);
        // Draw order goes by x + y, which grows down the screen, then by x: (0, 1) comes before
        // (1, 0), and both come before (0, 2). Without this sort the comparison would fail on
        // order even when the same cells were visited.
        std::ranges::sort(expected, [](Cell a, Cell b) {
            return a.x + a.y != b.x + b.y ? a.x + a.y < b.x + b.y : a.x < b.x;
        });
        EXPECT_EQ(visited, expected) << rect.min.x << ", " << rect.min.y;
    }
    // Counts against the area of the square, a check that does not lean on the slow search: a
    // skipped cell or one visited twice would change the total.
    std::size_t all = 0;
    for_each_visible_cell({{-3000.0, -1800.0}, {3000.0, 1800.0}}, square, [&](Cell) { ++all; });
    EXPECT_EQ(all, square.area());
}

TEST(VisibleCellsTest, DetailLevelsFollowTheZoom) {
    struct Case {
        double zoom;
        int level;
    };
    // Neighbouring cases bracket the steps between levels: 1.0 still gives level 2 while 1.3 gives
    // 3. From 6.0 to 10.8 the level stays at 5.
    for (const Case test : {Case{0.2, 0}, Case{0.3, 0}, Case{0.5, 1}, Case{1.0, 2}, Case{1.3, 3},
                            Case{3.0, 4}, Case{6.0, 5}, Case{10.8, 5}}) {
        EXPECT_EQ(detail_level_for(test.zoom), test.level) << test.zoom;
    }
}

// The shape column's sides that lead on to another path cell; the others carry a curb.
TEST(TileArtTest, PathShapesJoinTheirNeighboursSides) {
    struct Case {
        int shape;
        PathSides sides;
    };
    const auto same = [](PathSides a, PathSides b) {
        return a.east == b.east && a.south == b.south && a.west == b.west && a.north == b.north;
    };
    // The eleven shapes are the eleven ways to join two or more of the four sides: six pairs, four
    // triples and all four at shape 2. The flags are filled by position, so they depend on the
    // order in which PathSides declares its sides.
    for (const Case test : {Case{0, {true, false, true, false}}, Case{1, {false, true, false, true}},
                            Case{2, {true, true, true, true}}, Case{3, {true, true, false, false}},
                            Case{4, {true, false, false, true}}, Case{5, {false, true, true, false}},
                            Case{6, {false, false, true, true}}, Case{7, {true, true, true, false}},
                            Case{8, {true, false, true, true}}, Case{9, {false, true, true, true}},
                            Case{10, {true, true, false, true}}}) {
        EXPECT_TRUE(same(path_shape_sides(test.shape), test.sides)) << test.shape;
    }
}

// A tile covers its diamond and a pixel around it: opaque at the centre, clear in the box's corners.
TEST(TileArtTest, GroundTilesCoverTheirDiamondAndAPixelMore) {
    const TerrainLook grass{engine::Color::hex(0x6aa84f), engine::Color::hex(0x88c46a),
                            TerrainPattern::GRASS};
    // Several scales are tried because the tile's size follows the scale while its margin is
    // counted in pixels.
    for (const int level : {0, 2, 5}) {
        const double scale = detail_scale(level);
        const engine::Image tile = make_ground_tile(grass, 0, scale);
        ASSERT_EQ(tile.width(), TileFrame::width(scale));
        ASSERT_EQ(tile.height(), TileFrame::height(scale));
        EXPECT_EQ(tile.pixel(tile.width() / 2, tile.height() / 2).a, 255);
        EXPECT_EQ(tile.pixel(0, 0).a, 0);
        EXPECT_EQ(tile.pixel(tile.width() - 1, tile.height() - 1).a, 0);
        // The leftmost column at mid height is beside the diamond's left corner, so some opacity
        // here shows that the tile is painted out into its margin.
        EXPECT_GT(tile.pixel(0, tile.height() / 2).a, 0) << "the diamond reaches the margin";
        const Vec2 offset = TileFrame::offset(scale);
        // The offset is in world units, so it is multiplied by the scale to compare in pixels. The
        // half width of 32 grows with the scale but the margin does not: at scale 2 the left edge
        // is 64 pixels plus the margin left of the centre.
        EXPECT_NEAR(offset.x * scale, -32.0 * scale - TileFrame::kMarginPixels, 1e-9);
    }
}

// An edge shows the neighbour's terrain at the side it faces, fading out toward the opposite side.
TEST(TileArtTest, EdgesFadeInFromTheirSide) {
    const TerrainLook sand{engine::Color::hex(0xe3cf94), engine::Color::hex(0xcdb67a), TerrainPattern::SAND};
    const engine::Image east = make_edge_tile(sand, IdRefs::DIRECTIONS::E, false, 4.0);
    // The diamond's centre is at (32, 16) in its box and the middle of its lower right side is
    // (16, 8) further on, so (14, 7) stops just short of that side. At scale 4 this is pixel (184,
    // 92), and the matching point on the opposite side is (72, 36).
    const int near_east_side = static_cast<int>((32.0 + 14.0) * 4.0);  // just inside the lower right side
    const int y_near = static_cast<int>((16.0 + 7.0) * 4.0);
    const int near_west_side = static_cast<int>((32.0 - 14.0) * 4.0);
    const int y_far = static_cast<int>((16.0 - 7.0) * 4.0);
    EXPECT_GT(east.pixel(near_east_side, y_near).a, 150);
    EXPECT_EQ(east.pixel(near_west_side, y_far).a, 0);
}

using WorldRendererTest = testing::GameFixture;

// Objects further down the screen cover those behind them; objects off the screen are not drawn.
TEST_F(WorldRendererTest, ObjectsAreDrawnInCellOrderAndCulled) {
    engine::test::RecordingCanvas canvas({1280.0, 720.0});
    WorldRenderer renderer(canvas);
    // The picture is centred on the position with its bottom edge on it. No draw order is given,
    // so the sprite's order comes from where it stands.
    const auto object_at = [](Cell cell, engine::TextureId texture) {
        const Vec2 position = TileMapRef::cell_to_position(cell);
        return WorldSprite{position,
                           {.texture = texture,
                            .source = {0, 0, 8, 8},
                            .position = position - Vec2{4.0, 8.0},
                            .size = {8.0, 8.0}}};
    };
    // Listed out of draw order on purpose. The object at (-40, 40) has the same x + y as the one
    // at (0, 0), so its absence from the result comes from culling, not from sorting.
    const std::vector<WorldSprite> objects{object_at({5, 5}, 101), object_at({-40, 40}, 102),
                                           object_at({0, 0}, 103), object_at({1, 0}, 104)};
    renderer.draw(engine::View::centred_on({0.0, 0.0}, canvas.size()), tile_map_ref(), {.objects = objects});
    std::vector<engine::TextureId> drawn;
    for (const auto& draw : canvas.draws) {
        // The objects' textures are numbered from 101 so that this filter can drop the renderer's
        // other draws, such as the ground.
        if (draw.texture > 100) drawn.push_back(draw.texture);
    }
    // The sums of x + y are 0, 1 and 10.
    EXPECT_EQ(drawn, (std::vector<engine::TextureId>{103, 104, 101}));
}

// A fence piece on a cell's upper sides stands behind what stands on the cell, one on its lower sides in
// front of it; both keep those places while they drop in from above.
TEST_F(WorldRendererTest, FencePiecesKeepTheirOrderAroundTheirCell) {
    engine::test::RecordingCanvas canvas({1280.0, 720.0});
    WorldRenderer renderer(canvas);
    constexpr Cell kCell{2, 1};
    const auto sprite_of = [](Vec2 position, engine::TextureId texture) {
        return engine::Sprite{.texture = texture,
                              .source = {0, 0, 8, 8},
                              .position = position - Vec2{4.0, 8.0},
                              .size = {8.0, 8.0}};
    };
    const auto piece_at = [&](FenceSide side, engine::TextureId texture) {
        const FencePiece piece{kCell, side};
        // Raised 15 units, the piece is almost at the top corner of its cell. Its order is passed
        // in from the cell and side, so the raised position must not change where it is drawn.
        const Vec2 dropping = TileMapRef::cell_to_position(kCell) - Vec2{0.0, 15.0};
        return WorldSprite{dropping, sprite_of(dropping, texture), piece.draw_order()};
    };
    const Vec2 on_cell = TileMapRef::cell_to_position(kCell) + Vec2{0.0, 6.0};
    const Vec2 north_of_cell = TileMapRef::cell_to_position(kCell + Cell{0, -1});
    const Vec2 south_of_cell = TileMapRef::cell_to_position(kCell + Cell{0, 1});
    // The south piece comes first in the list but must be drawn fifth, so keeping the list's order
    // would fail.
    const std::vector<WorldSprite> objects{piece_at(FenceSide::SOUTH, 101),
                                           WorldSprite{on_cell, sprite_of(on_cell, 102)},
                                           piece_at(FenceSide::NORTH, 103),
                                           WorldSprite{south_of_cell, sprite_of(south_of_cell, 104)},
                                           WorldSprite{north_of_cell, sprite_of(north_of_cell, 105)},
                                           piece_at(FenceSide::EAST, 106),
                                           piece_at(FenceSide::WEST, 107)};
    renderer.draw(engine::View::centred_on(on_cell, canvas.size()), tile_map_ref(), {.objects = objects});
    std::vector<engine::TextureId> drawn;
    for (const auto& draw : canvas.draws) {
        if (draw.texture > 100) drawn.push_back(draw.texture);
    }
    // The object on the cell to the north, the north and west pieces, the object on the cell, the
    // south and east pieces, then the object on the cell to the south.
    EXPECT_EQ(drawn, (std::vector<engine::TextureId>{105, 103, 107, 102, 101, 106, 104}));
}

}  // namespace
}  // namespace zoo
