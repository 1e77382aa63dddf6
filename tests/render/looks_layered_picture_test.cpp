#include "render/looks/layered_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "render/looks/shapes.h"

namespace zoo {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kGround = Color::hex(0x6a8f4e);
constexpr Color kOutline = Color::hex(0x201810);

// Parts of a small picture: a square on layer 2 under a circle on layer 0, crossed by a line on layer 1,
// with a see-through spot on layer 3 over all.
struct Part {
    int layer;
    Color color;
};
constexpr Part kSquare{2, Color::hex(0xd0d0d0)};
constexpr Part kCircle{0, Color::hex(0x3050a0)};
constexpr Part kLine{1, engine::kWhite};
constexpr Part kSpot{3, Color{200, 200, 200, 140}};

template <typename Fill>
void paint(Fill&& fill) {
    fill(kSquare, [](auto& painter, Color color) {
        painter(rounded_rect({3.0, 3.0}, {14.0, 14.0}, 2.5), color);
    });
    fill(kCircle, [](auto& painter, Color color) {
        painter(engine::ellipse_points({14.0, 14.0}, {6.3, 6.3}), color);
    });
    fill(kLine, [](auto& painter, Color color) {
        painter(tapered_limb({2.0, 18.0}, 1.3, {19.0, 4.0}, 1.1), color);
    });
    fill(kSpot, [](auto& painter, Color color) {
        painter(engine::ellipse_points({8.0, 8.0}, {3.4, 3.4}), color);
    });
}

// The picture drawn whole, each part in its colour times its layer's tint, with the outline.
engine::Image whole(const std::array<Color, kPictureLayers>& tints) {
    engine::Image picture(22, 22);
    engine::ImagePainter painter(picture);
    paint([&](const Part& part, auto&& draw) {
        auto fill = [&](const std::vector<Vec2>& points, Color color) {
            painter.fill_polygon(points, color);
        };
        draw(fill, part.color * tints[static_cast<std::size_t>(part.layer)]);
    });
    engine::add_outline(picture, kOutline);
    engine::Image ground(22, 22, kGround);
    engine::ImagePainter(ground).draw_image(picture, 0, 0);
    return ground;
}

// The layers composed, each tinted, over the ground.
engine::Image composed(const PictureLayers& layers, const std::array<Color, kPictureLayers>& tints) {
    engine::Image ground(22, 22, kGround);
    engine::ImagePainter(ground).draw_image(compose_layers(layers, tints), 0, 0);
    return ground;
}

PictureLayers split_picture() {
    LayeredPainter layered(22, 22);
    paint([&](const Part& part, auto&& draw) {
        auto fill = [&](const std::vector<Vec2>& points, Color color) {
            layered.fill_polygon(part.layer, points, color);
        };
        draw(fill, part.color);
    });
    return layered.split(kOutline);
}

int largest_difference(const engine::Image& a, const engine::Image& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Color p = a.pixel(x, y);
            const Color q = b.pixel(x, y);
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    return largest;
}

// Whatever the order of the parts and the tints, the layers drawn in order give back the picture painted
// whole, edges and see-through parts included, to within rounding.
TEST(LayeredPainter, LayersDrawnInOrderGiveBackTheWholePicture) {
    const PictureLayers layers = split_picture();
    const std::array<std::array<Color, kPictureLayers>, 3> tint_sets{{
        {engine::kWhite, engine::kWhite, engine::kWhite, engine::kWhite},
        {engine::kWhite, Color::hex(0xe63946), Color::hex(0xc98e5f), Color::hex(0x3a2a1f)},
        {engine::kWhite, Color::hex(0x4cc9f0), Color::hex(0x43261a), Color::hex(0xede0bf)},
    }};
    for (const auto& tints : tint_sets)
        EXPECT_LE(largest_difference(composed(layers, tints), whole(tints)), 4);
}

// Each layer holds only what shows of it: where the circle (layer 0) covers the square (layer 2), the
// square's layer is empty; the outline rings the whole on layer 0.
TEST(LayeredPainter, EachLayerKeepsOnlyWhatShowsOfIt) {
    const PictureLayers layers = split_picture();
    const auto alpha = [&](int layer, int x, int y) {
        return layers[static_cast<std::size_t>(layer)].pixel(x, y).a;
    };
    EXPECT_EQ(alpha(0, 15, 15), 255);
    EXPECT_EQ(alpha(2, 15, 15), 0);
    EXPECT_EQ(alpha(2, 4, 12), 255);
    EXPECT_EQ(alpha(0, 4, 12), 0);
    EXPECT_EQ(layers[0].pixel(2, 10), kOutline) << "left of the square, outside it";
    EXPECT_EQ(alpha(1, 2, 10), 0);
}

}  // namespace
}  // namespace zoo
