#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/soundscape_manager.h"
#include "picture_folder.h"
#include "platform/offscreen.h"
#include "render/scenery_drawing.h"
#include "render/world_renderer.h"
#include "world/scenery/scenery_manager.h"
#include "world/world_scene_fixture.h"

// The scenery of a new savanna zoo as the start-up scatters it, drawn off screen at the farthest and the
// closest zoom step over one of its trees. The pictures are written under "scenery_render" in the folder
// the test runs in (the build folder under CTest).
namespace zoo::testing {
namespace {

using engine::Vec2;

class SceneryRenderTest : public WorldSceneFixture {
  protected:
    SceneryRenderTest() {
        const expedition_resource& savanna = content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA);
        game_manager().game_running = false;  // as at the start-up: the scatter costs nothing
        scenery.generate_random_map(savanna);
        terrain_manager->generate_random_map(savanna);
        game_manager().game_running = true;
        play(SceneryManager::kSettleSeconds + 0.1);
        tile_map_ref().layers().grid.visible = false;
    }

    struct Frames {
        engine::Image with_scenery;
        engine::Image bare;
        std::vector<engine::PixelRect> pictures;  // on the screen, of every piece drawn
    };

    // The view's frame with its scenery, written as `name`, and the same frame without it.
    Frames render(const std::string& name) {
        const engine::View view = camera.view();
        drawing_.gather(scenery, visible_world_rect(view, kWindow), WorldRenderer::detail_level(view));
        Frames frames;
        renderer_.draw(view, tile_map_ref(), {.objects = drawing_.sprites()});
        frames.with_scenery = target_.read_pixels();
        EXPECT_TRUE(platform::write_png(frames.with_scenery,
                                        platform::testing::picture_folder("scenery_render") / name));
        renderer_.draw(view, tile_map_ref(), {});
        frames.bare = target_.read_pixels();
        for (const WorldSprite& sprite : drawing_.sprites())
            frames.pictures.push_back(on_screen(view, sprite.sprite));
        return frames;
    }

    static engine::PixelRect on_screen(const engine::View& view, const engine::Sprite& sprite) {
        const Vec2 min = view.to_screen(sprite.position);
        const Vec2 max = view.to_screen(sprite.position + sprite.size);
        return {static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(max.x - min.x),
                static_cast<int>(max.y - min.y)};
    }

    SceneryManager scenery;
    platform::OffscreenTarget target_{static_cast<int>(kWindow.x), static_cast<int>(kWindow.y)};
    WorldRenderer renderer_{target_.canvas(), kAllChunksAtOnce};
    SceneryDrawing drawing_{target_.canvas()};
};

bool inside(const engine::PixelRect& rect, int x, int y) {
    return x >= rect.x - 1 && x <= rect.x + rect.w + 1 && y >= rect.y - 1 && y <= rect.y + rect.h + 1;
}

// A tree's picture changes much of the ground it stands over, and nothing is drawn beyond the pieces'
// pictures: all of the picture's difference from the bare ground lies under them.
TEST_F(SceneryRenderTest, TheScatteredSavannaShowsItsTreesAndPlantsAndNothingElse) {
    const std::vector<SceneryTree*> trees = scenery.objects_of<SceneryTree>();
    ASSERT_FALSE(trees.empty());
    const std::size_t plants = scenery.objects_of<SceneryVegetation>().size();
    EXPECT_GT(plants, 1000u) << "most of the 1500 draws land on free cells";
    const SceneryTree& tree = *trees.front();
    for (const int step : {0, 5}) {
        signal_bus().move_camera_to.emit(tree.cached_position + Vec2{0.0, -40.0});
        zoom_to(step);
        const Frames frames = render("scenery_zoom_" + std::to_string(step) + ".png");
        ASSERT_FALSE(frames.pictures.empty());

        // The tree's picture: its crown and trunk over the middle of its frame.
        const engine::View view = camera.view();
        const Vec2 crown = view.to_screen(tree.cached_position + Vec2{0.0, -tree.tree_res.look.height / 2.0});
        int changed = 0;
        int sampled = 0;
        for (int dy = -6; dy <= 6; dy += 2) {
            for (int dx = -6; dx <= 6; dx += 2) {
                const int x = static_cast<int>(crown.x) + dx * (step + 1);
                const int y = static_cast<int>(crown.y) + dy * (step + 1);
                ++sampled;
                changed += frames.with_scenery.pixel(x, y) != frames.bare.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(changed, sampled * 3 / 4) << "step " << step;

        int stray = 0;
        for (int y = 0; y < frames.bare.height(); y += 3) {
            for (int x = 0; x < frames.bare.width(); x += 3) {
                if (frames.with_scenery.pixel(x, y) == frames.bare.pixel(x, y)) continue;
                const bool under_a_piece = std::ranges::any_of(
                    frames.pictures, [&](const engine::PixelRect& r) { return inside(r, x, y); });
                stray += under_a_piece ? 0 : 1;
            }
        }
        EXPECT_EQ(stray, 0) << "step " << step;
    }
    EXPECT_GT(soundscape_manager().trees_in_screen.value(), 0) << "the trees in view count for the ambience";
}

}  // namespace
}  // namespace zoo::testing
