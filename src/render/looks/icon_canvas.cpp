/*
 * Renders square icons by running a caller's drawing through a transform onto a fresh image and
 * then outlining it. One way uses a fixed scale from icon units to pixels, and the badge builds on
 * it by painting its discs before the glyph. The other runs the drawing twice, first to measure
 * the pixels it covers and then to fill the square with them, so the drawing must come out the
 * same both times.
 */
#include "render/looks/icon_canvas.h"

#include <algorithm>

#include "render/looks/palette.h"

namespace zoo {

namespace {

using engine::Affine;
using engine::Vec2;

constexpr std::uint8_t kCovered = 8;  // alpha from which a pixel counts as drawn
constexpr double kMargin = 0.06;

// The map that puts `bounds` in the middle of a square of `size` pixels, as large as fits.
Affine fit(DrawingBounds bounds, int size, double margin) {
    const Vec2 extent = bounds.max - bounds.min;
    const double room = size * (1.0 - 2.0 * margin);
    // The longer side sets the scale, so proportions are kept, and 1e-9 prevents a division by
    // zero for empty bounds. With size 64 and margin 0.06 the room is 56.32 pixels, and bounds of
    // 20 by 10 get the scale 2.816.
    const double scale = room / std::max({extent.x, extent.y, 1e-9});
    const Vec2 centre = (bounds.min + bounds.max) / 2.0;
    return Affine::translation({size / 2.0, size / 2.0}) * Affine::scaling(scale) *
           Affine::translation(Vec2{} - centre);
}

// The pixels of `image` that are drawn, in the drawing space `to_pixels` maps from; the probe when
// nothing is.
DrawingBounds covered(const engine::Image& image, const Affine& to_pixels, DrawingBounds probe) {
    int left = image.width();
    int top = image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y).a < kCovered) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return probe;
    const Affine back = to_pixels.inverse();
    // The far corner lies one past the last drawn pixel, since a pixel is a unit wide: columns 3
    // to 7 span 3 to 8.
    return {back.apply({static_cast<double>(left), static_cast<double>(top)}),
            back.apply({right + 1.0, bottom + 1.0})};
}

}  // namespace

engine::Image draw_icon(int size, std::optional<engine::Color> outline, const IconDrawing& draw) {
    engine::Image image(size, size);
    engine::ImagePainter painter(image);
    painter.set_transform(Affine::scaling(size / kIconUnits));
    draw(painter);
    if (outline) engine::add_outline(image, *outline);
    return image;
}

engine::Image draw_badge_icon(int size, engine::Color color, const IconDrawing& glyph) {
    constexpr Vec2 kCentre{kIconUnits / 2.0, kIconUnits / 2.0};
    return draw_icon(size, darken(color, 0.55), [&](engine::ImagePainter& painter) {
        painter.fill_ellipse(kCentre, {46.0, 46.0}, darken(color, 0.15));
        painter.fill_ellipse(kCentre + Vec2{0.0, -1.5}, {44.0, 44.0},
                             engine::Paint::linear({50.0, 6.0}, lighten(color, 0.14), {50.0, 94.0}, color));
        glyph(painter);
    });
}

engine::Image fitted_icon(int size, engine::Color outline, DrawingBounds probe, const IconDrawing& draw) {
    engine::Image trial(size, size);
    engine::ImagePainter trial_painter(trial);
    // What falls outside the trial image goes unmeasured, so the probe has to enclose the drawing
    // roughly.
    const Affine trial_map = fit(probe, size, 0.0);
    trial_painter.set_transform(trial_map);
    draw(trial_painter);

    engine::Image image(size, size);
    engine::ImagePainter painter(image);
    painter.set_transform(fit(covered(trial, trial_map, probe), size, kMargin));
    draw(painter);
    engine::add_outline(image, outline);
    return image;
}

}  // namespace zoo
