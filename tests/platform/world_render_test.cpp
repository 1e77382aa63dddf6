#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "picture_folder.h"
#include "platform/offscreen.h"
#include "render/tree_sprites.h"
#include "render/world_renderer.h"
#include "world/world_scene_fixture.h"

// A new savanna zoo with an L of paths from the gate, drawn off screen at the farthest and the closest
// zoom step. The pictures are written under "world_render" in the folder the test runs in (the build
// folder under CTest).
namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;

struct StandingTree {
    const tree_resource* record;
    int row;
    Vec2 position;
};

// The start map's trees as the scenery's new-game scatter places them: 25 clusters of 2 to 10 trees
// of the region's kinds, none on an occupied cell or outside the grid. The scenery manager does not
// place them yet, so the picture plants them itself.
std::vector<StandingTree> scatter_trees(const expedition_resource& region) {
    std::vector<StandingTree> trees;
    for (int cluster = 0; cluster < 25; ++cluster) {
        const Cell centre{rng().randi_range(-35, 35), rng().randi_range(-35, 35)};
        const int count = rng().randi_range(2, 10);
        for (int i = 0; i < count; ++i) {
            const Vec2 position = TileMapRef::cell_to_position(centre) +
                                  Vec2{rng().randf_range(-256.0, 256.0), rng().randf_range(-128.0, 128.0)};
            const tree_resource* tree = *rng().pick(region.starting_trees);
            const int row = *rng().pick(tree->possible_y);
            if (!tile_map_ref().is_occupied_tile(TileMapRef::position_to_cell(position)))
                trees.push_back({tree, row, position});
        }
    }
    return trees;
}

class WorldRenderTest : public WorldSceneFixture {
  protected:
    static constexpr Cell kCorner{0, 19};
    static constexpr Cell kFarEnd{10, 19};
    static constexpr Cell kCloseUp{0, 36};  // on the path north of the gate
    static constexpr int kPavedStone = 3;   // the gate's own path

    WorldRenderTest() {
        const expedition_resource& savanna = content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA);
        terrain_manager->generate_random_map(savanna);
        trees_ = scatter_trees(savanna);
        select_tool(IdRefs::TOOLS::PATH, &content_manager().paths.at(kPavedStone));
        drag({0, 38}, kCorner);
        finish_work();
        drag(kCorner, kFarEnd);
        finish_work();
        signal_bus().tool_deselected.emit();
        tile_map_ref().layers().grid.visible = false;  // as in the in-game screen's normal layout
    }

    engine::Image render(const std::string& name) {
        const engine::View view = camera.view();
        const int level = WorldRenderer::detail_level(view);
        std::vector<WorldSprite> objects;
        for (const StandingTree& tree : trees_)
            objects.push_back(tree_sprites_.sprite(*tree.record, tree.row, tree.position, level));
        renderer_.draw(view, tile_map_ref(), {.objects = objects});
        const engine::Image picture = target_.read_pixels();
        EXPECT_TRUE(platform::write_png(picture, platform::testing::picture_folder("world_render") / name));
        return picture;
    }

    platform::OffscreenTarget target_{static_cast<int>(kWindow.x), static_cast<int>(kWindow.y)};
    WorldRenderer renderer_{target_.canvas(), kAllChunksAtOnce};
    TreeSprites tree_sprites_{target_.canvas()};
    std::vector<StandingTree> trees_;
};

TEST_F(WorldRenderTest, NewSavannaZooAtTheFarthestAndClosestZoom) {
    signal_bus().move_camera_to.emit({-830.0, 480.0});  // the gate and the whole L
    zoom_to(0);
    render("savanna_zoom_0.png");

    signal_bus().move_camera_to.emit(TileMapRef::cell_to_position(kCloseUp));
    zoom_to(5);
    const engine::Image close_up = render("savanna_zoom_5.png");

    // The paved stone is grey; the savanna beside it is yellow.
    const engine::Color path =
        close_up.pixel(static_cast<int>(kWindow.x / 2), static_cast<int>(kWindow.y / 2));
    const Vec2 beside = screen_of(kCloseUp + Cell{1, 0});
    const engine::Color ground = close_up.pixel(static_cast<int>(beside.x), static_cast<int>(beside.y));
    EXPECT_LT(std::abs(path.r - path.b), 24)
        << "path " << int{path.r} << " " << int{path.g} << " " << int{path.b};
    EXPECT_GT(ground.r - ground.b, 60)
        << "ground " << int{ground.r} << " " << int{ground.g} << " " << int{ground.b};
}

