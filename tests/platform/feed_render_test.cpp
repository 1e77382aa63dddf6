#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "animals/animal_feed.h"
#include "animals/dropping.h"
#include "changed_pixels.h"
#include "picture_folder.h"
#include "platform/offscreen.h"
#include "render/animal_drawing.h"
#include "render/looks/palette.h"
#include "render/world_renderer.h"
#include "world/world_scene_fixture.h"

// An enclosure with a feed spot of every feed type in each fill, full to empty from west to east, and a
// row of droppings, drawn off screen at the farthest and a close zoom step. The pictures are written
// under "animals" in the folder the test runs in (the build folder under CTest).
namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Color;
using engine::Vec2;

constexpr int kFeedTypes = 7;
constexpr int kMealsByColumn[] = {AnimalFeed::kFullMealCount, 4, 0};
constexpr int kDroppingRow = 15;

class FeedRenderTest : public WorldSceneFixture {
  protected:
    FeedRenderTest() {
        terrain_manager->generate_random_map(content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA));
        lay(rect_cells({0, 17}, {16, 17}), kPathRow);
        enclosure_manager->build_enclosure(
            {.cells = rect_cells({0, 0}, {16, 16}),
             .fence = &content_manager().fences.at(IdRefs::FENCE_TYPES::CORRAL)});
        play(1.0);
        Enclosure& enclosure = *enclosure_manager->enclosures().front();
        for (int type = 0; type < kFeedTypes; ++type) {
            for (int column = 0; column < 3; ++column) {
                const engine::Json record = {{"meal_count", kMealsByColumn[column]}, {"type", type}};
                EXPECT_NE(enclosure.add_new_feed_instance(feed_cell(type, column), &record), nullptr);
            }
        }
        for (int i = 0; i < 8; ++i) {
            enclosure.restore_dropping(dropping_position(i), i % 2 == 0 ? IdRefs::DROPPING_SIZES::LARGE
                                                                        : IdRefs::DROPPING_SIZES::SMALL);
        }
        tile_map_ref().layers().grid.visible = false;
    }

    static Cell feed_cell(int type, int column) { return {2 + 2 * type, 2 + 3 * column}; }
    static Vec2 dropping_position(int i) { return TileMapRef::cell_to_position({1 + 2 * i, kDroppingRow}); }

    const Enclosure& enclosure() const { return *enclosure_manager->enclosures().front(); }

    // The world as the game draws it, with or without what lives in the enclosures.
    engine::Image render(bool with_contents) {
        const engine::View view = camera.view();
        drawing_.gather(*enclosure_manager, {}, visible_world_rect(view, kWindow),
                        WorldRenderer::detail_level(view));
        const WorldContents contents{.objects =
                                         with_contents ? drawing_.sprites() : std::span<const WorldSprite>{}};
        renderer_.draw(view, tile_map_ref(), contents);
        return target_.read_pixels();
    }

    // What a feed spot or dropping standing at `at` changed on the screen, within `reach` world pixels.
    Changed changed_around(const engine::Image& bare, const engine::Image& drawn, Vec2 at, Vec2 reach) {
        return changed_between(bare, drawn,
                               {camera.world_to_screen(at - reach), camera.world_to_screen(at + reach)});
    }

    static constexpr int kPathRow = 1;

    platform::OffscreenTarget target_{static_cast<int>(kWindow.x), static_cast<int>(kWindow.y)};
    WorldRenderer renderer_{target_.canvas(), kAllChunksAtOnce};
    AnimalDrawing drawing_{target_.canvas()};
};

