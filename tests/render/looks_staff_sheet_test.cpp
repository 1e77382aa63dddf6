#include "render/looks/staff_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/looks/palette.h"
#include "render/looks/staff_icons.h"
#include "render/looks_test_support.h"

namespace zoo {
namespace {

using engine::Color;
using engine::PixelRect;
using test::coverage;

constexpr STAFF_SHEETS kSheets[] = {STAFF_SHEETS::ZOOKEEPER_MALE, STAFF_SHEETS::ZOOKEEPER_FEMALE,
                                    STAFF_SHEETS::SOCIAL_MEDIA_MALE, STAFF_SHEETS::SOCIAL_MEDIA_FEMALE,
                                    STAFF_SHEETS::CHIEF_ZOOKEEPER};

PixelRect frame(int column, int row) {
    return {column * kStaffFrame, row * kStaffFrame, kStaffFrame, kStaffFrame};
}

PixelRect whole_of(const engine::Image& image) { return {0, 0, image.width(), image.height()}; }

std::string where(STAFF_SHEETS sheet, int row, int column) {
    return "sheet " + std::to_string(static_cast<int>(sheet)) + " row " + std::to_string(row) + " column " +
           std::to_string(column);
}

// How many pixels of the image are near `color` and mostly opaque.
int pixels_near(const engine::Image& image, Color color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color p = image.pixel(x, y);
            if (p.a > 200 && std::abs(p.r - color.r) + std::abs(p.g - color.g) + std::abs(p.b - color.b) < 30)
                ++count;
        }
    }
    return count;
}

TEST(StaffSheet, EverySheetIsFourteenColumnsInTwoRowsTheSameEveryTime) {
    for (const STAFF_SHEETS sheet : kSheets) {
        const PictureLayers layers = make_staff_sheet(sheet);
        for (const engine::Image& layer : layers) {
            EXPECT_EQ(layer.width(), 14 * kStaffFrame);
            EXPECT_EQ(layer.height(), 2 * kStaffFrame);
        }
        EXPECT_EQ(coverage(layers[kStaffLayers], whole_of(layers[kStaffLayers])).drawn, 0)
            << "an unused layer";
        EXPECT_EQ(layers, make_staff_sheet(sheet)) << "the same pixels every time";
    }
}

// Every frame shows a member on its feet at the bottom middle, with its skin and its hair in it; the two
// phases of a pose differ, as do the rows seen from behind and from the front, and a frame made alone is
// the sheet's.
TEST(StaffSheet, EveryFrameShowsAMemberWithSkinAndHairOnItsFeet) {
    for (const STAFF_SHEETS sheet : kSheets) {
        const PictureLayers layers = make_staff_sheet(sheet);
        for (int row = 0; row < kStaffSheetRows; ++row) {
            for (int column = 0; column < kStaffSheetColumns; ++column) {
                SCOPED_TRACE(where(sheet, row, column));
                const PixelRect cell = frame(column, row);
                const test::Coverage fixed = coverage(layers[0], cell);
                EXPECT_GE(fixed.bottom - cell.y, kStaffFeetY - 1);
                EXPECT_LE(fixed.bottom - cell.y, kStaffFeetY + 1);
                EXPECT_NEAR((fixed.left + fixed.right) / 2.0 - cell.x, kStaffFeetX, 6.0);
                EXPECT_GT(fixed.bottom - fixed.top, 18) << "a grown-up's height";
                EXPECT_GT(coverage(layers[static_cast<int>(StaffLayer::SKIN)], cell).drawn, 0);
                EXPECT_GT(coverage(layers[static_cast<int>(StaffLayer::HAIR)], cell).drawn, 2);
                if (column % 2 == 1) {
                    EXPECT_FALSE(test::same_pixels(layers[0], cell, frame(column - 1, row)))
                        << "phases differ";
                }
                if (row == 1) {
                    EXPECT_FALSE(test::same_pixels(layers[0], cell, frame(column, 0))) << "rows differ";
                }
                const PictureLayers alone = make_staff_frame(sheet, row, column, kStaffFrame);
                for (int layer = 0; layer < kStaffLayers; ++layer)
                    EXPECT_TRUE(test::same_pixels(layers[layer], cell, alone[layer], whole_of(alone[layer])));
            }
        }
    }
}