// The ground's pictures are kept from frame to frame at every zoom they were drawn at. A path laid and
// terrain painted after those frames show in the next frame at each zoom, just as a renderer that never
// drew before draws them, also in the dimmed land beyond the zoo that repeats the painted edge cell, and
// with the grid shown as while building.
TEST_F(WorldRenderTest, GroundChangedAfterAFrameShowsInTheNextAtEveryZoom) {
    constexpr Cell kNewPath{4, 40};
    constexpr Cell kEdgeCell{44, 40};
    constexpr Cell kEdgeCellRepeated{-46, 40};
    struct Case {
        engine::View view;
        std::vector<Cell> changed;
        bool grid = false;
    };
    std::vector<Case> cases;
    signal_bus().move_camera_to.emit(TileMapRef::cell_to_position(kNewPath));
    for (const int step : {5, 0}) {
        zoom_to(step);
        cases.push_back({camera.view(), {kNewPath}});
        cases.push_back({camera.view(), {kNewPath}, true});
    }
    cases.push_back(
        {engine::View::centred_on({0.0, 0.0}, kWindow, 0.22), {kNewPath, kEdgeCell, kEdgeCellRepeated}});
    const auto frame = [&](WorldRenderer& renderer, const Case& test) {
        tile_map_ref().layers().grid.visible = test.grid;
        renderer.draw(test.view, tile_map_ref(), {});
        return target_.read_pixels();
    };
    std::vector<engine::Image> before;
    for (const Case& test : cases) before.push_back(frame(renderer_, test));

    lay({kNewPath}, kPavedStone);
    terrain_manager->build_terrain(std::vector<Cell>{kEdgeCell},
                                   content_manager().terrains.at(IdRefs::TERRAIN_TYPES::SNOW));

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const engine::Image after = frame(renderer_, cases[i]);
        WorldRenderer fresh(target_.canvas(), kAllChunksAtOnce);
        EXPECT_TRUE(after == frame(fresh, cases[i])) << "view " << i;
        for (const Cell cell : cases[i].changed) {
            const Vec2 at = cases[i].view.to_screen(TileMapRef::cell_to_position(cell));
            const int x = static_cast<int>(at.x);
            const int y = static_cast<int>(at.y);
            EXPECT_NE(after.pixel(x, y), before[i].pixel(x, y))
                << "view " << i << ", cell " << cell.x << " " << cell.y;
        }
    }
}

// The grid shown while building: both lines through a corner of cells run unbroken across the screen.
TEST_F(WorldRenderTest, GridLinesRunUnbrokenAcrossTheScreen) {
    const Vec2 corner = TileMapRef::cell_to_position({0, 0}) - Vec2{0.0, 16.0};  // the north corner
    for (const double zoom : {1.0, 3.0, 6.0}) {
        const engine::View view = engine::View::centred_on(corner, kWindow, zoom);
        std::vector<engine::Image> frames;
        for (const bool shown : {false, true}) {
            tile_map_ref().layers().grid.visible = shown;
            renderer_.draw(view, tile_map_ref(), {});
            frames.push_back(target_.read_pixels());
        }
        for (const double slope : {0.5, -0.5}) {
            std::vector<int> gaps;
            for (int x = 0; x < static_cast<int>(kWindow.x); ++x) {
                const double world_x = view.to_world({x + 0.5, 0.0}).x;
                const int y =
                    static_cast<int>(view.to_screen({world_x, corner.y + slope * (world_x - corner.x)}).y);
                bool drawn = false;
                for (int near = y - 1; near <= y + 1; ++near)
                    drawn = drawn || frames[0].pixel(x, near) != frames[1].pixel(x, near);
                if (!drawn) gaps.push_back(x);
            }
            EXPECT_TRUE(gaps.empty()) << "zoom " << zoom << ", slope " << slope << ", first gap at x "
                                      << (gaps.empty() ? -1 : gaps.front());
        }
    }
}

}  // namespace
}  // namespace zoo::testing
