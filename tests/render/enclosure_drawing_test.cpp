/*
 * Checks that a gather turns the fence pieces meeting a view into sprites with the pieces' draw
 * orders, and merges the enclosures' tiles into one ground layer. The fixture lays a path and
 * builds one enclosure beside it; the tests then gather through the manager and read the results
 * back from the drawing. Those results belong to the latest gather, so a test that changes the
 * enclosures gathers again before it looks.
 */
#include "render/enclosure_drawing.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/recording_canvas.h"
#include "render/detail_level.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/world_fixture.h"

namespace zoo {
namespace {

using engine::Cell;
using engine::Vec2;
using testing::rect_cells;

constexpr WorldRect kWholeWorld{{-1e6, -1e6}, {1e6, 1e6}};
constexpr int kLevel = 2;

// A 3 x 3 enclosure north of a path that gates it.
class EnclosureDrawingTest : public testing::WorldFixture {
  protected:
    // The path goes down first, so row y = 0 already borders the enclosure's south row y = -1 when
    // the fence is built.
    EnclosureDrawingTest() {
        lay(rect_cells({-1, 0}, {5, 0}), 1);
        build(rect_cells({0, -3}, {2, -1}));
    }
    void build(std::vector<Cell> cells) {
        manager.build_enclosure(
            {.cells = std::move(cells), .fence = &content_manager().fences.at(IdRefs::FENCE_TYPES::SMALL)});
        play(1.0);
    }
    const Enclosure& first() const { return *manager.enclosures().front(); }

    EnclosureManager manager;
    // Has to be declared ahead of the drawing, which is constructed from it: members are
    // initialised in declaration order.
    engine::test::RecordingCanvas canvas{{1280.0, 720.0}};
    EnclosureDrawing drawing{canvas};
};

TEST_F(EnclosureDrawingTest, EveryPieceInViewInItsOrderAndFrame) {
    drawing.gather(manager, kWholeWorld, kLevel);
    std::set<int> orders;
    for (const auto& piece : first().fence().fence_pieces()) orders.insert(piece->piece().draw_order());
    std::set<int> drawn_orders;
    std::set<engine::TextureId> pictures;
    for (const WorldSprite& sprite : drawing.fence_sprites()) {
        drawn_orders.insert(sprite.draw_order);
        pictures.insert(sprite.sprite.texture);
    }
    // Both are sets, so this compares which orders occur, not how many sprites carry each.
    EXPECT_EQ(drawn_orders, orders);
    EXPECT_EQ(pictures.size(), 5u) << "a plain piece for each side, and the gate";
}

TEST_F(EnclosureDrawingTest, OnlyThePiecesThatMeetTheViewAreGathered) {
    const Vec2 far_away = TileMapRef::cell_to_position({40, 40});
    drawing.gather(manager, {far_away - Vec2{100.0, 100.0}, far_away + Vec2{100.0, 100.0}}, kLevel);
    EXPECT_TRUE(drawing.fence_sprites().empty());

    // The east corner of the enclosure: the east sides of the cells of the east column, and the north side
    // of its north cell.
    const Vec2 east_corner = TileMapRef::cell_to_position({2, -3}) + Vec2{32.0, 0.0};
    drawing.gather(manager, {east_corner - Vec2{2.0, 2.0}, east_corner + Vec2{2.0, 2.0}}, kLevel);
    std::set<int> orders;
    for (const WorldSprite& sprite : drawing.fence_sprites()) orders.insert(sprite.draw_order);
    EXPECT_EQ(orders, (std::set<int>{FencePiece{{2, -3}, FenceSide::NORTH}.draw_order(),
                                     FencePiece{{2, -3}, FenceSide::EAST}.draw_order()}));
}

TEST_F(EnclosureDrawingTest, TheGroundHoldsEveryEnclosuresTilesAndFollowsThem) {
    const auto expect_ground_of_enclosures = [&] {
        std::size_t cells = 0;
        for (const auto& enclosure : manager.enclosures()) {
            const TileLayer& tiles = enclosure->enclosure_tiles();
            for (const Cell cell : tiles.get_used_cells())
                EXPECT_EQ(drawing.ground().get_cell(cell), tiles.get_cell(cell));
            cells += tiles.size();
        }
        // The loop has matched each tile, so equal totals also rule out ground cells left over
        // from an earlier gather.
        EXPECT_EQ(drawing.ground().size(), cells);
    };
    drawing.gather(manager, kWholeWorld, kLevel);
    expect_ground_of_enclosures();
    EXPECT_EQ(drawing.ground().get_cell_atlas_coords({0, -3}), (Cell{0, 0})) << "the north-west corner";

    const std::uint64_t unchanged = drawing.ground().version();
    drawing.gather(manager, kWholeWorld, kLevel);
    EXPECT_EQ(drawing.ground().version(), unchanged) << "nothing changed: the ground's pictures stay";

    // Cutting column x = 2 from the first enclosure leaves x = 0 to 1, and the new one covers x =
    // 4 to 5: two enclosures of 2 x 3 cells with a gap between, so {2, -2} loses its ground and
    // {1, -2} becomes an east edge.
    build(rect_cells({4, -3}, {5, -1}));
    manager.remove_enclosure_cells(rect_cells({2, -3}, {2, -1}));
    play(1.0);
    drawing.gather(manager, kWholeWorld, kLevel);
    ASSERT_EQ(manager.enclosure_count(), 2u);
    expect_ground_of_enclosures();
    EXPECT_FALSE(drawing.ground().has_cell({2, -2}));
    EXPECT_EQ(drawing.ground().get_cell_atlas_coords({1, -2}), (Cell{2, 1})) << "the new east side";
}

}  // namespace
}  // namespace zoo
