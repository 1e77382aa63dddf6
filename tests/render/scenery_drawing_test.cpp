/*
 * Checks which sprites the scenery drawing gathers from placed pieces, where their pictures sit,
 * which textures they share and how gathering changes the count of trees in view. Pieces go in
 * through the scenery manager, then a gather runs the drawing over a world rectangle at one detail
 * level and its sprites are read back. The tree count is kept by the soundscape manager, not by
 * the drawing, so the order of gathers, removals and reads matters to the tests that use it.
 */
#include "render/scenery_drawing.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/recording_canvas.h"
#include "services/helpers.h"
#include "world/scenery/scenery_fixture.h"

namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;
using SCENERY_TYPES = IdRefs::SCENERY_TYPES;
using DIRECTIONS = IdRefs::DIRECTIONS;

// Wide enough to take in all the pieces placed here, so a gather given no rectangle culls nothing.
constexpr WorldRect kWholeWorld{{-1e6, -1e6}, {1e6, 1e6}};
constexpr int kLevel = 2;

class SceneryDrawingTest : public SceneryFixture {
  protected:
    // Restored pieces (an id given) keep the row or facing they are given and cost nothing.
    void place(SCENERY_TYPES type, Vec2 at, int row = 0) {
        // The row reaches trees and vegetation as a row and decorations as a facing; a rock takes
        // neither, so its row is ignored. Decorations take the facing before the id, the other
        // kinds the id before the row.
        switch (type) {
            case SCENERY_TYPES::TREE:
                return scenery.place_tree(at, &tree, 1, row);
            case SCENERY_TYPES::VEGETATION:
                return scenery.place_vegetation(at, &plant, 1, row);
            case SCENERY_TYPES::DECORATION:
                return scenery.place_decoration(at, &decoration, static_cast<DIRECTIONS>(row), 1);
            case SCENERY_TYPES::ROCK:
                return scenery.place_rock(at, &rock, 1);
        }
    }
    std::span<const WorldSprite> gather(const WorldRect& rect = kWholeWorld) {
        drawing.gather(scenery, rect, kLevel);
        // The span does not own the sprites, so read it before gathering again.
        return drawing.sprites();
    }
    // A reach of 100 around (0, 0) gives the square from (-100, -100) to (100, 100).
    static WorldRect around(Vec2 at, double reach) {
        return {at - Vec2{reach, reach}, at + Vec2{reach, reach}};
    }
    int trees_in_screen() const { return soundscape_manager().trees_in_screen.value(); }

    // Members are constructed in the order they are declared, so the canvas has to stay above the
    // drawing that takes it.
    engine::test::RecordingCanvas canvas{{1280.0, 720.0}};
    SceneryDrawing drawing{canvas};
};

// Each piece stands on its position: its picture is centred over it, with its foot just above it, in the
// draw order of its cell. A decoration stands at the centre of its cell whatever the tap.
TEST_F(SceneryDrawingTest, EachKindStandsOnItsPositionInItsCellsOrder) {
    const Vec2 off_centre{10.0, 4.0};
    struct Case {
        SCENERY_TYPES type;
        Cell cell;
        Vec2 stands_at;
    };
    // The pieces stand in different cells, so a position alone is enough to tell them apart in the
    // lookup below.
    const Case cases[] = {{SCENERY_TYPES::TREE, {3, 5}, centre_of({3, 5}) + off_centre},
                          {SCENERY_TYPES::VEGETATION, {6, 5}, centre_of({6, 5}) + off_centre},
                          {SCENERY_TYPES::ROCK, {9, 5}, centre_of({9, 5}) + off_centre},
                          {SCENERY_TYPES::DECORATION, {12, 5}, centre_of({12, 5})}};
    for (const Case& test : cases) place(test.type, centre_of(test.cell) + off_centre);
    const auto sprites = gather();
    ASSERT_EQ(sprites.size(), std::size(cases));
    for (const Case& test : cases) {
        // The match is exact, so a decoration left at the tapped point instead of its cell's
        // centre would not be found.
        const auto found = std::ranges::find(sprites, test.stands_at, &WorldSprite::position);
        ASSERT_NE(found, sprites.end()) << static_cast<int>(test.type);
        const engine::Sprite& picture = found->sprite;
        EXPECT_NEAR(picture.position.x + picture.size.x / 2.0, test.stands_at.x, 1.0)
            << static_cast<int>(test.type);
        // y grows down the screen, so this is how far the picture's bottom edge lies below the
        // position: a bottom at 103 for a position at 100 gives 3, within the accepted -0.5 to 8.
        const double below_foot = picture.position.y + picture.size.y - test.stands_at.y;
        EXPECT_GE(below_foot, -0.5) << static_cast<int>(test.type);
        EXPECT_LE(below_foot, 8.0) << static_cast<int>(test.type);
        EXPECT_EQ(found->draw_order, Helpers::get_current_tile_z_index(test.stands_at));
    }
}

