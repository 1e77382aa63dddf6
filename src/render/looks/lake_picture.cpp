#include "render/looks/lake_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "render/looks/palette.h"
#include "world/water/lake_outline.h"

namespace zoo {

namespace {

using engine::Vec2;

constexpr double kBeach = 9.0;           // the shore's width, half of it outside the water
constexpr double kGlintSpacing = 26.0;   // between the places a glint may show
constexpr double kGlintClearance = 9.0;  // glints keep this far from the shore
constexpr double kSmoothing = 1.6;       // how far the drawn shore may stray from the stepped one

double distance_to_segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const double length2 = ab.x * ab.x + ab.y * ab.y;
    const double t =
        length2 > 0.0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2, 0.0, 1.0) : 0.0;
    return p.distance_to(a + ab * t);
}

// Keeps the points of `line` from `first` to `last` that stray more than the smoothing from the chord
// (Douglas-Peucker), so that the shore's small steps draw as one smooth edge.
void keep_corners(std::span<const Vec2> line, std::size_t first, std::size_t last, std::vector<Vec2>& kept) {
    double farthest = 0.0;
    std::size_t corner = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double distance = distance_to_segment(line[i], line[first], line[last]);
        if (distance > farthest) {
            farthest = distance;
            corner = i;
        }
    }
    if (farthest <= kSmoothing) return;
    keep_corners(line, first, corner, kept);
    kept.push_back(line[corner]);
    keep_corners(line, corner, last, kept);
}

std::vector<Vec2> smoothed(std::span<const Vec2> shoreline) {
    std::vector<Vec2> kept{shoreline.front()};
    keep_corners(shoreline, 0, shoreline.size() - 1, kept);
    kept.push_back(shoreline.back());
    return kept;
}

double distance_to_edge(std::span<const Vec2> polygon, Vec2 p) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        nearest = std::min(nearest, distance_to_segment(p, polygon[j], polygon[i]));
    return nearest;
}

// Short strokes of light on open water, on a staggered lattice so that every lake shows the same pattern.
void draw_glints(engine::ImagePainter& painter, std::span<const Vec2> shoreline, const StandingFrame& frame,
                 engine::Color color) {
    const double row_pitch = kGlintSpacing * 0.5;
    for (auto row = static_cast<int>(std::ceil(frame.min.y / row_pitch)); row * row_pitch < frame.max.y;
         ++row) {
        const double y = row * row_pitch;
        const double shift = row % 2 != 0 ? kGlintSpacing * 0.5 : 0.0;
        for (double x = std::floor(frame.min.x / kGlintSpacing) * kGlintSpacing + shift; x < frame.max.x;
             x += kGlintSpacing) {
            // A scatter fixed to the world's lattice: some places stay dark, the others shift a little.
            const auto scatter = static_cast<std::uint32_t>(row) * 73856093u ^
                                 static_cast<std::uint32_t>(std::lround(x / kGlintSpacing)) * 19349663u;
            if (scatter % 3 == 0) continue;
            const Vec2 at{x + static_cast<double>(scatter >> 4 & 7) - 3.5,
                          y + static_cast<double>(scatter >> 8 & 3) - 1.5};
            if (!lake_outline::is_inside(at, shoreline) || distance_to_edge(shoreline, at) < kGlintClearance)
                continue;
            const Vec2 glint[] = {at - Vec2{3.5, 0.0}, at + Vec2{3.5, 0.0}};
            painter.stroke_polyline(glint, 1.2, color);
        }
    }
}

}  // namespace

StandingFrame lake_frame(std::span<const Vec2> shoreline) {
    if (shoreline.empty()) return {};
    Vec2 low = shoreline.front();
    Vec2 high = shoreline.front();
    for (const Vec2 p : shoreline) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const Vec2 margin{kBeach, kBeach};
    return {low - margin, high + margin};
}

void draw_lake(engine::ImagePainter& painter, const LakeLook& look, std::span<const Vec2> stepped) {
    if (stepped.size() < 3) return;
    const StandingFrame frame = lake_frame(stepped);
    const std::vector<Vec2> shoreline = smoothed(stepped);
    painter.stroke_polyline(shoreline, kBeach, look.shore, true);
    painter.stroke_polyline(shoreline, kBeach * 0.5, mix(look.shore, look.water, 0.3), true);
    painter.fill_polygon(shoreline, engine::Paint::linear({0.0, frame.min.y}, lighten(look.water, 0.08),
                                                          {0.0, frame.max.y}, darken(look.water, 0.12)));
    painter.stroke_polyline(shoreline, 1.4, lighten(look.water, 0.55), true);
    draw_glints(painter, shoreline, frame, lighten(look.water, 0.4));
}

}  // namespace zoo