// Columns 4 and 5 are the work: the keepers sweep with a broom, the social-media staff hold the camera to
// the eye, its flash in the second frame. The keepers carry a bucket in 6-9.
TEST(StaffSheet, SocialMediaStaffHoldTheCameraWhereKeepersSweep) {
    constexpr Color kLens = Color::hex(0x6fa8d6);
    constexpr Color kFlash = Color::hex(0xfff3b0);
    constexpr Color kBristles = Color::hex(0xd9b85c);
    constexpr Color kBucket = Color::hex(0x9aa5ad);
    constexpr int kLarge = 4 * kStaffFrame;
    for (const STAFF_SHEETS sheet : kSheets) {
        const bool social =
            sheet == STAFF_SHEETS::SOCIAL_MEDIA_MALE || sheet == STAFF_SHEETS::SOCIAL_MEDIA_FEMALE;
        SCOPED_TRACE(static_cast<int>(sheet));
        const engine::Image working = make_staff_frame(sheet, 1, 4, kLarge)[0];
        const engine::Image flashing = make_staff_frame(sheet, 1, 5, kLarge)[0];
        const engine::Image carrying = make_staff_frame(sheet, 1, 6, kLarge)[0];
        const engine::Image standing = make_staff_frame(sheet, 1, 0, kLarge)[0];
        EXPECT_EQ(pixels_near(working, kLens) > 10, social);
        EXPECT_EQ(pixels_near(flashing, kFlash) > 10, social);
        EXPECT_EQ(pixels_near(working, kBristles) > 10, !social);
        EXPECT_EQ(pixels_near(carrying, kBucket) > 10, !social);
        EXPECT_LT(pixels_near(standing, kLens) + pixels_near(standing, kBristles), 10) << "empty-handed";
    }
}

// Waving (columns 10-11) raises a hand above the head: the picture reaches higher than standing.
TEST(StaffSheet, TheQuestGiverWavesAboveItsHead) {
    const PictureLayers layers = make_staff_sheet(STAFF_SHEETS::CHIEF_ZOOKEEPER);
    const int waving = coverage(layers[static_cast<int>(StaffLayer::SKIN)], frame(10, 1)).top;
    const int standing = coverage(layers[static_cast<int>(StaffLayer::SKIN)], frame(0, 1)).top;
    EXPECT_LT(waving, standing - 2);
}

// The tinted layers take each member's colours: where only skin shows, the picture is the skin layer's
// tone times the member's skin colour, and two members differ only there and in the hair.
TEST(StaffSheet, SkinAndHairLayersTakeTheMembersColours) {
    const PictureLayers layers = make_staff_frame(STAFF_SHEETS::ZOOKEEPER_MALE, 1, 0, 4 * kStaffFrame);
    const std::array<Color, kPictureLayers> tints{engine::kWhite, Color::hex(0x8d5524), Color::hex(0xe8d06a),
                                                  engine::kWhite};
    const engine::Image picture = compose_layers(layers, tints);
    const int skin = static_cast<int>(StaffLayer::SKIN);
    const int hair = static_cast<int>(StaffLayer::HAIR);
    int checked[2] = {0, 0};
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool only_skin = layers[skin].pixel(x, y).a == 255 && layers[0].pixel(x, y).a == 0 &&
                                   layers[hair].pixel(x, y).a == 0;
            const bool only_hair = layers[hair].pixel(x, y).a == 255 && layers[0].pixel(x, y).a == 0;
            if (only_skin) {
                EXPECT_EQ(picture.pixel(x, y), layers[skin].pixel(x, y) * tints[skin]);
                ++checked[0];
            }
            if (only_hair) {
                EXPECT_EQ(picture.pixel(x, y), layers[hair].pixel(x, y) * tints[hair]);
                ++checked[1];
            }
        }
    }
    EXPECT_GT(checked[0], 40);
    EXPECT_GT(checked[1], 20);
}

