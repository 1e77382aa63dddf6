/*
 * Paints every part twice: in its real paint on its own layer's image, and in a flat marker colour
 * on one shared owner picture. Because the owner picture receives the parts of all layers in
 * painting order, its pixels record how much of each layer is still visible at the end. Splitting
 * reads those shares and turns them into opacities, so that stacking the layers gives the painted
 * picture again. Composing does that stacking, with a tint for each layer.
 */
#include "render/looks/layered_picture.h"

#include <algorithm>
#include <cstdint>

#include "render/looks/palette.h"

namespace zoo {

namespace {

using engine::Color;

// The owner picture tells the layers apart by channel: layer 0 black, then red, green and blue.
constexpr std::array<Color, kPictureLayers> kOwnerColors{Color{0, 0, 0}, Color{255, 0, 0}, Color{0, 255, 0},
                                                         Color{0, 0, 255}};

// How much of a pixel each layer covers, 0 to 1, from the owner picture's pixel.
std::array<double, kPictureLayers> shares_of(Color owner) {
    // The channels are weighted by alpha, so the four shares add up to the pixel's coverage. An
    // opaque (128, 0, 0) is about half layer 1 and half layer 0; black adds to no channel, so
    // layer 0 is what remains. The max stops rounding from making that remainder negative.
    const double alpha = owner.a / 255.0;
    const double red = alpha * owner.r / 255.0;
    const double green = alpha * owner.g / 255.0;
    const double blue = alpha * owner.b / 255.0;
    return {std::max(0.0, alpha - red - green - blue), red, green, blue};
}

// Clamps before the cast, so a share slightly above 1 cannot wrap, and rounds to the nearest byte:
// 0.5 gives 128.
std::uint8_t byte_of(double share) {
    return static_cast<std::uint8_t>(std::clamp(share, 0.0, 1.0) * 255.0 + 0.5);
}

}  // namespace

LayeredPainter::LayeredPainter(int width, int height)
    : colors_{engine::Image(width, height), engine::Image(width, height), engine::Image(width, height),
              engine::Image(width, height)},
      whole_(width, height),
      whole_painter_(whole_) {
    // Each painter draws into the image at the same index of colors_, so that array has to stay
    // where it is while the painters exist.
    painters_.reserve(kPictureLayers);
    for (engine::Image& layer : colors_) painters_.emplace_back(layer);
}

void LayeredPainter::set_transform(const engine::Affine& transform) {
    // All five painters must share one transform, or the owner picture would no longer line up
    // with the layers pixel by pixel.
    for (engine::ImagePainter& painter : painters_) painter.set_transform(transform);
    whole_painter_.set_transform(transform);
}

void LayeredPainter::fill_polygon(int layer, std::span<const engine::Vec2> points,
                                  const engine::Paint& paint) {
    layer_painter(layer).fill_polygon(points, paint);
    whole_painter_.fill_polygon(points, owner_paint(layer, paint));
}

void LayeredPainter::fill_ellipse(int layer, engine::Vec2 centre, engine::Vec2 radii,
                                  const engine::Paint& paint) {
    layer_painter(layer).fill_ellipse(centre, radii, paint);
    whole_painter_.fill_ellipse(centre, radii, owner_paint(layer, paint));
}

void LayeredPainter::stroke_polyline(int layer, std::span<const engine::Vec2> points, double width,
                                     const engine::Paint& paint) {
    layer_painter(layer).stroke_polyline(points, width, paint);
    whole_painter_.stroke_polyline(points, width, owner_paint(layer, paint));
}

engine::Paint LayeredPainter::owner_paint(int layer, const engine::Paint& paint) {
    const Color owner = kOwnerColors[static_cast<std::size_t>(layer)];
    // A solid paint has one opacity everywhere, so sampling any point will do. Otherwise the paint
    // is copied into the field and sampled point by point, so a part that fades out also gives up
    // its share gradually.
    if (paint.is_solid()) return owner.with_alpha(paint.at({}).a);
    return engine::Paint(
        engine::Paint::Field([owner, paint](engine::Vec2 at) { return owner.with_alpha(paint.at(at).a); }));
}

engine::ImagePainter& LayeredPainter::layer_painter(int layer) {
    return painters_[static_cast<std::size_t>(std::clamp(layer, 0, kPictureLayers - 1))];
}

// Each layer's pixel takes its colour from its own parts and its opacity from its share of the whole,
// raised by what the layers above it leave uncovered, so that drawing them in order blends each share
// once. The outline is layer 0's where none of its own parts are.
PictureLayers LayeredPainter::split(Color outline) const {
    // Works on a copy, as the outline must not stay in the owner picture. Drawn in layer 0's
    // marker colour, the ring counts as part of layer 0's share.
    engine::Image whole = whole_;
    engine::add_outline(whole, kOwnerColors[0]);
    PictureLayers layers;
    for (engine::Image& layer : layers) layer = engine::Image(whole.width(), whole.height());
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const std::array<double, kPictureLayers> shares = shares_of(whole.pixel(x, y));
            double above = 0.0;
            // Runs from the top layer down, as each opacity depends on what lies above. With
            // shares of 0.5 for layer 2 and 0.5 for layer 0, layer 2 gets opacity 0.5 and layer 0
            // gets 0.5 / 0.5 = 1; drawn in order, each shows by half.
            for (int layer = kPictureLayers - 1; layer >= 0; --layer) {
                const auto index = static_cast<std::size_t>(layer);
                const double share = shares[index];
                const double open = 1.0 - above;
                above += share;
                // Also keeps both divisions below away from zero.
                if (share <= 0.0 || open <= 1e-6) continue;
                Color color = colors_[index].pixel(x, y);
                if (layer == 0) {
                    // The part of layer 0's share that its own paint accounts for: alpha 102 (0.4)
                    // in a share of 0.8 gives an even mix with the outline. Paint hidden under
                    // higher layers can exceed the share, hence the limit of 1.
                    const double own = std::min(1.0, color.a / 255.0 / share);
                    color = mix(outline, color, own);
                }
                layers[index].set_pixel(x, y, color.with_alpha(byte_of(share / open)));
            }
        }
    }
    return layers;
}

engine::Image compose_layers(const PictureLayers& layers, const std::array<Color, kPictureLayers>& tints) {
    engine::Image picture(layers[0].width(), layers[0].height());
    engine::ImagePainter painter(picture);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Tinting a copy leaves the caller's layers unchanged, so they can be composed again with
        // other tints.
        engine::Image tinted = layers[i];
        for (int y = 0; y < tinted.height(); ++y)
            for (int x = 0; x < tinted.width(); ++x) tinted.set_pixel(x, y, tinted.pixel(x, y) * tints[i]);
        painter.draw_image(tinted, 0, 0);
    }
    return picture;
}

}  // namespace zoo
