/*
 * Draws antialiased shapes into an Image. Fills and strokes map their points to pixel coordinates
 * and end in fill_pixels, which measures how much of each pixel the contours cover under the
 * nonzero winding rule and blends the paint by that amount. Paints are evaluated in the caller's
 * coordinates, through the inverse kept beside the transform. draw_image uses neither transform
 * nor coverage, and add_outline works on a whole image without a painter.
 */
#include "engine/image_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

// Sample lines per pixel row. Coverage along a line is exact, but vertically it comes in quarters.
constexpr int kSubRows = 4;
// Longest edge, in pixels, of the polygons that stand for ellipses and round joins.
constexpr double kEllipseStep = 1.5;

// A polygon edge from top to bottom; `winding` says which way the contour ran.
struct Edge {
    Vec2 top;
    Vec2 bottom;
    int winding = 1;

    // Divides by the edge's height, so horizontal edges must never become an Edge; fill_pixels
    // drops them.
    double x_at(double y) const { return top.x + (y - top.y) * (bottom.x - top.x) / (bottom.y - top.y); }
};

struct Crossing {
    double x = 0.0;
    int winding = 0;
};

// Shoelace formula; the sign tells which way the contour runs. The square (0,0), (1,0), (1,1),
// (0,1) gives +1, and the reverse order gives -1.
double signed_area(std::span<const Vec2> points) {
    double twice_area = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        twice_area += a.x * b.y - b.x * a.y;
    }
    return twice_area / 2.0;
}

// Pieces of a stroke overlap. Run the same way, their windings add up; run opposite ways, they
// would cancel to 0 and leave holes.
std::vector<Vec2> turned_positive(std::vector<Vec2> points) {
    if (signed_area(points) < 0.0) std::ranges::reverse(points);
    return points;
}

