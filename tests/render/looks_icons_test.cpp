#include "render/looks/icons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/looks_test_support.h"

namespace zoo {
namespace {

using engine::Color;
using test::coverage;

constexpr int SIZE = 48;
constexpr Color MAIN = Color::hex(0x5a8ac8);
constexpr Color SECOND = Color::hex(0xe8c040);

// An icon for each member of a look's shape enum, made by `icon`.
template <LookEnum E, typename Make>
std::vector<engine::Image> icons_of_every(Make icon) {
    std::vector<engine::Image> icons;
    for (std::size_t index = 0; index < look_detail::Words<E>::list.size(); ++index)
        icons.push_back(icon(static_cast<E>(index)));
    return icons;
}

// Each icon is the requested square, shows something that stays inside it, and differs from the
// other shapes of its kind.
void expect_distinct_icons(const std::vector<engine::Image>& icons, const std::string& kind) {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        ASSERT_EQ(icons[i].width(), SIZE);
        ASSERT_EQ(icons[i].height(), SIZE);
        const test::Coverage drawn = coverage(icons[i], {0, 0, SIZE, SIZE});
        EXPECT_GT(drawn.drawn, SIZE * SIZE / 12) << kind << " " << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(icons[i], icons[j]) << kind << " " << j << " and " << i;
    }
}

TEST(Icons, EveryShapeOfEveryKindHasAnIconOfItsOwn) {
    expect_distinct_icons(icons_of_every<VegetationShape>([](VegetationShape s) {
                              return make_icon(VegetationLook{s, 24, MAIN, SECOND}, SIZE);
                          }),
                          "vegetation");
    expect_distinct_icons(icons_of_every<RockShape>([](RockShape s) {
                              return make_icon(RockLook{s, 1.0, MAIN}, SIZE);
                          }),
                          "rock");
    expect_distinct_icons(icons_of_every<DecorationShape>([](DecorationShape s) {
                              return make_icon(DecorationLook{s, MAIN, SECOND}, SIZE);
                          }),
                          "decoration");
    expect_distinct_icons(icons_of_every<FixtureShape>([](FixtureShape s) {
                              return make_icon(FixtureLook{s, MAIN, SECOND}, SIZE);
                          }),
                          "fixture");
    expect_distinct_icons(icons_of_every<TerrainPattern>([](TerrainPattern p) {
                              return make_icon(TerrainLook{MAIN, SECOND, p}, SIZE);
                          }),
                          "terrain");
    expect_distinct_icons(icons_of_every<PathPattern>([](PathPattern p) {
                              return make_icon(PathLook{MAIN, SECOND, p}, SIZE);
                          }),
                          "path");
    expect_distinct_icons(icons_of_every<FenceStyle>([](FenceStyle s) {
                              return make_icon(FenceLook{s, MAIN, SECOND}, SIZE);
                          }),
                          "fence");
    expect_distinct_icons(icons_of_every<ShelterStyle>([](ShelterStyle s) {
                              return make_icon(ShelterLook{s, MAIN, SECOND}, SIZE);
                          }),
                          "shelter");
    expect_distinct_icons(icons_of_every<BuildingStyle>([](BuildingStyle s) {
                              return make_icon(BuildingLook{s, MAIN, SECOND, MAIN}, SIZE);
                          }),
                          "building");
    expect_distinct_icons(icons_of_every<ProductShape>([](ProductShape s) {
                              return make_icon(ProductLook{s, MAIN, SECOND}, SIZE);
                          }),
                          "product");
    expect_distinct_icons(icons_of_every<IconShape>([](IconShape s) {
                              return make_icon(IconLook{s, MAIN}, SIZE);
                          }),
                          "badge");
    expect_distinct_icons(icons_of_every<AnimalBody>([](AnimalBody b) {
                              return make_icon(AnimalLook{b, 1.0, MAIN, SECOND, MAIN}, SIZE);
                          }),
                          "animal");
    expect_distinct_icons(icons_of_every<TreeCrown>([](TreeCrown c) {
                              return make_icon(TreeLook{c, 90, MAIN, SECOND, MAIN}, SIZE);
                          }),
                          "tree");
    expect_distinct_icons({make_icon(LakeLook{MAIN, SECOND}, SIZE)}, "lake");
}

TEST(Icons, AnimalsAndTreesAreScaledToFillTheSquare) {
    const engine::Image small_rodent =
        make_icon(AnimalLook{AnimalBody::RODENT, 0.3, MAIN, SECOND, MAIN}, SIZE);
    const engine::Image giraffe = make_icon(AnimalLook{AnimalBody::GIRAFFE, 2.2, MAIN, SECOND, MAIN}, SIZE);
    const engine::Image short_tree = make_icon(TreeLook{TreeCrown::ROUND, 40, MAIN, SECOND, MAIN}, SIZE);
    for (const engine::Image* icon : {&small_rodent, &giraffe, &short_tree}) {
        const test::Coverage drawn = coverage(*icon, {0, 0, SIZE, SIZE});
        const int width = drawn.right - drawn.left + 1;
        const int height = drawn.bottom - drawn.top + 1;
        EXPECT_GE(std::max(width, height), SIZE * 8 / 10);
        EXPECT_GT(drawn.left, 0);
        EXPECT_GT(drawn.top, 0);
        EXPECT_LT(drawn.right, SIZE - 1);
        EXPECT_LT(drawn.bottom, SIZE - 1);
    }
}

TEST(Icons, ColoursComeFromTheLookAndRepeat) {
    const ProductLook look{ProductShape::SHIRT, Color::hex(0x2e7d32), Color::hex(0xffffff)};
    const engine::Image shirt = make_icon(look, SIZE);
    EXPECT_EQ(shirt, make_icon(look, SIZE));
    EXPECT_EQ(shirt.pixel(SIZE * 35 / 100, SIZE * 75 / 100), look.color);
    const Color red = Color::hex(0xd9534f);
    const engine::Image badge = make_icon(IconLook{IconShape::HEART, red}, SIZE);
    const Color ground = badge.pixel(SIZE * 20 / 100, SIZE * 65 / 100);
    EXPECT_NEAR(luminance(ground), luminance(red), 0.08);
    EXPECT_GT(ground.r, ground.g + 80);
}

}  // namespace
}  // namespace zoo