// Pieces of one record on one row, or one facing, share a picture; each row and facing has its own.
TEST_F(SceneryDrawingTest, EachRowAndFacingHasItsOwnPictureThatPiecesShare) {
    struct Case {
        SCENERY_TYPES type;
        int looks;
    };
    for (const Case test : {Case{SCENERY_TYPES::VEGETATION, 3}, Case{SCENERY_TYPES::DECORATION, 4},
                            Case{SCENERY_TYPES::TREE, 2}}) {
        // A new drawing and manager for each kind keep the sprite count to the pieces placed in
        // this pass.
        SceneryDrawing fresh{canvas};
        SceneryManager manager;
        manager.set_removal_world({&overlaps, &input.bulldozer()});
        std::set<engine::TextureId> pictures;
        // Each look goes to two pieces: with 3 looks the rows run 0, 1, 2, 0, 1, 2, so six sprites
        // must give three textures.
        for (int i = 0; i < 2 * test.looks; ++i) {
            const Vec2 at = centre_of({i * 2, 20 + static_cast<int>(test.type) * 3});
            const int row = i % test.looks;
            if (test.type == SCENERY_TYPES::VEGETATION) manager.place_vegetation(at, &plant, 1, row);
            if (test.type == SCENERY_TYPES::TREE) manager.place_tree(at, &tree, 1, row);
            if (test.type == SCENERY_TYPES::DECORATION)
                manager.place_decoration(at, &decoration, static_cast<DIRECTIONS>(row), 1);
        }
        fresh.gather(manager, kWholeWorld, kLevel);
        ASSERT_EQ(fresh.sprites().size(), static_cast<std::size_t>(2 * test.looks));
        for (const WorldSprite& sprite : fresh.sprites()) pictures.insert(sprite.sprite.texture);
        EXPECT_EQ(pictures.size(), static_cast<std::size_t>(test.looks)) << static_cast<int>(test.type);
    }
}

// Only pieces whose pictures meet the view are gathered; trees coming into view count for the ambience
// and stop counting as they leave it or go.
TEST_F(SceneryDrawingTest, PiecesInViewAreGatheredAndTreesInViewCounted) {
    const Vec2 here = centre_of({0, 0});
    const Vec2 far_away = centre_of({30, 30});
    place(SCENERY_TYPES::TREE, here);
    place(SCENERY_TYPES::TREE, here + Vec2{20.0, 0.0});
    place(SCENERY_TYPES::VEGETATION, here + Vec2{-20.0, 0.0});
    place(SCENERY_TYPES::TREE, far_away);
    place(SCENERY_TYPES::ROCK, far_away);

    // The two trees and the plant; the plant is a sprite but adds nothing to the tree count.
    EXPECT_EQ(gather(around(here, 100.0)).size(), 3u);
    EXPECT_EQ(trees_in_screen(), 2);
    EXPECT_EQ(gather(around(far_away, 100.0)).size(), 2u);
    // The count falls from 2 to 1 because the near trees left the view as the far one entered it;
    // adding without subtracting would give 3.
    EXPECT_EQ(trees_in_screen(), 1);
    EXPECT_EQ(gather(kWholeWorld).size(), 5u);
    EXPECT_EQ(trees_in_screen(), 3);

    settle();
    sweep(IdRefs::TOOLS::BULLDOZER_SCENERY, {30, 30});
    // Read before another gather, so that the drop from 3 to 2 can only come from the removal
    // itself.
    EXPECT_EQ(trees_in_screen(), 2) << "the bulldozed tree stops counting at once";
    EXPECT_EQ(gather(kWholeWorld).size(), 3u) << "the swept tree and rock are gone";
    EXPECT_EQ(trees_in_screen(), 2);
    EXPECT_EQ(gather(around(far_away, 100.0)).size(), 0u);
    EXPECT_EQ(trees_in_screen(), 0);
}

}  // namespace
}  // namespace zoo::testing
