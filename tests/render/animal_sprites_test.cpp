#include "render/animal_sprites.h"

#include <gtest/gtest.h>

#include <set>

#include "core/content_manager.h"
#include "engine/recording_canvas.h"
#include "render/detail_level.h"
#include "support/game_fixture.h"

namespace zoo::testing {
namespace {

using engine::Vec2;
using SPECIES = IdRefs::ANIMAL_SPECIES;

// An animal's frame from its drawing fields: its row, its animation's column plus the frame, the dead
// column once dead, mirrored while it heads right.
TEST(AnimalFrame, RowColumnAndFlipFollowTheAnimalsFields) {
    struct Case {
        const char* what;
        int sprite_y;
        int sprite_x;
        int frame;
        bool flip_h;
        bool is_dead;
        AnimalFrame shown;
    };
    const Case cases[] = {
        {"standing, seen from behind, heading left", 0, 0, 0, false, false, {0, 0, false}},
        {"walking down the screen to the right, second frame", 1, 2, 1, true, false, {1, 3, true}},
        {"eating, second variation seen from behind", 2, 4, 1, false, false, {2, 5, false}},
        {"resting, albino row seen from the front", 5, 6, 0, false, false, {5, 6, false}},
        {"swimming to the right", 3, 8, 0, true, false, {3, 8, true}},
        {"dead while walking, on either frame", 1, 2, 1, true, true, {1, kDeadColumn, true}},
        {"dead while standing", 0, 0, 0, false, true, {0, kDeadColumn, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(animal_frame(c.sprite_y, c.sprite_x, c.frame, c.flip_h, c.is_dead), c.shown) << c.what;
}

class AnimalSpritesTest : public GameFixture {
  protected:
    const animal_resource& species(SPECIES id) const { return content_manager().animals.at(id); }

    engine::test::RecordingCanvas canvas;
    AnimalSprites sprites{canvas};
};

// Frames are square, the sheet's side; the sprite rises half a frame from where the animal stands and
// sinks by the species' offset; the icons start 10 pixels plus 0.45 of half the adult sheet's height above
// it.
TEST_F(AnimalSpritesTest, FrameSizesOffsetsAndIconHeightsComeFromTheSheets) {
    struct Case {
        SPECIES id;
        bool cub;
        int frame;
        double offset_y;
        int sprite_y_size;
    };
    const Case cases[] = {
        {SPECIES::ZEBRA, false, 56, -28.0, 112},      // 1 variation and the albino: 4 rows
        {SPECIES::ZEBRA, true, 32, -16.0, 112},       // the cub's frame; the icons go by the adult sheet
        {SPECIES::CAPYBARA, false, 32, -16.0, 96},    // 2 variations and the albino: 6 rows
        {SPECIES::GREY_SEAL, false, 40, -16.0, 160},  // sinks by 4; 2 variations by gender: 8 rows
        {SPECIES::RED_DEER, false, 48, -24.0, 288},   // 2 variations and the albino by gender: 12 rows
        {SPECIES::RED_PANDA, false, 24, -12.0, 24},   // 1 variation: 2 rows
    };
    for (const Case& c : cases) {
        const animal_resource& record = species(c.id);
        EXPECT_EQ(frame_height(record, c.cub), c.frame) << record.path;
        EXPECT_DOUBLE_EQ(sprite_offset_y(record, c.cub), c.offset_y) << record.path;
        EXPECT_EQ(sprite_y_size(record), c.sprite_y_size) << record.path;
        EXPECT_DOUBLE_EQ(icon_offset(record).y, -10.0 - 0.45 * c.sprite_y_size) << record.path;
    }
}

// The animal stands at the bottom middle of its frame, at the same place at every detail level; mirrored, its
// picture covers the mirror image of what it covered, about where it stands.
TEST_F(AnimalSpritesTest, AnimalStandsAtTheFramesFootAndMirrorsAboutIt) {
    const Vec2 at{300.0, 200.0};
    for (const SPECIES id : {SPECIES::ZEBRA, SPECIES::GREY_SEAL}) {
        const animal_resource& record = species(id);
        const double side = frame_height(record, false);
        for (const int level : {1, 4}) {
            const engine::Sprite plain = sprites.animal(record, false, {1, 2, false}, at, level);
            const engine::Sprite mirrored = sprites.animal(record, false, {1, 2, true}, at, level);
            EXPECT_FALSE(plain.flip_x);
            EXPECT_TRUE(mirrored.flip_x);
            EXPECT_EQ(plain.texture, mirrored.texture) << "one picture serves both ways";
            const double bottom = at.y + record.sprite_y_offset;
            EXPECT_GE(plain.position.x, at.x - side / 2.0) << record.path << " level " << level;
            EXPECT_LE(plain.position.x + plain.size.x, at.x + side / 2.0) << record.path;
            EXPECT_GE(plain.position.y, bottom - side) << record.path;
            EXPECT_LE(plain.position.y + plain.size.y, bottom) << record.path;
            EXPECT_GT(plain.position.y + plain.size.y, bottom - side * 0.1) << record.path << ": on its feet";
            EXPECT_NEAR(mirrored.position.x - at.x, at.x - (plain.position.x + plain.size.x), 1e-9);
            EXPECT_EQ(mirrored.position.y, plain.position.y);
            EXPECT_EQ(mirrored.size, plain.size);
        }
        // Within the outline's pixel of the coarser picture.
        const engine::Sprite coarse = sprites.animal(record, false, {0, 0, false}, at, 1);
        const engine::Sprite fine = sprites.animal(record, false, {0, 0, false}, at, 5);
        EXPECT_NEAR(coarse.position.x, fine.position.x, 3.0) << record.path;
        EXPECT_NEAR(coarse.position.x + coarse.size.x, fine.position.x + fine.size.x, 3.0) << record.path;
        EXPECT_NEAR(coarse.position.y + coarse.size.y, fine.position.y + fine.size.y, 3.0) << record.path;
    }
}

// Each frame, cub frame and detail level has its own picture, made once.
TEST_F(AnimalSpritesTest, EachFrameAndLevelHasItsOwnPictureMadeOnce) {
    const animal_resource& zebra = species(SPECIES::ZEBRA);
    const Vec2 at{0.0, 0.0};
    std::set<engine::TextureId> pictures;
    for (const AnimalFrame frame :
         {AnimalFrame{0, 0}, AnimalFrame{0, 1}, AnimalFrame{1, 0}, AnimalFrame{0, kDeadColumn}})
        pictures.insert(sprites.animal(zebra, false, frame, at, 2).texture);
    pictures.insert(sprites.animal(zebra, true, {0, 0}, at, 2).texture);
    pictures.insert(sprites.animal(zebra, false, {0, 0}, at, 3).texture);
    pictures.insert(sprites.animal(species(SPECIES::CAPYBARA), false, {0, 0}, at, 2).texture);
    EXPECT_EQ(pictures.size(), 7u);
    EXPECT_EQ(sprites.animal(zebra, false, {0, 1}, {50.0, 50.0}, 2).texture,
              sprites.animal(zebra, false, {0, 1}, at, 2).texture);
}

// The shadow lies centred under the animal, scaled by the species' shadow scale; the egg lies where the
// animal would stand.
TEST_F(AnimalSpritesTest, ShadowScalesBySpeciesAndEggLiesWhereTheAnimalStands) {
    const Vec2 at{120.0, 80.0};
    const engine::Sprite zebra = sprites.shadow(species(SPECIES::ZEBRA), at, 2);      // scale 1.2
    const engine::Sprite panda = sprites.shadow(species(SPECIES::RED_PANDA), at, 2);  // scale 0.5
    EXPECT_EQ(zebra.texture, panda.texture);
    EXPECT_NEAR(zebra.size.x / panda.size.x, 1.2 / 0.5, 1e-9);
    EXPECT_NEAR(zebra.size.y / panda.size.y, 1.2 / 0.5, 1e-9);
    EXPECT_NEAR(zebra.position.x + zebra.size.x / 2.0, at.x, 1.0);
    EXPECT_NEAR(zebra.position.y + zebra.size.y / 2.0, at.y, 1.0);

    const engine::Sprite egg = sprites.egg(species(SPECIES::EMU), at, 2);
    EXPECT_NEAR(egg.position.x + egg.size.x / 2.0, at.x, 2.0);
    EXPECT_LE(egg.position.y + egg.size.y, at.y + 6.0);
    EXPECT_GT(egg.position.y + egg.size.y, at.y - 2.0);
    EXPECT_NE(egg.texture, sprites.egg(species(SPECIES::ADELIE_PENGUIN), at, 2).texture)
        << "speckled in each species' own markings";
}

// Each icon has its own picture, centred where it floats, as opaque as asked.
TEST_F(AnimalSpritesTest, IconsFloatCentredAtTheirOpacity) {
    const Vec2 at{10.0, -40.0};
    std::set<engine::TextureId> pictures;
    for (const ANIMAL_ICONS icon :
         {ANIMAL_ICONS::HAPPY_SMILE, ANIMAL_ICONS::BAD_SMILE, ANIMAL_ICONS::HEART, ANIMAL_ICONS::DEAD_ICON}) {
        const engine::Sprite opaque = sprites.icon(icon, at, 1.0, 3);
        pictures.insert(opaque.texture);
        EXPECT_EQ(opaque.tint.a, 255);
        EXPECT_EQ(sprites.icon(icon, at, 0.5, 3).tint.a, 128);
        EXPECT_EQ(sprites.icon(icon, at, 0.0, 3).tint.a, 0);
        EXPECT_EQ(opaque.position + opaque.size / 2.0, at);
        EXPECT_EQ(opaque.size, (Vec2{AnimalSprites::kIconSize, AnimalSprites::kIconSize}));
    }
    EXPECT_EQ(pictures.size(), 4u);
}

}  // namespace
}  // namespace zoo::testing
