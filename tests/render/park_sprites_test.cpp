#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "buildings/staff_station.h"
#include "engine/recording_canvas.h"
#include "render/detail_level.h"
#include "render/fixture_sprites.h"
#include "render/lake_sprites.h"
#include "render/structure_sprites.h"
#include "services/finance_manager.h"
#include "services/game_manager.h"
#include "world/water/lake_outline.h"
#include "world/water/water_manager.h"
#include "world/world_scene_fixture.h"

// Where the pictures of built things stand, which of them are made, and when the lamps give light.
namespace zoo::testing {
namespace {

using engine::Cell;
using engine::Vec2;
using IdRefs::DIRECTIONS;

constexpr int kActualSize = 2;  // one picture pixel to a world pixel
constexpr WorldRect kEverywhere{{-1e6, -1e6}, {1e6, 1e6}};
constexpr WorldRect kFarAway{{1e5, 1e5}, {1e5 + 10.0, 1e5 + 10.0}};
constexpr DIRECTIONS kFacings[] = {DIRECTIONS::E, DIRECTIONS::S, DIRECTIONS::W, DIRECTIONS::N};

// Keeps every picture made into a texture.
class PictureCanvas : public engine::test::RecordingCanvas {
  public:
    engine::TextureId create_texture(const engine::Image& image) override {
        pictures.push_back(image);
        return static_cast<engine::TextureId>(pictures.size());
    }
    const engine::Image& picture(engine::TextureId texture) const { return pictures.at(texture - 1); }

    std::vector<engine::Image> pictures;
};

// The sprite's pixel over a world point, or a clear one off the sprite.
engine::Color pixel_over(const PictureCanvas& canvas, const engine::Sprite& sprite, Vec2 world) {
    const engine::Image& picture = canvas.picture(sprite.texture);
    const engine::PixelRect& part = sprite.source;
    const Vec2 at{part.x + (world.x - sprite.position.x) * part.w / sprite.size.x,
                  part.y + (world.y - sprite.position.y) * part.h / sprite.size.y};
    const int x = static_cast<int>(std::floor(at.x));
    const int y = static_cast<int>(std::floor(at.y));
    if (x < part.x || y < part.y || x >= part.x + part.w || y >= part.y + part.h) return engine::kTransparent;
    return picture.pixel(x, y);
}

// The strip of a structure's sprites over a world point, or null.
const WorldSprite* strip_over(std::span<const WorldSprite> strips, Vec2 world) {
    for (const WorldSprite& strip : strips) {
        const engine::Sprite& s = strip.sprite;
        if (world.x >= s.position.x && world.x < s.position.x + s.size.x) return &strip;
    }
    return nullptr;
}

engine::Color pixel_over(const PictureCanvas& canvas, std::span<const WorldSprite> strips, Vec2 world) {
    const WorldSprite* strip = strip_over(strips, world);
    return strip ? pixel_over(canvas, strip->sprite, world) : engine::kTransparent;
}

// Whatever stands on a cell just in front of the footprint (east or south of one of its cells) is drawn
// after the part of the structure above it.
void expect_drawn_before_what_stands_in_front(std::span<const WorldSprite> strips,
                                              std::span<const Cell> footprint) {
    for (const Cell cell : footprint) {
        for (const Cell in_front : {cell + Cell{1, 0}, cell + Cell{0, 1}}) {
            if (std::ranges::find(footprint, in_front) != footprint.end()) continue;
            const Vec2 centre = TileMapRef::cell_to_position(in_front);
            const WorldSprite* strip = strip_over(strips, centre);
            if (!strip) continue;
            EXPECT_LT(strip->draw_order, WorldSprite(centre, {}).draw_order)
                << in_front.x << " " << in_front.y;
        }
    }
}

class ParkSpritesTest : public WorldSceneFixture {
  protected:
    ParkSpritesTest() { finance_manager().add_money(1e6, IdRefs::PAYMENT_ADD_TYPES::GRANT); }