std::uint8_t to_byte(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

Color lerp(Color a, Color b, double t) {
    const auto channel = [t](std::uint8_t x, std::uint8_t y) { return to_byte(x + (y - x) * t); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// `source`, its alpha scaled by `coverage`, over `below`.
Color over(Color source, double coverage, Color below) {
    const double source_alpha = source.a / 255.0 * coverage;
    // Also keeps the division below from meeting a zero alpha.
    if (source_alpha <= 0.0) return below;
    const double below_weight = below.a / 255.0 * (1.0 - source_alpha);
    const double alpha = source_alpha + below_weight;
    const auto channel = [&](std::uint8_t s, std::uint8_t d) {
        // Colours are not premultiplied, so the weighted sum is divided by the resulting alpha.
        // Opaque white at coverage 0.5 over opaque black gives 127.5, rounded to 128, with alpha
        // 255.
        return to_byte((s * source_alpha + d * below_weight) / alpha);
    };
    return {channel(source.r, below.r), channel(source.g, below.g), channel(source.b, below.b),
            to_byte(alpha * 255.0)};
}

// Adds the horizontal span [from, to) of one sub-row to a row of pixel coverage starting at `first_x`.
void add_span(std::vector<double>& coverage, int first_x, double from, double to) {
    const double row_end = first_x + static_cast<double>(coverage.size());
    from = std::max(from, static_cast<double>(first_x));
    to = std::min(to, row_end);
    if (to <= from) return;
    constexpr double weight = 1.0 / kSubRows;
    const int first = static_cast<int>(std::floor(from));
    // When the span ends exactly at the row's end, floor(to) is one past the last pixel; the min
    // keeps the index inside.
    const int last = std::min(static_cast<int>(std::floor(to)), static_cast<int>(row_end) - 1);
    if (first == last) {
        coverage[first - first_x] += (to - from) * weight;
        return;
    }
    // From 2.25 to 4.5, pixel 2 gets 0.75 of the weight, pixel 3 all of it and pixel 4 half.
    coverage[first - first_x] += (first + 1 - from) * weight;
    for (int x = first + 1; x < last; ++x) coverage[x - first_x] += weight;
    coverage[last - first_x] += (to - last) * weight;
}

}  // namespace

Affine Affine::rotation(double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {c, -s, s, c, 0.0, 0.0};
}

Affine Affine::rotation_about(Vec2 pivot, double radians) {
    // Read from right to left: the pivot moves to the origin, the turn happens there, and the
    // pivot moves back.
    return translation(pivot) * rotation(radians) * translation(Vec2{} - pivot);
}

// The product applies `first`, then this transform; swapping the operands gives a different
// result.
Affine Affine::operator*(const Affine& first) const {
    return {xx * first.xx + xy * first.yx,      xx * first.xy + xy * first.yy,
            yx * first.xx + yy * first.yx,      yx * first.xy + yy * first.yy,
            xx * first.dx + xy * first.dy + dx, yx * first.dx + yy * first.dy + dy};
}

Affine Affine::inverse() const {
    const double det = xx * yy - xy * yx;
    // A transform that flattens the plane has no inverse, so a default Affine is returned.
    if (det == 0.0) return {};
    const double ixx = yy / det;
    const double ixy = -xy / det;
    const double iyx = -yx / det;
    const double iyy = xx / det;
    return {ixx, ixy, iyx, iyy, -(ixx * dx + ixy * dy), -(iyx * dx + iyy * dy)};
}

// The root of the area factor: scaling by 2 and 8 gives 4. For uneven scales it is only an
// average.
double Affine::length_scale() const { return std::sqrt(std::abs(xx * yy - xy * yx)); }

Paint Paint::linear(Vec2 from, Color from_color, Vec2 to, Color to_color) {
    const Vec2 along = to - from;
    const double length_squared = along.x * along.x + along.y * along.y;
    // With both ends at one point there is no direction to project on, and the division by the
    // squared length would fail.
    if (length_squared == 0.0) return Paint(to_color);
    return Paint(Field([=](Vec2 p) {
        // Projects the point on the gradient line: from (0,0) to (10,0), the point (2.5, 7) gives
        // t = 0.25. Beyond the ends the end colours continue.
        const double t = ((p.x - from.x) * along.x + (p.y - from.y) * along.y) / length_squared;
        return lerp(from_color, to_color, std::clamp(t, 0.0, 1.0));
    }));
}

ImagePainter::ImagePainter(Image& target) : target_(target) { reset_clip(); }

void ImagePainter::set_transform(const Affine& transform) {
    transform_ = transform;
    // Kept up to date here so that a gradient need not invert the matrix for every pixel.
    inverse_ = transform.inverse();
}

void ImagePainter::set_clip(const PixelRect& clip) {
    // The clip is in target pixels, untouched by the transform. Cutting it to the image keeps the
    // drawing loops inside the pixel array.
    clip_ = clip.intersection({0, 0, target_.width(), target_.height()});
}

void ImagePainter::reset_clip() { clip_ = {0, 0, target_.width(), target_.height()}; }

void ImagePainter::fill_polygon(std::span<const Vec2> points, const Paint& paint) {
    const std::vector<Vec2> contour(points.begin(), points.end());
    fill_contours(std::span(&contour, 1), paint);
}

// The contours share one winding count, so an inner contour makes a hole only if it runs opposite
// to the outer one.
void ImagePainter::fill_contours(std::span<const std::vector<Vec2>> contours, const Paint& paint) {
    std::vector<std::vector<Vec2>> pixel_contours;
    pixel_contours.reserve(contours.size());
    for (const std::vector<Vec2>& contour : contours) {
        std::vector<Vec2>& pixels = pixel_contours.emplace_back();
        pixels.reserve(contour.size());
        for (const Vec2 point : contour) pixels.push_back(transform_.apply(point));
    }
    fill_pixels(pixel_contours, paint);
}

void ImagePainter::fill_ellipse(Vec2 centre, Vec2 radii, const Paint& paint) {
    const std::vector<Vec2> points = ellipse_points(centre, radii, transform_.length_scale());
    fill_polygon(points, paint);
}

void ImagePainter::stroke_polyline(std::span<const Vec2> points, double width, const Paint& paint,
                                   bool closed) {
    if (points.empty() || width <= 0.0) return;
    // The outline is built in pixel space, so the stroke keeps one width in all directions even
    // under an uneven scale.
    const double half = width * transform_.length_scale() / 2.0;
    std::vector<Vec2> pixels;
    pixels.reserve(points.size());
    for (const Vec2 point : points) pixels.push_back(transform_.apply(point));

    std::vector<std::vector<Vec2>> pieces;
    // A disc on each point makes round joins and ends; a single point draws a dot.
    for (const Vec2 at : pixels) pieces.push_back(turned_positive(ellipse_points(at, {half, half})));
    const std::size_t segments = closed ? pixels.size() : pixels.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec2 a = pixels[i];
        const Vec2 b = pixels[(i + 1) % pixels.size()];
        const double length = a.distance_to(b);
        // Repeated points give no direction for a normal; the discs already cover the spot.
        if (length == 0.0) continue;
        // Perpendicular to the segment and half the width long: from (0,0) to (10,0) with half 2
        // it is (0,-2).
        const Vec2 normal = Vec2{b.y - a.y, a.x - b.x} * (half / length);
        pieces.push_back(turned_positive({a + normal, b + normal, b - normal, a - normal}));
    }
    // Filled in one go, so a translucent paint is not blended twice where pieces overlap.
    fill_pixels(pieces, paint);
}

void ImagePainter::draw_image(const Image& source, int x, int y) {
    const PixelRect area = PixelRect{x, y, source.width(), source.height()}.intersection(clip_);
    for (int row = area.y; row < area.y + area.h; ++row) {
        for (int column = area.x; column < area.x + area.w; ++column) {
            blend_pixel(column, row, source.pixel(column - x, row - y), 1.0);
        }
    }
}

void ImagePainter::fill_pixels(std::span<const std::vector<Vec2>> pixel_contours, const Paint& paint) {
    std::vector<Edge> edges;
    double top = INFINITY;
    double bottom = -INFINITY;
    double left = INFINITY;
    double right = -INFINITY;
    for (const std::vector<Vec2>& contour : pixel_contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Vec2 a = contour[i];
            const Vec2 b = contour[(i + 1) % contour.size()];
            top = std::min(top, a.y);
            bottom = std::max(bottom, a.y);
            left = std::min(left, a.x);
            right = std::max(right, a.x);
            if (a.y == b.y) continue;
            edges.push_back(a.y < b.y ? Edge{a, b, 1} : Edge{b, a, -1});
        }
    }
    if (edges.empty()) return;
    // Only the pixel range is clipped. Edges outside it stay in the list, as the winding inside
    // depends on them.
    const int x_begin = std::max(clip_.x, static_cast<int>(std::floor(left)));
    const int x_end = std::min(clip_.x + clip_.w, static_cast<int>(std::ceil(right)));
    const int y_begin = std::max(clip_.y, static_cast<int>(std::floor(top)));
    const int y_end = std::min(clip_.y + clip_.h, static_cast<int>(std::ceil(bottom)));
    if (x_begin >= x_end || y_begin >= y_end) return;

    std::vector<double> coverage(static_cast<std::size_t>(x_end - x_begin));
    std::vector<Crossing> crossings;
    for (int y = y_begin; y < y_end; ++y) {
        std::ranges::fill(coverage, 0.0);
        for (int sub = 0; sub < kSubRows; ++sub) {
            const double sample_y = y + (sub + 0.5) / kSubRows;
            crossings.clear();
            for (const Edge& edge : edges) {
                // Half-open, so a vertex shared by two edges on the sample line is not counted
                // twice.
                if (edge.top.y <= sample_y && sample_y < edge.bottom.y)
                    crossings.push_back({edge.x_at(sample_y), edge.winding});
            }
            std::ranges::sort(crossings, {}, &Crossing::x);
            int winding = 0;
            double span_start = 0.0;
            for (const Crossing& crossing : crossings) {
                const int before = winding;
                winding += crossing.winding;
                // Overlapping shapes over [2, 6] and [4, 9], run the same way, give windings 1, 2,
                // 1, 0 and thus one span from 2 to 9.
                if (before == 0 && winding != 0) span_start = crossing.x;
                if (before != 0 && winding == 0) add_span(coverage, x_begin, span_start, crossing.x);
            }
        }
        for (int x = x_begin; x < x_end; ++x) {
            const double amount = std::min(coverage[x - x_begin], 1.0);
            if (amount <= 0.0) continue;
            // A gradient is sampled at the pixel's centre, mapped back to the caller's
            // coordinates.
            const Color color =
                paint.is_solid() ? paint.at({}) : paint.at(inverse_.apply({x + 0.5, y + 0.5}));
            blend_pixel(x, y, color, amount);
        }
    }
}