TEST(StaffIcons, PortraitsShowTheMembersColoursAndTheChiefsOwn) {
    const StaffTints dark{Color::hex(0x5a3a24), Color::hex(0x121212)};
    const StaffTints fair{Color::hex(0xf1c8a8), Color::hex(0xd9b04a)};
    for (const STAFF_SHEETS sheet : kSheets) {
        SCOPED_TRACE(static_cast<int>(sheet));
        const engine::Image a = make_staff_portrait(sheet, dark, 96);
        const engine::Image b = make_staff_portrait(sheet, fair, 96);
        EXPECT_EQ(a.width(), 96);
        EXPECT_EQ(a.height(), 96);
        EXPECT_GT(coverage(a, whole_of(a)).drawn, 96 * 96 / 4) << "the head and shoulders fill it";
        EXPECT_LT(coverage(a, whole_of(a)).luminance, coverage(b, whole_of(b)).luminance);
        EXPECT_EQ(a, make_staff_portrait(sheet, dark, 96));
    }
    EXPECT_NE(make_staff_portrait(STAFF_SHEETS::CHIEF_ZOOKEEPER, {}, 64),
              make_staff_portrait(STAFF_SHEETS::ZOOKEEPER_MALE, {}, 64));
}

// The happiness faces: red, yellow and green on the cheek, each the same every time; the quest and tired
// icons are square and drawn.
TEST(StaffIcons, HappinessFacesGoFromRedToGreen) {
    const struct {
        HAPPINESS_PICTURES face;
        bool reddest;
        bool greenest;
    } cases[] = {{HAPPINESS_PICTURES::LOW, true, false},
                 {HAPPINESS_PICTURES::MEDIUM, false, false},
                 {HAPPINESS_PICTURES::HIGH, false, true}};
    for (const auto& c : cases) {
        const engine::Image face = make_happiness_face(c.face, 64);
        const Color cheek = face.pixel(16, 24);
        EXPECT_EQ(cheek.r > cheek.g + 40, c.reddest) << static_cast<int>(c.face);
        EXPECT_EQ(cheek.g > cheek.r + 40, c.greenest) << static_cast<int>(c.face);
        EXPECT_EQ(face, make_happiness_face(c.face, 64));
    }
    for (const engine::Image& icon : {make_quest_icon(40), make_tired_icon(40)}) {
        EXPECT_EQ(icon.width(), 40);
        EXPECT_EQ(icon.height(), 40);
        EXPECT_GT(coverage(icon, whole_of(icon)).drawn, 300);
    }
}

// The station tabs' icons: the staff of each kind of station in the uncoloured look, and the marketing
// megaphone, each its own picture.
TEST(StaffIcons, StationTabIconsAreThreeDrawnPictures) {
    const StationTabIcon icons[] = {StationTabIcon::ZOOKEEPERS, StationTabIcon::SOCIAL_MEDIA,
                                    StationTabIcon::MARKETING};
    std::vector<engine::Image> drawn;
    for (const StationTabIcon icon : icons) {
        drawn.push_back(make_station_tab_icon(icon, 30));
        EXPECT_EQ(drawn.back().width(), 30);
        EXPECT_GT(coverage(drawn.back(), whole_of(drawn.back())).drawn, 30 * 30 / 4)
            << static_cast<int>(icon);
    }
    EXPECT_NE(drawn[0], drawn[1]);
    EXPECT_NE(drawn[1], drawn[2]);
    EXPECT_NE(drawn[0], drawn[2]);
}

}  // namespace
}  // namespace zoo