    PictureCanvas canvas;
};

// Each building stands on its footprint whichever way it faces: the picture covers the centre of every
// footprint cell and leaves the ground of the cells in front of it clear, whatever stands there is drawn
// after it, and each facing has a picture of its own.
TEST_F(ParkSpritesTest, ABuildingCoversItsFootprintAndNothingInFrontForEveryFacing) {
    struct Case {
        IdRefs::BUILDINGS id;
        const OrderedRecordMap<IdRefs::BUILDINGS, building_resource>& kind;
    };
    const ContentManager& catalogue = content_manager();
    const Case cases[] = {{IdRefs::BUILDINGS::SMALL_BATHROOM, catalogue.services},
                          {IdRefs::BUILDINGS::SOURVENIR_STALL, catalogue.shops},
                          {IdRefs::BUILDINGS::ICE_CREAM_SHOP, catalogue.eateries},
                          {IdRefs::BUILDINGS::ITALIAN_RESTAURANT, catalogue.restaurants},
                          {IdRefs::BUILDINGS::SOCIAL_MEDIA_BUILDING, catalogue.administration}};
    StructureSprites sprites(canvas);
    int row = 0;
    for (const Case& test : cases) {
        const building_resource& record = test.kind.at(test.id);
        std::vector<engine::TextureId> textures;
        ++row;
        for (const DIRECTIONS facing : kFacings) {
            const Cell start{-40 + 10 * static_cast<int>(facing), -40 + 8 * row};
            const Building* building = building_manager->build_building(&record, start, facing);
            ASSERT_NE(building, nullptr) << record.path;
            std::vector<WorldSprite> strips;
            sprites.add_building(*building, kEverywhere, kActualSize, strips);
            ASSERT_FALSE(strips.empty());
            for (const Cell cell : building->used_coordinates) {
                EXPECT_GT(pixel_over(canvas, strips, TileMapRef::cell_to_position(cell)).a, 0)
                    << record.path << " facing " << static_cast<int>(facing) << " cell " << cell.x << " "
                    << cell.y;
            }
            for (const Cell in_front : {start + Cell{1, 0}, start + Cell{0, 1}, start + Cell{1, 1}}) {
                EXPECT_EQ(pixel_over(canvas, strips, TileMapRef::cell_to_position(in_front)).a, 0)
                    << record.path << " facing " << static_cast<int>(facing);
            }
            expect_drawn_before_what_stands_in_front(strips, building->used_coordinates);
            textures.push_back(strips.front().sprite.texture);
        }
        for (std::size_t a = 0; a < textures.size(); ++a)
            for (std::size_t b = a + 1; b < textures.size(); ++b)
                EXPECT_NE(canvas.picture(textures[a]), canvas.picture(textures[b])) << record.path;
    }
}

// How many pixels turn from the blue of glass or a dark doorway to the warm light of a lit one.
int lit_pixels(const engine::Image& dark, const engine::Image& lit) {
    int count = 0;
    for (int y = 0; y < dark.height(); ++y) {
        for (int x = 0; x < dark.width(); ++x) {
            const engine::Color before = dark.pixel(x, y);
            const engine::Color after = lit.pixel(x, y);
            count += after.r - after.b > before.r - before.b + 60;
        }
    }
    return count;
}

// Both staff buildings light their windows while someone is inside, whichever way they face, and go dark
// again when the last one has left.
TEST_F(ParkSpritesTest, AStationShowsItsOccupiedPictureWhileSomeoneIsInside) {
    const ContentManager& catalogue = content_manager();
    StructureSprites sprites(canvas);
    int row = 0;
    for (const IdRefs::BUILDINGS id :
         {IdRefs::BUILDINGS::ZOOKEEPER_STATION, IdRefs::BUILDINGS::SOCIAL_MEDIA_BUILDING}) {
        ++row;
        for (const DIRECTIONS facing : kFacings) {
            SCOPED_TRACE(static_cast<int>(facing));
            const Cell start{-40 + 10 * static_cast<int>(facing), 20 + 8 * row};
            auto* station = dynamic_cast<StaffStation*>(
                building_manager->build_building(&catalogue.administration.at(id), start, facing));
            ASSERT_NE(station, nullptr);
            const auto strips_now = [&] {
                sprites.begin_frame();  // a frame of its own, so the picture is drawn at the level asked
                std::vector<WorldSprite> strips;
                sprites.add_building(*station, kEverywhere, kActualSize, strips);
                return strips;
            };
            const std::vector<WorldSprite> plain = strips_now();
            const engine::Image dark = canvas.picture(plain.front().sprite.texture);
            station->peep_entered();
            station->peep_entered();
            const std::vector<WorldSprite> occupied = strips_now();
            EXPECT_GT(lit_pixels(dark, canvas.picture(occupied.front().sprite.texture)), 20);
            EXPECT_EQ(occupied.size(), plain.size()) << "the same footprint";
            station->peep_exited();
            EXPECT_EQ(strips_now().front().sprite.texture, occupied.front().sprite.texture)
                << "one is still inside";
            station->peep_exited();
            EXPECT_EQ(strips_now().front().sprite.texture, plain.front().sprite.texture);
        }
    }
}

// A shelter faces its opening the chosen way and stands on its footprint inside its enclosure.
TEST_F(ParkSpritesTest, AShelterCoversItsFootprintInItsEnclosure) {
    lay(rect_cells({-15, 0}, {14, 0}), 1);
    enclosure_manager->build_enclosure(
        {.cells = rect_cells({0, -8}, {7, -1}), .fence = &*content_manager().fences.begin()});
    play(engine::GameClock::kStepSeconds);
    StructureSprites sprites(canvas);
    const shelter_resource& stable = content_manager().shelters.at(IdRefs::SHELTERS::SMALL_STABLE);
    std::vector<engine::Image> pictures;
    for (const auto& [start, facing] :
         {std::pair{Cell{3, -5}, DIRECTIONS::E}, std::pair{Cell{6, -2}, DIRECTIONS::S}}) {
        const Shelter* shelter = shelter_manager->build_shelter(&stable, start, facing);
        ASSERT_NE(shelter, nullptr);
        play(1.0);  // the pop-in
        std::vector<WorldSprite> strips;
        sprites.add_shelter(*shelter, kEverywhere, kActualSize, strips);
        ASSERT_FALSE(strips.empty());
        for (const Cell cell : shelter->used_coordinates())
            EXPECT_GT(pixel_over(canvas, strips, TileMapRef::cell_to_position(cell)).a, 0);
        expect_drawn_before_what_stands_in_front(strips, shelter->used_coordinates());
        pictures.push_back(canvas.picture(strips.front().sprite.texture));
    }
    EXPECT_NE(pictures[0], pictures[1]);
}

// A lake lies under everything standing, covers its cells with water, and shares its picture with a lake
// of the same shore; nothing is made for a lake or a building out of sight.
TEST_F(ParkSpritesTest, ALakeLiesUnderEverythingAndOnlyWhatShowsIsMade) {
    WaterManager water;
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
        const double angle = i * std::numbers::pi / 5.0;
        outline.push_back(TileMapRef::cell_to_position({5, 5}) +
                          Vec2{std::cos(angle) * 90.0, std::sin(angle) * 45.0});
    }
    const Lake* lake = water.create_water_body(outline);
    ASSERT_NE(lake, nullptr);
    const LakeLook look = content_manager().lakes.begin()->look;
    LakeSprites lakes(canvas);
    StructureSprites structures(canvas);
    const Building* building = building_manager->build_building(
        &content_manager().eateries.at(IdRefs::BUILDINGS::ICE_CREAM_STALL), {-10, -10}, DIRECTIONS::E);
    ASSERT_NE(building, nullptr);

