/*
 * Builds outlines as lists of points from a few measurements, for other drawing code to fill or
 * stroke. Angles are in degrees and y points down, so growing angles turn clockwise on screen. The
 * round shapes are all made from polar, and the smooth curves from one Catmull-Rom step. Closed
 * outlines do not repeat their first point.
 */
#include "render/looks/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zoo {

using engine::Vec2;

namespace {

// Steps in a half circle: 22.5 degrees each, giving nine points with both ends. Rounded corners
// use half as many steps, so keep it even.
constexpr int kArcSteps = 8;

// Gives the point between p1 and p2: t = 0 yields p1 and t = 1 yields p2. The outer points p0 and
// p3 only shape the tangents.
Vec2 catmull_rom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, double t) {
    const double t2 = t * t;
    const double t3 = t2 * t;
    const auto axis = [&](double a, double b, double c, double d) {
        return 0.5 * (2.0 * b + (c - a) * t + (2.0 * a - 5.0 * b + 4.0 * c - d) * t2 +
                      (3.0 * b - a - 3.0 * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

// Half a circle around `centre` from `start_degrees`, turning clockwise on screen.
void add_half_circle(std::vector<Vec2>& points, Vec2 centre, double radius, double start_degrees) {
    for (int i = 0; i <= kArcSteps; ++i)
        points.push_back(polar(centre, start_degrees + 180.0 * i / kArcSteps, radius));
}

double direction_degrees(Vec2 from, Vec2 to) { return degrees_of(std::atan2(to.y - from.y, to.x - from.x)); }

}  // namespace

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

double degrees_of(double radians) { return radians * 180.0 / std::numbers::pi; }

Vec2 polar(Vec2 from, double degrees, double length) {
    return {from.x + std::cos(radians(degrees)) * length, from.y + std::sin(radians(degrees)) * length};
}

Vec2 lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }

std::vector<Vec2> smooth_closed(std::span<const Vec2> control, int steps_per_segment) {
    const std::size_t n = control.size();
    std::vector<Vec2> points;
    points.reserve(n * static_cast<std::size_t>(steps_per_segment));
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero at i = 0.
        // An empty input never enters the loop, so there is no modulo by zero.
        const Vec2 p0 = control[(i + n - 1) % n];
        const Vec2 p1 = control[i];
        const Vec2 p2 = control[(i + 1) % n];
        const Vec2 p3 = control[(i + 2) % n];
        // Stops short of t = 1, because that point is the start of the next segment. Eleven
        // control points at six steps give 66 points, none doubled.
        for (int step = 0; step < steps_per_segment; ++step)
            points.push_back(catmull_rom(p0, p1, p2, p3, static_cast<double>(step) / steps_per_segment));
    }
    return points;
}

std::vector<Vec2> smooth_open(std::span<const Vec2> control, int steps_per_segment) {
    const std::size_t n = control.size();
    // Too few points to bend, so they come back unchanged. This also keeps an empty input away
    // from back() below.
    if (n < 3) return {control.begin(), control.end()};
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // There is no neighbour beyond either end, so the end point stands in for it.
        const Vec2 p0 = control[i == 0 ? 0 : i - 1];
        const Vec2 p3 = control[std::min(i + 2, n - 1)];
        for (int step = 0; step < steps_per_segment; ++step)
            points.push_back(catmull_rom(p0, control[i], control[i + 1], p3,
                                         static_cast<double>(step) / steps_per_segment));
    }
    // The segments leave out their end points, so the last one is added here: three control points
    // at six steps give 13 points.
    points.push_back(control.back());
    return points;
}

std::vector<Vec2> tapered_limb(Vec2 from, double from_radius, Vec2 to, double to_radius) {
    const double along = direction_degrees(from, to);
    std::vector<Vec2> points;
    // Two half circles suffice, as the straight sides arise when the outline is joined up. For a
    // limb pointing right, the first cap runs from -90 through 0 to 90 and the second from 90
    // through 180 to 270.
    add_half_circle(points, to, to_radius, along - 90.0);
    add_half_circle(points, from, from_radius, along + 90.0);
    return points;
}