void ImagePainter::blend_pixel(int x, int y, Color color, double coverage) {
    target_.set_pixel(x, y, over(color, coverage, target_.pixel(x, y)));
}

std::vector<Vec2> ellipse_points(Vec2 centre, Vec2 radii, double pixel_scale) {
    const double longest = std::max(std::abs(radii.x), std::abs(radii.y)) * pixel_scale;
    // A radius of 10 pixels gives 42 points. Beyond a radius of about 43 the cap of 180 holds, and
    // edges grow longer than kEllipseStep.
    const int count =
        std::clamp(static_cast<int>(std::ceil(2.0 * std::numbers::pi * longest / kEllipseStep)), 8, 180);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / count;
        points.push_back({centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle)});
    }
    return points;
}

void add_outline(Image& image, Color color) {
    // Neighbours are read from this copy; reading the image being written would let the outline
    // spread on from its own pixels.
    const Image original = image;
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t spread = original.pixel(x, y).a;
            if (x > 0) spread = std::max(spread, original.pixel(x - 1, y).a);
            if (x + 1 < width) spread = std::max(spread, original.pixel(x + 1, y).a);
            if (y > 0) spread = std::max(spread, original.pixel(x, y - 1).a);
            if (y + 1 < height) spread = std::max(spread, original.pixel(x, y + 1).a);
            if (spread == 0) continue;
            // The ring takes the strongest alpha among the pixel and its four side neighbours, so
            // soft edges get a soft outline: colour alpha 200 and spread 128 give 100.
            const Color ring = color.with_alpha(static_cast<std::uint8_t>(color.a * spread / 255));
            image.set_pixel(x, y, over(original.pixel(x, y), 1.0, ring));
        }
    }
}

}  // namespace engine
