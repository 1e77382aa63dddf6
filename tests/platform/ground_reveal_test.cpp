#include <gtest/gtest.h>

#include <chrono>

#include "core/content_manager.h"
#include "platform/offscreen.h"
#include "render/world_renderer.h"
#include "support/game_fixture.h"
#include "world/camera.h"
#include "world/terrain/terrain_manager.h"
#include "world/tile_map_ref.h"

namespace zoo {
namespace {

using engine::Vec2;

constexpr Vec2 kScreen{1280.0, 720.0};

engine::View view_at_step(Vec2 centre, int step) {
    return engine::View::centred_on(centre, kScreen,
                                    GameCamera::possible_zoom_values[static_cast<std::size_t>(step)]);
}

class GroundRevealTest : public testing::GameFixture {
  protected:
    GroundRevealTest() {
        terrain_.generate_random_map(content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA));
    }

    engine::Image drawn_at_once(const engine::View& view) {
        WorldRenderer renderer(target_.canvas(), kAllChunksAtOnce);
        EXPECT_TRUE(renderer.draw(view, tile_map_ref(), {}));
        return target_.read_pixels();
    }

    platform::OffscreenTarget target_{static_cast<int>(kScreen.x), static_cast<int>(kScreen.y)};
    TerrainManager terrain_;
};

// A renderer with no time to spare makes one chunk a frame and shows stand-ins for the rest: a coarser
// picture it kept from the view before, the same ground without the grid, or a plain colour. Once it says
// the frame is complete, the frame is the one a renderer makes when it draws everything at once.
TEST_F(GroundRevealTest, GroundRevealedOverFramesEndsAsOneDrawnAtOnce) {
    struct Case {
        engine::View before;  // the view the renderer finished before
        engine::View view;
        bool grid_before;
        bool grid;
    };
    const Vec2 gate = kCameraStartTarget;
    for (const Case test : {Case{view_at_step({3000.0, 0.0}, 0), view_at_step(gate, 0), false, false},
                            Case{view_at_step(gate, 0), view_at_step(gate, 2), false, false},
                            Case{view_at_step(gate, 5), view_at_step(gate, 5), false, true},
                            Case{view_at_step({3000.0, 0.0}, 3), view_at_step({0.0, 0.0}, 5), true, true}}) {
        tile_map_ref().layers().grid.visible = test.grid;
        const engine::Image expected = drawn_at_once(test.view);

        WorldRenderer renderer(target_.canvas(), {.build_time = std::chrono::microseconds{0}});
        tile_map_ref().layers().grid.visible = test.grid_before;
        while (!renderer.draw(test.before, tile_map_ref(), {})) {
        }
        tile_map_ref().layers().grid.visible = test.grid;
        int frames = 1;
        ASSERT_FALSE(renderer.draw(test.view, tile_map_ref(), {}));
        const engine::Image first = target_.read_pixels();
        while (!renderer.draw(test.view, tile_map_ref(), {})) ++frames;
        const engine::Image last = target_.read_pixels();
        EXPECT_GT(frames, 2);
        EXPECT_TRUE(first != expected) << "stand-ins show at first";
        EXPECT_TRUE(last == expected) << "zoom " << test.view.zoom << ", grid " << test.grid;
    }
}

}  // namespace
}  // namespace zoo
