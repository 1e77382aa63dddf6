#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>

#include "changed_pixels.h"
#include "picture_folder.h"
#include "platform/offscreen.h"
#include "render/enclosure_drawing.h"
#include "render/fence_sprites.h"
#include "render/looks/palette.h"
#include "render/world_renderer.h"
#include "world/enclosures/enclosure_manager.h"
#include "world/world_scene_fixture.h"

// The four fence types' enclosures as first built, 6 x 6 each north of a path that gates them, drawn off
// screen at the farthest and the closest zoom step with the steel one's door open. The pictures are
// written under "enclosure_render" in the folder the test runs in (the build folder under CTest).
namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;
using FENCE = IdRefs::FENCE_TYPES;

constexpr std::array<FENCE, 4> kFences{FENCE::SMALL, FENCE::CORRAL, FENCE::CONCRETE, FENCE::STEEL};
constexpr std::array<int, 4> kWestColumns{-15, -8, 0, 7};
constexpr int kSide = 6;

class EnclosureRenderTest : public WorldSceneFixture {
  protected:
    EnclosureRenderTest() {
        terrain_manager->generate_random_map(content_manager().expeditions.at(IdRefs::EXPEDITIONS::SAVANNA));
        lay(rect_cells({-15, 0}, {14, 0}), kPathRow);
        for (std::size_t i = 0; i < kFences.size(); ++i) {
            const Cell north_west{kWestColumns[i], -kSide};
            manager_.build_enclosure(
                {.cells = rect_cells(north_west, north_west + Cell{kSide - 1, kSide - 1}),
                 .fence = &content_manager().fences.at(kFences[i])});
        }
        play(1.0);  // the gates come at the end of the step; the pieces drop into place
        manager_.enclosures().back()->open_door();  // the steel one's, open while no game time passes
        tile_map_ref().layers().grid.visible = false;
    }

    const Enclosure& enclosure(std::size_t index) const { return *manager_.enclosures().at(index); }

    // The enclosures as the game draws them, with or without their fences and their ground.
    engine::Image render(bool with_fences, bool with_ground) {
        const engine::View view = camera.view();
        drawing_.gather(manager_, visible_world_rect(view, kWindow), WorldRenderer::detail_level(view));
        WorldContents contents = drawing_.contents();
        if (!with_fences) contents.objects = {};
        if (!with_ground) contents.enclosure_ground = nullptr;
        renderer_.draw(view, tile_map_ref(), contents);
        return target_.read_pixels();
    }

    engine::Image render_and_write(const std::string& name) {
        const engine::Image picture = render(true, true);
        EXPECT_TRUE(
            platform::write_png(picture, platform::testing::picture_folder("enclosure_render") / name));
        return picture;
    }

    // Where a piece's picture may show on the screen now.
    WorldRect screen_area(const Enclosure& fenced, const EnclosureFence& piece) {
        const WorldRect area =
            fence_sprites_.area(fenced.fence_res()->look, piece.piece(), piece.frame(), piece.position());
        return {camera.world_to_screen(area.min), camera.world_to_screen(area.max)};
    }

    static constexpr int kPathRow = 1;

    EnclosureManager manager_;
    platform::OffscreenTarget target_{static_cast<int>(kWindow.x), static_cast<int>(kWindow.y)};
    WorldRenderer renderer_{target_.canvas(), kAllChunksAtOnce};
    EnclosureDrawing drawing_{target_.canvas()};
    FenceSprites fence_sprites_{target_.canvas()};
};

TEST_F(EnclosureRenderTest, FourFenceTypesAtTheFarthestAndClosestZoom) {
    ASSERT_TRUE(enclosure(3).fence().entrance_node());
    for (const auto& piece : enclosure(3).fence().fence_pieces()) {
        if (piece->piece().cell == enclosure(3).fence().entrance_node()->cell)
            EXPECT_EQ(piece->frame(), EnclosureFence::FRAME::OPEN_GATE);
    }
    signal_bus().move_camera_to.emit(TileMapRef::cell_to_position({-1, -3}));
    zoom_to(0);
    render_and_write("enclosures_zoom_0.png");
    const std::array<std::string, 4> names{"picket", "corral", "concrete", "steel"};
    for (std::size_t i = 0; i < kFences.size(); ++i) {
        signal_bus().move_camera_to.emit(TileMapRef::cell_to_position(*enclosure(i).entrance_door_cell()));
        zoom_to(5);
        render_and_write(names[i] + "_gate_zoom_5.png");
    }
}

// Seen from afar, the white pickets, the brown rails, the grey wall and the dark bars tell the four fence
// types apart.
TEST_F(EnclosureRenderTest, FenceTypesReadApartAtTheFarthestZoom) {
    signal_bus().move_camera_to.emit(TileMapRef::cell_to_position({-1, -3}));
    zoom_to(0);
    const engine::Image fenced = render(true, true);
    const engine::Image bare = render(false, true);
    std::array<Changed, 4> fences;
    for (std::size_t i = 0; i < kFences.size(); ++i) {
        const Cell east_end_of_south_side{kWestColumns[i] + kSide - 2, -1};
        const EnclosureFence* piece = nullptr;
        for (const auto& candidate : enclosure(i).fence().fence_pieces())
            if (candidate->piece() == FencePiece{east_end_of_south_side, FenceSide::SOUTH})
                piece = candidate.get();
        ASSERT_NE(piece, nullptr) << i;
        fences[i] = changed_between(bare, fenced, screen_area(enclosure(i), *piece));
        ASSERT_GT(fences[i].count, 40) << i;
    }
    const auto [picket, corral, concrete, steel] = fences;
    EXPECT_GT(luminance(picket.mean), 0.6);
    EXPECT_GT(corral.mean.r - corral.mean.b, 40);
    EXPECT_LT(luminance(corral.mean), 0.45);
    EXPECT_LT(std::abs(concrete.mean.r - concrete.mean.b), 16);
    EXPECT_GT(luminance(concrete.mean), 0.5);
    EXPECT_LT(luminance(concrete.mean), luminance(picket.mean));
    EXPECT_LT(luminance(steel.mean), 0.35);
}

// The enclosures' ground is a shade darker than the same ground outside them, at every zoom.
TEST_F(EnclosureRenderTest, EnclosureGroundIsTrodden) {
    const Cell inside{kWestColumns[0] + 2, -3};
    const Cell outside{kWestColumns[0] - 2, -3};
    signal_bus().move_camera_to.emit(TileMapRef::cell_to_position({kWestColumns[0], -3}));
    for (const int step : {0, 5}) {
        zoom_to(step);
        const engine::Image trodden = render(true, true);
        const engine::Image untouched = render(true, false);
        const auto pixels_at = [&](Cell cell) {
            const Vec2 at = screen_of(cell);
            EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x < kWindow.x && at.y < kWindow.y) << "step " << step;
            return std::pair{trodden.pixel(static_cast<int>(at.x), static_cast<int>(at.y)),
                             untouched.pixel(static_cast<int>(at.x), static_cast<int>(at.y))};
        };
        const auto [with, without] = pixels_at(inside);
        EXPECT_LT(luminance(with), luminance(without) - 0.02) << "step " << step;
        const auto [beyond, beyond_untouched] = pixels_at(outside);
        EXPECT_EQ(beyond, beyond_untouched) << "step " << step << ": outside the enclosure";
    }
}

}  // namespace
}  // namespace zoo::testing