std::vector<Vec2> tapered_stroke(std::span<const Vec2> path, double from_width, double to_width) {
    const std::size_t n = path.size();
    // At least two points are needed for a direction; fewer would also divide by zero in the width
    // and index before the start of the path.
    if (n < 2) return {};
    std::vector<Vec2> left;
    std::vector<Vec2> right;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 before = path[i == 0 ? 0 : i - 1];
        const Vec2 after = path[std::min(i + 1, n - 1)];
        // An inner point takes the direction from its previous to its next neighbour, which
        // spreads a bend over both sides of the corner.
        const double along = direction_degrees(before, after);
        // The width changes evenly by point number, not by distance. From 4 to 2 over three
        // points, the half widths are 2, 1.5 and 1.
        const double half = (from_width + (to_width - from_width) * static_cast<double>(i) / (n - 1)) / 2.0;
        left.push_back(polar(path[i], along - 90.0, half));
        right.push_back(polar(path[i], along + 90.0, half));
    }
    std::vector<Vec2> points = left;
    add_half_circle(points, path.back(), (to_width) / 2.0,
                    direction_degrees(path[n - 2], path[n - 1]) - 90.0);
    // The right side is added backwards so that the outline goes up one side, round the end and
    // down the other.
    points.insert(points.end(), right.rbegin(), right.rend());
    add_half_circle(points, path.front(), from_width / 2.0, direction_degrees(path[0], path[1]) + 90.0);
    return points;
}

std::vector<Vec2> star(Vec2 centre, int points, double outer, double inner) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i)
        corners.push_back(polar(centre, -90.0 + 180.0 * i / points, i % 2 == 0 ? outer : inner));
    return corners;
}

// The corners form an open list; to stroke the full outline, a caller must append the first corner
// again.
std::vector<Vec2> regular_polygon(Vec2 centre, int sides, double radius, double degrees) {
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i) corners.push_back(polar(centre, degrees + 360.0 * i / sides, radius));
    return corners;
}

std::vector<Vec2> rounded_rect(Vec2 top_left, Vec2 size, double radius) {
    // A radius over half the shorter side would make the corners overlap. A 20 by 6 rectangle
    // asked for radius 5 gets 3, and its short ends become half circles.
    radius = std::min({radius, size.x / 2.0, size.y / 2.0});
    const Vec2 inner_min = top_left + Vec2{radius, radius};
    const Vec2 inner_max = top_left + size - Vec2{radius, radius};
    // The arc centres go clockwise from the top right, to match start angles of -90, 0, 90 and
    // 180.
    const Vec2 corners[] = {{inner_max.x, inner_min.y}, inner_max, {inner_min.x, inner_max.y}, inner_min};
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kArcSteps / 2; ++i)
            points.push_back(
                polar(corners[corner], -90.0 + 90.0 * corner + 90.0 * i / (kArcSteps / 2), radius));
    }
    return points;
}

std::vector<Vec2> moved(std::vector<Vec2> points, Vec2 offset) {
    for (Vec2& point : points) point += offset;
    return points;
}

// The list is taken by value, so the caller's own points stay as they were. Each axis has its own
// factor.
std::vector<Vec2> scaled_about(std::vector<Vec2> points, Vec2 pivot, Vec2 scale) {
    for (Vec2& point : points)
        point = pivot + Vec2{(point.x - pivot.x) * scale.x, (point.y - pivot.y) * scale.y};
    return points;
}

std::vector<Vec2> rotated(std::vector<Vec2> points, Vec2 pivot, double degrees) {
    const double c = std::cos(radians(degrees));
    const double s = std::sin(radians(degrees));
    for (Vec2& point : points) {
        const Vec2 d = point - pivot;
        // With y down, a positive angle takes +x towards +y: at 90 degrees, (1, 0) becomes (0, 1).
        point = pivot + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
    }
    return points;
}

}  // namespace zoo
