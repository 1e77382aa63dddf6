/*
 * Makes an icon for each shape of every kind of look and checks that it fills its square well
 * enough and can't be confused with another of its kind. icons_of_every turns an enum's word list
 * into pictures through a small lambda that builds the look, and expect_distinct_icons then
 * compares them pair by pair. Two further tests look at scaling and at single pixels for colour.
 * Icons of different kinds are not compared with each other.
 */
#include "render/looks/icons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/looks_test_support.h"

namespace zoo {
namespace {

using engine::Color;
using test::coverage;

constexpr int kSize = 48;
// All shapes of a kind get the same colours, so icons that differ do so by their drawing and not
// by their colour.
constexpr Color kMain = Color::hex(0x5a8ac8);
constexpr Color kSecond = Color::hex(0xe8c040);

// An icon for each member of a look's shape enum, made by `icon`.
template <LookEnum E, typename Make>
std::vector<engine::Image> icons_of_every(Make icon) {
    // The icons are in the enum's order, so the numbers in a failure message are positions in the
    // word list. A shape added to the list is picked up here without a change.
    std::vector<engine::Image> icons;
    for (std::size_t index = 0; index < look_detail::Words<E>::list.size(); ++index)
        icons.push_back(icon(static_cast<E>(index)));
    return icons;
}

// Each icon is the requested square, shows something that stays inside it, and differs from the
// other shapes of its kind.
void expect_distinct_icons(const std::vector<engine::Image>& icons, const std::string& kind) {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // A failed ASSERT leaves only this function, so the remaining kinds are still checked by
        // the calling test.
        ASSERT_EQ(icons[i].width(), kSize);
        ASSERT_EQ(icons[i].height(), kSize);
        const test::Coverage drawn = coverage(icons[i], {0, 0, kSize, kSize});
        // A twelfth of the square, 2304 / 12 = 192 pixels, so a few stray dots don't pass for an
        // icon.
        EXPECT_GT(drawn.drawn, kSize * kSize / 12) << kind << " " << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(icons[i], icons[j]) << kind << " " << j << " and " << i;
    }
}

TEST(Icons, EveryShapeOfEveryKindHasAnIconOfItsOwn) {
    expect_distinct_icons(icons_of_every<VegetationShape>([](VegetationShape s) {
                              return make_icon(VegetationLook{s, 24, kMain, kSecond}, kSize);
                          }),
                          "vegetation");
    expect_distinct_icons(icons_of_every<RockShape>([](RockShape s) {
                              return make_icon(RockLook{s, 1.0, kMain}, kSize);
                          }),
                          "rock");
    expect_distinct_icons(icons_of_every<DecorationShape>([](DecorationShape s) {
                              return make_icon(DecorationLook{s, kMain, kSecond}, kSize);
                          }),
                          "decoration");
    expect_distinct_icons(icons_of_every<FixtureShape>([](FixtureShape s) {
                              return make_icon(FixtureLook{s, kMain, kSecond}, kSize);
                          }),
                          "fixture");
    // The looks are filled by position: terrain and paths take their pattern last, whereas the
    // other kinds take their shape first.
    expect_distinct_icons(icons_of_every<TerrainPattern>([](TerrainPattern p) {
                              return make_icon(TerrainLook{kMain, kSecond, p}, kSize);
                          }),
                          "terrain");
    expect_distinct_icons(icons_of_every<PathPattern>([](PathPattern p) {
                              return make_icon(PathLook{kMain, kSecond, p}, kSize);
                          }),
                          "path");
    expect_distinct_icons(icons_of_every<FenceStyle>([](FenceStyle s) {
                              return make_icon(FenceLook{s, kMain, kSecond}, kSize);
                          }),
                          "fence");
    expect_distinct_icons(icons_of_every<ShelterStyle>([](ShelterStyle s) {
                              return make_icon(ShelterLook{s, kMain, kSecond}, kSize);
                          }),
                          "shelter");
    expect_distinct_icons(icons_of_every<BuildingStyle>([](BuildingStyle s) {
                              return make_icon(BuildingLook{s, kMain, kSecond, kMain}, kSize);
                          }),
                          "building");
    expect_distinct_icons(icons_of_every<ProductShape>([](ProductShape s) {
                              return make_icon(ProductLook{s, kMain, kSecond}, kSize);
                          }),
                          "product");
    expect_distinct_icons(icons_of_every<IconShape>([](IconShape s) {
                              return make_icon(IconLook{s, kMain}, kSize);
                          }),
                          "badge");
    // Pattern and male feature are left out of the braces and take their defaults, so only the
    // body varies.
    expect_distinct_icons(icons_of_every<AnimalBody>([](AnimalBody b) {
                              return make_icon(AnimalLook{b, 1.0, kMain, kSecond, kMain}, kSize);
                          }),
                          "animal");
    expect_distinct_icons(icons_of_every<TreeCrown>([](TreeCrown c) {
                              return make_icon(TreeLook{c, 90, kMain, kSecond, kMain}, kSize);
                          }),
                          "tree");
    // There is just one lake, so nothing is compared; only the size and the coverage are checked.
    expect_distinct_icons({make_icon(LakeLook{kMain, kSecond}, kSize)}, "lake");
}

// The rodent's size of 0.3 and the giraffe's of 2.2 are far apart, yet both icons must fill the
// square about equally. Without scaling the small one would be a speck or the large one would be
// cut off.
TEST(Icons, AnimalsAndTreesAreScaledToFillTheSquare) {
    const engine::Image small_rodent =
        make_icon(AnimalLook{AnimalBody::RODENT, 0.3, kMain, kSecond, kMain}, kSize);
    const engine::Image giraffe =
        make_icon(AnimalLook{AnimalBody::GIRAFFE, 2.2, kMain, kSecond, kMain}, kSize);
    const engine::Image short_tree = make_icon(TreeLook{TreeCrown::ROUND, 40, kMain, kSecond, kMain}, kSize);
    for (const engine::Image* icon : {&small_rodent, &giraffe, &short_tree}) {
        const test::Coverage drawn = coverage(*icon, {0, 0, kSize, kSize});
        // The edges are the first and last drawn pixels, both included, hence the + 1.
        const int width = drawn.right - drawn.left + 1;
        const int height = drawn.bottom - drawn.top + 1;
        // Only the longer side has to reach 48 * 8 / 10 = 38 pixels, so a tall, narrow giraffe
        // passes by its height.
        EXPECT_GE(std::max(width, height), kSize * 8 / 10);
        // The outermost pixels stay clear on all four sides: drawn pixels lie in 1 to 46. One
        // touching the border could mean that the picture was cut off.
        EXPECT_GT(drawn.left, 0);
        EXPECT_GT(drawn.top, 0);
        EXPECT_LT(drawn.right, kSize - 1);
        EXPECT_LT(drawn.bottom, kSize - 1);
    }
}

TEST(Icons, ColoursComeFromTheLookAndRepeat) {
    const ProductLook look{ProductShape::SHIRT, Color::hex(0x2e7d32), Color::hex(0xffffff)};
    const engine::Image shirt = make_icon(look, kSize);
    EXPECT_EQ(shirt, make_icon(look, kSize));
    // Pixel (16, 36) lies on the shirt's cloth and must have exactly the look's colour. A change
    // to the shirt's outline or shading that reaches this spot breaks the test.
    EXPECT_EQ(shirt.pixel(kSize * 35 / 100, kSize * 75 / 100), look.color);
    const Color red = Color::hex(0xd9534f);
    const engine::Image badge = make_icon(IconLook{IconShape::HEART, red}, kSize);
    // Pixel (9, 31) is on the badge's ground, beside the heart.
    const Color ground = badge.pixel(kSize * 20 / 100, kSize * 65 / 100);
    // Brightness may be off a little, so slight shading passes. As a grey could be just as bright,
    // the next check asks for red well above green; the look's own red has 217 against 83.
    EXPECT_NEAR(luminance(ground), luminance(red), 0.08);
    EXPECT_GT(ground.r, ground.g + 80);
}

}  // namespace
}  // namespace zoo
