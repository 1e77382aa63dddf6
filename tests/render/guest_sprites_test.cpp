#include "render/guest_sprites.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/recording_canvas.h"
#include "render/looks/guest_sheet.h"

namespace zoo {
namespace {

using engine::Color;
using engine::Vec2;

// A guest's frame from its drawing fields: its look's first row plus its facing row, its pose's first
// column plus the walk phase, mirrored while it faces right.
TEST(GuestFrame, RowColumnAndFlipFollowTheGuestsFields) {
    struct Case {
        const char* what;
        int base_y;
        int sprite_y;
        int sprite_x;
        int phase;
        bool flip_h;
        GuestFrame shown;
    };
    const Case cases[] = {
        {"first look standing, seen from behind", 0, 0, kGuestIdleColumn, 0, false, {0, 0, false}},
        {"second look walking down to the right, second phase",
         2,
         1,
         kGuestWalkColumn,
         1,
         true,
         {3, 3, true}},
        {"third look watching, seen from behind", 4, 0, kGuestWatchColumn, 1, false, {4, 5, false}},
        {"last look sitting, seen from the front", 6, 1, kGuestRestColumn, 0, true, {7, 6, true}},
        {"walking with a snack", 0, 1, kGuestWalkHoldingColumn, 1, false, {1, 11, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(guest_frame(c.base_y, c.sprite_y, c.sprite_x, c.phase, c.flip_h), c.shown) << c.what;
}

class GuestSpritesTest : public ::testing::Test {
  protected:
    engine::test::RecordingCanvas canvas;
    GuestSprites sprites{canvas};
    GuestTints tints{Color::hex(0xe63946), Color::hex(0xc98e5f), Color::hex(0x3a2a1f)};
};

// Four layers in drawing order, the fixed one untinted and the others in the guest's colours, all within
// the frame that stands on the guest's feet; mirrored, each covers the mirror image about the feet.
TEST_F(GuestSpritesTest, LayersAreTintedAndStandOnTheFeet) {
    const Vec2 at{300.0, 200.0};
    for (const int level : {0, 2, 5}) {
        const GuestPicture plain = sprites.guest({1, 2, false}, tints, at, level);
        const GuestPicture mirrored = sprites.guest({1, 2, true}, tints, at, level);
        EXPECT_EQ(plain[0].tint, engine::kWhite);
        EXPECT_EQ(plain[1].tint, tints.body);
        EXPECT_EQ(plain[2].tint, tints.skin);
        EXPECT_EQ(plain[3].tint, tints.hair);
        for (std::size_t i = 0; i < plain.size(); ++i) {
            const engine::Sprite& s = plain[i];
            EXPECT_GE(s.position.x, at.x - kGuestFeetX - 1e-9) << level << " " << i;
            EXPECT_LE(s.position.x + s.size.x, at.x + kGuestFeetX + 1e-9) << level << " " << i;
            EXPECT_GE(s.position.y, at.y - kGuestFeetY - 1e-9) << level << " " << i;
            EXPECT_LE(s.position.y + s.size.y, at.y + kGuestFrame - kGuestFeetY + 1e-9) << level << " " << i;
            EXPECT_TRUE(mirrored[i].flip_x);
            EXPECT_EQ(mirrored[i].texture, s.texture) << "one picture serves both ways";
            EXPECT_NEAR(mirrored[i].position.x - at.x, at.x - (s.position.x + s.size.x), 1e-9);
        }
        EXPECT_GT(plain[0].position.y + plain[0].size.y, at.y - 1.0) << "on its feet at level " << level;
    }
}

// What a guest's pictures may cover, its thought bubble included, is its area.
TEST_F(GuestSpritesTest, EveryPictureOfAGuestLiesInItsArea) {
    const Vec2 at{-70.0, 35.0};
    const WorldRect area = GuestSprites::area(at);
    std::vector<engine::Sprite> shown{sprites.thought_bubble(4, at, 2)};
    for (const GuestFrame frame :
         {GuestFrame{1, 4, false}, GuestFrame{6, 11, true}, GuestFrame{3, 6, true}}) {
        const GuestPicture guest = sprites.guest(frame, tints, at, 2);
        shown.insert(shown.end(), guest.begin(), guest.end());
    }
    for (const engine::Sprite& s : shown) {
        EXPECT_GE(s.position.x, area.min.x);
        EXPECT_GE(s.position.y, area.min.y);
        EXPECT_LE(s.position.x + s.size.x, area.max.x);
        EXPECT_LE(s.position.y + s.size.y, area.max.y);
    }
}

// Every guest shares the pictures of a frame whatever its colours; each frame and level has its own,
// made once.
TEST_F(GuestSpritesTest, PicturesAreSharedByColoursAndMadeOncePerFrameAndLevel) {
    const GuestTints other{Color::hex(0x8ac926), Color::hex(0x43261a), Color::hex(0xede0bf)};
    const GuestPicture first = sprites.guest({0, 0}, tints, {}, 2);
    const GuestPicture second = sprites.guest({0, 0}, other, {40.0, 8.0}, 2);
    std::set<engine::TextureId> pictures;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].texture, second[i].texture);
        pictures.insert(first[i].texture);
    }
    EXPECT_EQ(pictures.size(), 4u);
    for (const GuestFrame frame : {GuestFrame{0, 1}, GuestFrame{1, 0}, GuestFrame{6, 7}})
        pictures.insert(sprites.guest(frame, tints, {}, 2)[1].texture);
    pictures.insert(sprites.guest({0, 0}, tints, {}, 3)[1].texture);
    EXPECT_EQ(pictures.size(), 8u);
}

// The thought bubble floats at its offset over the guest; the money bubble is centred where it is, as
// opaque as asked; each frame has its own picture.
TEST_F(GuestSpritesTest, BubblesFloatWhereTheyShow) {
    const Vec2 at{10.0, 40.0};
    std::set<engine::TextureId> pictures;
    for (int frame = 0; frame < 7; ++frame) {
        const engine::Sprite thought = sprites.thought_bubble(frame, at, 3);
        pictures.insert(thought.texture);
        EXPECT_EQ(thought.position + thought.size / 2.0, at + GuestSprites::kThoughtBubbleOffset);
        EXPECT_EQ(thought.size, (Vec2{18.0, 18.0}));
    }
    EXPECT_EQ(pictures.size(), 7u);
    for (int frame = 0; frame < 6; ++frame) {
        const engine::Sprite money = sprites.money_bubble(frame, at, 1.0, 3);
        pictures.insert(money.texture);
        EXPECT_EQ(money.position + money.size / 2.0, at);
        EXPECT_EQ(money.tint.a, 255);
    }
    EXPECT_EQ(pictures.size(), 13u);
    EXPECT_EQ(sprites.money_bubble(2, at, 0.5, 3).tint.a, 128);
    EXPECT_EQ(sprites.money_bubble(2, at, -1.0, 3).tint.a, 0);
}

}  // namespace
}  // namespace zoo