    EXPECT_FALSE(lakes.sprite(*lake, look, kFarAway, kActualSize).has_value());
    std::vector<WorldSprite> unseen;
    structures.add_building(*building, kFarAway, kActualSize, unseen);
    EXPECT_TRUE(unseen.empty());
    EXPECT_TRUE(canvas.pictures.empty());

    const std::optional<WorldSprite> sprite = lakes.sprite(*lake, look, kEverywhere, kActualSize);
    ASSERT_TRUE(sprite.has_value());
    EXPECT_EQ(sprite->draw_order, LakeSprites::kGroundOrder);
    for (const Cell cell : lake->cells()) {  // those whose centres lie inside the drawn outline
        const Vec2 centre = TileMapRef::cell_to_position(cell);
        if (lake_outline::is_inside(centre, lake->line_points()))
            EXPECT_GT(pixel_over(canvas, sprite->sprite, centre).a, 0) << cell.x << " " << cell.y;
    }
    const engine::Color middle = pixel_over(canvas, sprite->sprite, lake->centroid());
    EXPECT_GT(middle.b - middle.r, 60);
    EXPECT_EQ(lakes.sprite(*lake, look, kEverywhere, kActualSize)->sprite.texture, sprite->sprite.texture);
    EXPECT_EQ(canvas.pictures.size(), 1u);
}

// Lamps give light at night only, also when placed at night, centred where the lamp stands; benches never.
TEST_F(ParkSpritesTest, LampsGiveLightAtNightAndBenchesNever) {
    lay(rect_cells({0, 0}, {6, 0}), 1);
    const auto place = [&](IdRefs::FIXTURES id, Cell cell) {
        fixture_manager.place_fixture(TileMapRef::cell_to_position(cell), content_manager().fixtures.at(id),
                                      false, std::nullopt);
    };
    place(IdRefs::FIXTURES::STEEL_LAMP, {1, 0});
    place(IdRefs::FIXTURES::WOODEN_BENCH, {3, 0});
    FixtureSprites sprites(canvas);
    const auto lights = [&] {
        std::vector<engine::Sprite> shown;
        for (const auto& fixture : fixture_manager.fixtures()) {
            if (const auto* decoration = dynamic_cast<const FixtureDecoration*>(fixture.get())) {
                if (auto light = sprites.light(*decoration, kEverywhere, kActualSize))
                    shown.push_back(*light);
            }
        }
        return shown;
    };
    EXPECT_TRUE(lights().empty());
    game_manager().toggle_day();
    place(IdRefs::FIXTURES::WARM_LAMP, {5, 0});
    const std::vector<engine::Sprite> night = lights();
    ASSERT_EQ(night.size(), 4u);  // both sides of two lamp cells
    for (const engine::Sprite& light : night) {
        const Vec2 middle = light.position + light.size / 2.0;
        bool over_a_lamp = false;
        for (const auto& fixture : fixture_manager.fixtures()) {
            over_a_lamp = over_a_lamp || (fixture->fixture_res().type == IdRefs::FIXTURE_TYPES::LIGHT &&
                                          std::abs(middle.x - fixture->side_position().x) < 1.0);
        }
        EXPECT_TRUE(over_a_lamp);
    }
    game_manager().toggle_day();
    EXPECT_TRUE(lights().empty());
}

// A bench has its own picture for each side of its cell, and stands in its cell's draw order.
TEST_F(ParkSpritesTest, ABenchHasAPictureForEachSide) {
    lay(rect_cells({0, 0}, {4, 0}), 1);
    lay(rect_cells({8, 0}, {8, 4}), 1);
    const fixture_resource& bench = content_manager().fixtures.at(IdRefs::FIXTURES::STRIPED_TIMBER_BENCH);
    fixture_manager.place_fixture(TileMapRef::cell_to_position({2, 0}), bench, false, std::nullopt);
    fixture_manager.place_fixture(TileMapRef::cell_to_position({8, 2}), bench, false, std::nullopt);
    ASSERT_EQ(fixture_manager.fixtures().size(), 4u);
    FixtureSprites sprites(canvas);
    std::vector<engine::Image> pictures;
    for (const auto& fixture : fixture_manager.fixtures()) {
        const std::optional<WorldSprite> sprite = sprites.fixture(*fixture, kEverywhere, kActualSize);
        ASSERT_TRUE(sprite.has_value());
        EXPECT_EQ(sprite->draw_order, fixture->draw_order());
        EXPECT_GT(pixel_over(canvas, sprite->sprite, fixture->side_position() - Vec2{0.0, 6.0}).a, 0);
        pictures.push_back(canvas.picture(sprite->sprite.texture));
    }
    for (std::size_t a = 0; a < pictures.size(); ++a)
        for (std::size_t b = a + 1; b < pictures.size(); ++b) EXPECT_NE(pictures[a], pictures[b]);
}

// Close up, a frame draws one fine picture; the other buildings stand in with coarse ones, which later
// frames replace one by one.
TEST_F(ParkSpritesTest, OneFinePictureIsDrawnAFrameAndTheOthersStandInMeanwhile) {
    constexpr int kClosest = kDetailLevels - 1;
    std::vector<const Building*> buildings;
    for (const IdRefs::BUILDINGS id : {IdRefs::BUILDINGS::ICE_CREAM_STALL, IdRefs::BUILDINGS::BAKERY_STALL,
                                       IdRefs::BUILDINGS::PIZZA_STALL}) {
        buildings.push_back(building_manager->build_building(
            &content_manager().eateries.at(id), {static_cast<int>(buildings.size()) * 3, 0}, DIRECTIONS::E));
        ASSERT_NE(buildings.back(), nullptr);
    }
    StructureSprites sprites(canvas);
    std::vector<int> fine_per_frame;
    for (int frame = 0; frame < 4; ++frame) {
        sprites.begin_frame();
        int fine = 0;
        for (const Building* building : buildings) {
            std::vector<WorldSprite> strips;
            sprites.add_building(*building, kEverywhere, kClosest, strips);
            const engine::Sprite& sprite = strips.front().sprite;
            const double scale = sprite.source.w / sprite.size.x;
            fine += scale == detail_scale(kClosest) ? 1 : 0;
            if (scale != detail_scale(kClosest))
                EXPECT_EQ(scale, detail_scale(StructureSprites::kStandInLevel));
        }
        fine_per_frame.push_back(fine);
        EXPECT_EQ(sprites.complete(), fine == 3) << "frame " << frame;
    }
    EXPECT_EQ(fine_per_frame, (std::vector<int>{1, 2, 3, 3}));
}

}  // namespace
}  // namespace zoo::testing
