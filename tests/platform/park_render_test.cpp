#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "picture_folder.h"
#include "platform/offscreen.h"
#include "render/enclosure_drawing.h"
#include "render/lake_preview.h"
#include "render/looks/palette.h"
#include "render/park_drawing.h"
#include "render/world_renderer.h"
#include "services/finance_manager.h"
#include "services/night_tint.h"
#include "world/water/water_manager.h"
#include "world/world_scene_fixture.h"

// A small zoo of every kind of built thing beside a path, drawn off screen by day and by night at the
// farthest and the closest zoom step. The pictures are written under "park_render" in the folder the test
// runs in (the build folder under CTest).
namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;
using IdRefs::BUILDINGS;
using IdRefs::DIRECTIONS;

engine::Color pixel_at(const engine::Image& image, Vec2 screen) {
    return image.pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

class ParkRenderTest : public WorldSceneFixture {
  protected:
    static constexpr int kPath = 3;
    static constexpr Cell kLakeMiddle{16, 35};
    static constexpr Cell kShelter{6, 31};
    static constexpr Cell kOpenGround{8, 23};  // grass, out of the lamps' light
    static constexpr Cell kRestaurant{13, 19};
    static constexpr Cell kLampCell{6, 20};

    ParkRenderTest() {
        finance_manager().add_money(1e6, IdRefs::PAYMENT_ADD_TYPES::GRANT);
        lay(rect_cells({0, 20}, {16, 20}), kPath);
        lay(rect_cells({16, 21}, {16, 30}), kPath);
        build(BUILDINGS::ICE_CREAM_STALL, {1, 19}, DIRECTIONS::S);
        build(BUILDINGS::SOURVENIR_STALL, {3, 19}, DIRECTIONS::S);
        build(BUILDINGS::SMALL_BATHROOM, {8, 19}, DIRECTIONS::S);
        build(BUILDINGS::ZOOKEEPER_STATION, {10, 19}, DIRECTIONS::S);
        build(BUILDINGS::RESTAURANT, kRestaurant, DIRECTIONS::S);
        build(BUILDINGS::ICE_CREAM_KIOSK, {4, 23}, DIRECTIONS::N);
        build(BUILDINGS::ICE_CREAM_SHOP, {15, 24}, DIRECTIONS::E);
        build(BUILDINGS::SOCIAL_MEDIA_BUILDING, {19, 28}, DIRECTIONS::W);
        build(BUILDINGS::MEDIUM_BATHROOM, {12, 23}, DIRECTIONS::N);
        place(IdRefs::FIXTURES::STEEL_LAMP, kLampCell);
        place(IdRefs::FIXTURES::WOODEN_BENCH, {7, 20});
        place(IdRefs::FIXTURES::WARM_LAMP, {16, 22});
        place(IdRefs::FIXTURES::STEEL_BENCH, {16, 26});
        place(IdRefs::FIXTURES::FLOWER_POT, {16, 27});
        place(IdRefs::FIXTURES::INFO_BOARD_RED, {16, 29});
        enclosure_manager->build_enclosure(
            {.cells = rect_cells({3, 26}, {11, 33}), .fence = &*content_manager().fences.begin()});
        play(engine::GameClock::kStepSeconds);
        shelter_manager->build_shelter(&content_manager().shelters.at(IdRefs::SHELTERS::WOODEN_SMALL),
                                       kShelter, DIRECTIONS::E);
        shelter_manager->build_shelter(&content_manager().shelters.at(IdRefs::SHELTERS::SMALL_STABLE),
                                       {10, 31}, DIRECTIONS::S);
        std::vector<Vec2> outline;
        for (int i = 0; i < 12; ++i) {
            const double angle = i * std::numbers::pi / 6.0;
            outline.push_back(TileMapRef::cell_to_position(kLakeMiddle) +
                              Vec2{std::cos(angle) * 120.0, std::sin(angle) * 60.0});
        }
        water.create_water_body(outline);
        play(1.0);  // the pop-ins
        tile_map_ref().layers().grid.visible = false;
    }

    void build(BUILDINGS id, Cell start, DIRECTIONS facing) {
        const ContentManager& catalogue = content_manager();
        const building_resource* record = nullptr;
        for (const auto* kind : {&catalogue.eateries, &catalogue.restaurants, &catalogue.services,
                                 &catalogue.administration, &catalogue.shops}) {
            if (kind->contains(id)) record = &kind->at(id);
        }
        ASSERT_NE(record, nullptr);
        ASSERT_NE(building_manager->build_building(record, start, facing), nullptr);
    }
    void place(IdRefs::FIXTURES id, Cell cell) {
        fixture_manager.place_fixture(TileMapRef::cell_to_position(cell), content_manager().fixtures.at(id),
                                      false, std::nullopt);
    }
    // The frame as the game draws it: the fences and the built things in one list, the tint over the
    // world, the lamps' light over the tint.
    engine::Image render(engine::Color tint, const std::string& name, bool with_park = true) {
        const engine::View view = camera.view();
        engine::Canvas& canvas = target_.canvas();
        const WorldRect rect = visible_world_rect(view, canvas.size());
        const int level = WorldRenderer::detail_level(view);
        enclosures_.gather(*enclosure_manager, rect, level);
        do {  // the frames the game draws until every fine picture is made
            park_.gather(
                {water, *building_manager, *shelter_manager, fixture_manager, lake_look(content_manager())},
                rect, level);
        } while (!park_.complete());
        std::vector<WorldSprite> objects(enclosures_.fence_sprites().begin(),
                                         enclosures_.fence_sprites().end());
        if (with_park) objects.insert(objects.end(), park_.sprites().begin(), park_.sprites().end());
        canvas.set_tint(tint);
        renderer_.draw(view, tile_map_ref(), {.objects = objects, .enclosure_ground = &enclosures_.ground()});
        draw_lake_preview(canvas, water.placeholder());
        if (with_park) draw_lights(canvas, park_.lights());
        canvas.set_tint(engine::kWhite);
        const engine::Image picture = target_.read_pixels();
        if (!name.empty()) {
            EXPECT_TRUE(
                platform::write_png(picture, platform::testing::picture_folder("park_render") / name));
        }
        return picture;
    }

    Vec2 screen_of_world(Vec2 world) const { return camera.world_to_screen(world); }

    WaterManager water;
    platform::OffscreenTarget target_{static_cast<int>(kWindow.x), static_cast<int>(kWindow.y)};
    WorldRenderer renderer_{target_.canvas(), kAllChunksAtOnce};
    EnclosureDrawing enclosures_{target_.canvas()};
    ParkDrawing park_{target_.canvas()};
};

// The far view shows every building, standing on its footprint: the middle of each footprint, a little
// above the ground, is drawn over. The lake's middle is water.
TEST_F(ParkRenderTest, TheFarViewShowsEveryBuildingOnItsFootprintAndTheLakeByDayAndNight) {
    ASSERT_EQ(water.lakes().size(), 1u);
    ASSERT_EQ(shelter_manager->shelters().size(), 2u);
    signal_bus().move_camera_to.emit(TileMapRef::cell_to_position({12, 26}));
    zoom_to(0);
    const engine::Image day = render(engine::kWhite, "park_day_zoom_0.png");
    const engine::Image bare = render(engine::kWhite, "", false);
    signal_bus().start_night.emit();
    render(NightTint::kNightColor, "park_night_zoom_0.png");

    for (const Building* building : building_manager->buildings()) {
        Vec2 middle;
        for (const Cell cell : building->used_coordinates) middle += TileMapRef::cell_to_position(cell);
        middle = middle / static_cast<double>(building->used_coordinates.size()) - Vec2{0.0, 8.0};
        const Vec2 at = screen_of_world(middle);
        EXPECT_NE(pixel_at(day, at), pixel_at(bare, at)) << building->building_res->path;
    }
    const engine::Color lake = pixel_at(day, screen_of_world(water.lakes().front()->centroid()));
    EXPECT_GT(lake.b - lake.r, 60) << "lake " << int{lake.r} << " " << int{lake.g} << " " << int{lake.b};
}

// Close up at night, the ground under a lamp is lit, brighter than the tinted grass away from the lamps;
// by day the same ground is no brighter than grass. The close-ups of the lake and a shelter are written
// for people to look at.
TEST_F(ParkRenderTest, CloseUpALampLightsTheGroundAtNightOnly) {
    const Fixture& lamp = *fixture_manager.fixtures_on(kLampCell).front().scene;
    ASSERT_EQ(lamp.fixture_res().type, IdRefs::FIXTURE_TYPES::LIGHT);
    const Vec2 lamp_foot = lamp.side_position() + Vec2{0.0, 6.0};
    const Vec2 grass = TileMapRef::cell_to_position(kOpenGround);
    signal_bus().move_camera_to.emit((lamp_foot + grass) / 2.0);
    zoom_to(5);
    ASSERT_TRUE(camera.view().zoom > 5.0);
    const engine::Image day = render(engine::kWhite, "park_day_zoom_5.png");
    signal_bus().start_night.emit();
    const engine::Image night = render(NightTint::kNightColor, "park_night_zoom_5.png");
    const auto brightness = [&](const engine::Image& image, Vec2 world) {
        return luminance(pixel_at(image, screen_of_world(world)));
    };
    EXPECT_GT(brightness(night, lamp_foot), brightness(night, grass) + 0.15);
    EXPECT_LT(brightness(day, lamp_foot), brightness(day, grass) + 0.15);

    for (const auto& [place, name] : {std::pair{TileMapRef::cell_to_position(kLakeMiddle), "lake"},
                                      std::pair{TileMapRef::cell_to_position(kShelter), "shelter"}}) {
        signal_bus().move_camera_to.emit(place);
        settle_camera();
        render(NightTint::kNightColor, std::string(name) + "_night_zoom_5.png");
        signal_bus().start_day.emit();
        render(engine::kWhite, std::string(name) + "_day_zoom_5.png");
        signal_bus().start_night.emit();
    }
}

// While an outline is drawn with the water tool its preview shows along it, blue while it would make a
// lake and red once it crosses a building.
TEST_F(ParkRenderTest, TheOutlineBeingDrawnShowsBlueOrRed) {
    signal_bus().move_camera_to.emit(TileMapRef::cell_to_position({22, 24}));
    zoom_to(2);
    const Vec2 start = TileMapRef::cell_to_position({22, 24});
    std::vector<Vec2> outline{start, start + Vec2{60.0, 0.0}, start + Vec2{120.0, 10.0}};
    // The middle of the preview's second piece, a long one from a corner cut to the next.
    const auto on_line = [&] {
        const std::vector<Vec2>& preview = water.placeholder().points;
        return screen_of_world((preview[1] + preview[2]) / 2.0);
    };
    water.draw_placeholder(outline);
    const engine::Color blue = pixel_at(render(engine::kWhite, ""), on_line());
    EXPECT_GT(blue.b - blue.r, 100) << int{blue.r} << " " << int{blue.g} << " " << int{blue.b};

    outline.push_back(TileMapRef::cell_to_position({15, 24}));  // the ice-cream shop's start cell
    water.draw_placeholder(outline);
    const engine::Color red = pixel_at(render(engine::kWhite, ""), on_line());
    EXPECT_GT(red.r - red.b, 100) << int{red.r} << " " << int{red.g} << " " << int{red.b};
}

}  // namespace
}  // namespace zoo::testing