// Each feed spot shows its holder at its cell, and on it its food: the fuller the spot, the more food
// shows, none on an empty one. Meat reads red, hay straw-yellow, fruit warm, bamboo green, shrimp pink and
// fish silver.
TEST_F(FeedRenderTest, FeedSpotsShowTheirFoodByFill) {
    const Vec2 first = TileMapRef::cell_to_position(feed_cell(0, 2));
    const Vec2 last = TileMapRef::cell_to_position(feed_cell(kFeedTypes - 1, 0));
    signal_bus().move_camera_to.emit(Vec2{(first.x + last.x) / 2.0, (first.y + last.y) / 2.0 - 16.0});
    zoom_to(1);
    const engine::Image bare = render(false);
    const engine::Image drawn = render(true);
    EXPECT_TRUE(platform::write_png(drawn, platform::testing::picture_folder("animals") / "feed_spots.png"));
    ASSERT_EQ(enclosure().feed_instances().size(), 21u);
    for (const auto& feed : enclosure().feed_instances()) feed->set_meal_count(0);
    const engine::Image emptied = render(true);

    const Vec2 reach{24.0, 44.0};
    std::array<Changed, kFeedTypes> food;
    for (int type = 0; type < kFeedTypes; ++type) {
        std::array<int, 3> food_pixels{};
        for (int column = 0; column < 3; ++column) {
            const Vec2 at = TileMapRef::cell_to_position(feed_cell(type, column));
            EXPECT_GT(changed_around(bare, emptied, at, reach).count, 200)
                << "type " << type << ": its holder";
            const Changed on_it = changed_around(emptied, drawn, at, reach);
            food_pixels[column] = on_it.count;
            if (column == 0) food[type] = on_it;
        }
        EXPECT_GT(food_pixels[0], food_pixels[1]) << "type " << type;
        EXPECT_GT(food_pixels[1], 20) << "type " << type;
        EXPECT_EQ(food_pixels[2], 0) << "type " << type;
    }
    using FEED = IdRefs::FEED_TYPES;
    const auto of = [&](FEED type) { return food[static_cast<int>(type)].mean; };
    EXPECT_GT(of(FEED::MEAT).r - of(FEED::MEAT).g, 60);
    EXPECT_GT(of(FEED::HERBIVORE).g - of(FEED::HERBIVORE).b, 50);
    EXPECT_GT(of(FEED::FRUIT).r - of(FEED::FRUIT).b, 80);
    EXPECT_GT(of(FEED::BAMBOO).g - of(FEED::BAMBOO).r, 20);
    EXPECT_GT(of(FEED::TALL_LEAVES).g - of(FEED::TALL_LEAVES).r, 20);
    EXPECT_GT(of(FEED::SHRIMP).r - of(FEED::SHRIMP).g, 40);
    EXPECT_LT(std::abs(of(FEED::FISH).r - of(FEED::FISH).b), 40);
    EXPECT_GT(luminance(of(FEED::FISH)), 0.55);
}

// Droppings lie where they were left, dark brown, at the farthest zoom and close up; a large heap covers
// more than a small one.
TEST_F(FeedRenderTest, DroppingsShowBrownWhereTheyLie) {
    signal_bus().move_camera_to.emit((dropping_position(4) + dropping_position(5)) / 2.0);
    for (const int step : {0, 5}) {
        zoom_to(step);
        const engine::Image bare = render(false);
        const engine::Image drawn = render(true);
        EXPECT_TRUE(platform::write_png(drawn, platform::testing::picture_folder("animals") /
                                                   ("droppings_zoom_" + std::to_string(step) + ".png")));
        int large = 0;
        int small = 0;
        for (int i = 3; i < 7; ++i) {
            const Changed heap = changed_around(bare, drawn, dropping_position(i), {12.0, 14.0});
            ASSERT_GT(heap.count, 0) << "step " << step << " heap " << i;
            EXPECT_GT(heap.mean.r, heap.mean.b + 15) << "step " << step << " heap " << i;
            const Vec2 at = camera.world_to_screen(dropping_position(i));
            const Color ground = bare.pixel(static_cast<int>(at.x), static_cast<int>(at.y));
            EXPECT_LT(luminance(heap.mean), luminance(ground) - 0.15) << "step " << step << " heap " << i;
            (i % 2 == 0 ? large : small) += heap.count;
        }
        EXPECT_GT(large, small) << "step " << step;
    }
}

}  // namespace
}  // namespace zoo::testing
