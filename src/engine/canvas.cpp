/*
 * Turns shapes in world pixels into indexed triangles in screen pixels, which the derived canvas
 * draws through draw_triangles(). Polygons are cut into triangles, polylines become a strip of
 * quads with mitered joins, and sprites become one quad; vertex() applies the view, and the tint
 * is multiplied in before a vertex is made. Text is only placed here and drawn by the derived
 * canvas. The shape methods share the scratch vectors and clear them before filling, so a span
 * passed to draw_triangles() holds its content only until the next shape.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numeric>

namespace engine {

namespace {

// How far past a corner a sharp miter may reach, in half line widths.
constexpr double kMiterLimit = 4.0;

double cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// The sign tells the winding: (0,0), (1,0), (1,1), (0,1) gives +1, and the same points in reverse
// order give -1.
double signed_area(std::span<const Vec2> points) {
    double twice_area = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        twice_area += a.x * b.y - b.x * a.y;
    }
    return twice_area / 2.0;
}

// Multiplying by the orientation makes one test serve both windings. Straight corners pass, and so
// does any outline of zero area.
bool is_convex(std::span<const Vec2> points, double orientation) {
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (cross(points[i], points[(i + 1) % n], points[(i + 2) % n]) * orientation < 0.0) return false;
    }
    return true;
}

// For a triangle of positive orientation; points on an edge count as inside.
bool in_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0.0 && cross(b, c, p) >= 0.0 && cross(c, a, p) >= 0.0;
}

struct Corner {
    Vec2 previous;
    Vec2 at;
    Vec2 next;
};

// The neighbours wrap round the ring. Adding n before subtracting 1 keeps the unsigned index from
// going below zero at the first corner.
Corner corner(std::span<const Vec2> points, const std::vector<int>& ring, std::size_t at) {
    const std::size_t n = ring.size();
    return {points[ring[(at + n - 1) % n]], points[ring[at]], points[ring[(at + 1) % n]]};
}

bool is_flat(std::span<const Vec2> points, const std::vector<int>& ring, std::size_t at) {
    const auto [a, b, c] = corner(points, ring, at);
    return cross(a, b, c) == 0.0;
}

// An ear turns the positive way and has no other ring point in its triangle. Points are compared
// by value, so a repeat of one of the three corners does not block it.
bool is_ear(std::span<const Vec2> points, const std::vector<int>& ring, std::size_t at) {
    const Corner c = corner(points, ring, at);
    if (cross(c.previous, c.at, c.next) <= 0.0) return false;
    return std::none_of(ring.begin(), ring.end(), [&](int i) {
        const Vec2 p = points[i];
        return p != c.previous && p != c.at && p != c.next && in_triangle(p, c.previous, c.at, c.next);
    });
}

// Ear clipping; appends index triples of `points` to `indices`.
void triangulate(std::span<const Vec2> points, std::vector<int>& indices) {
    const double orientation = signed_area(points);
    const int n = static_cast<int>(points.size());
    if (is_convex(points, orientation)) {
        // A fan from point 0; a quad gives 0,1,2 and 0,2,3.
        for (int i = 1; i + 1 < n; ++i) indices.insert(indices.end(), {0, i, i + 1});
        return;
    }
    std::vector<int> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0);
    // is_ear() and in_triangle() expect positive orientation. Only the ring of indices is
    // reversed, so the triples still refer to `points` as given.
    if (orientation < 0.0) std::reverse(ring.begin(), ring.end());
    while (ring.size() > 3) {
        const std::size_t m = ring.size();
        std::size_t ear = 0;
        while (ear < m && !is_ear(points, ring, ear)) ++ear;
        if (ear < m) {
            indices.insert(indices.end(), {ring[(ear + m - 1) % m], ring[ear], ring[(ear + 1) % m]});
        } else {
            // No ear: drop a corner that lies on a straight line (or repeats), or give up on a
            // self-crossing outline.
            ear = 0;
            while (ear < m && !is_flat(points, ring, ear)) ++ear;
            // Triangles found so far stay in `indices`, so such an outline is drawn in part.
            if (ear == m) return;
        }
        // Each pass removes one corner or returns, which is what ends the loop.
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    indices.insert(indices.end(), ring.begin(), ring.end());
}

// The points must differ, as their distance is the divisor. From (0,0) to (5,0) the result is
// (0,1).
Vec2 unit_normal(Vec2 from, Vec2 to) {
    const Vec2 d = (to - from) / from.distance_to(to);
    return {-d.y, d.x};
}

// Offset from a polyline corner to its left edge, where the two segments meet in a miter.
Vec2 miter_offset(Vec2 incoming_normal, Vec2 outgoing_normal, double half_width) {
    const Vec2 sum = incoming_normal + outgoing_normal;
    const double length = sum.length();
    if (length < 1e-9) return incoming_normal * half_width;  // the line turns straight back
    const Vec2 miter = sum / length;
    // The dot product is the cosine of half the turn. A right-angle turn gives about 0.707, so the
    // miter is 1.41 half widths long; the lower bound of 0.25 stops it at 4.
    return miter * (half_width / std::max(dot(miter, incoming_normal), 1.0 / kMiterLimit));
}

// In the order of TextAnchor, whose value draw_text() uses as the index.
constexpr std::array<Vec2, 9> kAnchorFractions{{
    {0.0, 0.0},
    {0.5, 0.0},
    {1.0, 0.0},  // top
    {0.0, 0.5},
    {0.5, 0.5},
    {1.0, 0.5},  // middle
    {0.0, 1.0},
    {0.5, 1.0},
    {1.0, 1.0},  // bottom
}};

}  // namespace

// Rectangles that do not overlap give zero width or height, never a negative one: spans 0..10 and
// 20..30 have left 20 and right 10, so the width is 0.
PixelRect PixelRect::intersection(const PixelRect& o) const {
    const int left = std::max(x, o.x);
    const int top = std::max(y, o.y);
    const int right = std::min(x + w, o.x + o.w);
    const int bottom = std::min(y + h, o.y + o.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

void Canvas::push_clip(const PixelRect& screen_rect) {
    // Each entry is already cut to the ones below it, so pop_clip() only has to bring back the
    // entry underneath.
    clips_.push_back(clips_.empty() ? screen_rect : screen_rect.intersection(clips_.back()));
    set_clip(clips_.back());
}

void Canvas::pop_clip() {
    assert(!clips_.empty());
    clips_.pop_back();
    // With no entry left, nullopt is passed in place of a rectangle.
    set_clip(clips_.empty() ? std::nullopt : std::optional(clips_.back()));
}

void Canvas::fill_polygon(std::span<const Vec2> points, Color color) {
    if (points.size() < 3) return;
    indices_.clear();
    triangulate(points, indices_);
    vertices_.clear();
    for (Vec2 p : points) vertices_.push_back(vertex(p, color * tint_));
    draw_triangles(kNoTexture, vertices_, indices_);
}

void Canvas::draw_polyline(std::span<const Vec2> points, double width, Color color, bool closed) {
    path_.clear();
    for (Vec2 p : points) {
        // A repeated point would make a segment of no length, for which unit_normal() has no
        // direction.
        if (path_.empty() || p != path_.back()) path_.push_back(p);
    }
    // A closed line whose last point repeats the first would have the same trouble at the wrap.
    if (closed && path_.size() > 1 && path_.front() == path_.back()) path_.pop_back();
    const std::size_t n = path_.size();
    if (n < 2) return;

    vertices_.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const bool has_previous = closed || i > 0;
        const bool has_next = closed || i + 1 < n;
        const Vec2 incoming = has_previous ? unit_normal(path_[(i + n - 1) % n], path_[i]) : Vec2{};
        const Vec2 outgoing = has_next ? unit_normal(path_[i], path_[(i + 1) % n]) : Vec2{};
        const double half_width = width / 2.0;
        // An open end has one segment, so it is cut square at the point itself.
        const Vec2 offset = !has_previous ? outgoing * half_width
                            : !has_next   ? incoming * half_width
                                          : miter_offset(incoming, outgoing, half_width);
        // Point i gives vertices 2i and 2i + 1, one on each side of the line; the indices below
        // count on this.
        vertices_.push_back(vertex(path_[i] + offset, color * tint_));
        vertices_.push_back(vertex(path_[i] - offset, color * tint_));
    }
    indices_.clear();
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        const int a = static_cast<int>(2 * s);
        // The modulo joins a closed line's last point to its first: with n = 4, segment 3 runs
        // from vertices 6 and 7 to 0 and 1.
        const int b = static_cast<int>(2 * ((s + 1) % n));
        indices_.insert(indices_.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
    draw_triangles(kNoTexture, vertices_, indices_);
}

void Canvas::draw_sprite(const Sprite& sprite) {
    const Color color = sprite.tint * tint_;
    const PixelRect& src = sprite.source;
    Vec2 uv0{static_cast<double>(src.x), static_cast<double>(src.y)};
    Vec2 uv1{static_cast<double>(src.x + src.w), static_cast<double>(src.y + src.h)};
    // Flipping swaps texture coordinates only, so the corners keep the screen order that
    // draw_quad() expects.
    if (sprite.flip_x) std::swap(uv0.x, uv1.x);
    if (sprite.flip_y) std::swap(uv0.y, uv1.y);
    const Vec2 top_left = sprite.position;
    const Vec2 bottom_right = sprite.position + sprite.size;
    vertices_.clear();
    vertices_.push_back(vertex(top_left, color, uv0));
    vertices_.push_back(vertex({bottom_right.x, top_left.y}, color, {uv1.x, uv0.y}));
    vertices_.push_back(vertex(bottom_right, color, uv1));
    vertices_.push_back(vertex({top_left.x, bottom_right.y}, color, {uv0.x, uv1.y}));
    draw_quad(sprite.texture, std::span<const Vertex, 4>(vertices_.data(), 4));
}

void Canvas::draw_quad(TextureId texture, std::span<const Vertex, 4> corners) {
    static constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
    draw_triangles(texture, corners, kQuadIndices);
}

void Canvas::draw_text(std::string_view text, Vec2 position, double size, Color color, TextAnchor anchor) {
    // measure_text() answers in world pixels, while the anchor is applied on the screen.
    const Vec2 extent = measure_text(text, size) * view_.zoom;
    const Vec2 fraction = kAnchorFractions[static_cast<std::size_t>(anchor)];
    // A 100 by 20 text anchored CENTER at screen point (200, 100) starts at (150, 90).
    const Vec2 top_left = view_.to_screen(position) - Vec2{extent.x * fraction.x, extent.y * fraction.y};
    // Whole pixels keep the glyphs sharp.
    draw_text_on_screen(text, {std::round(top_left.x), std::round(top_left.y)}, size * view_.zoom,
                        color * tint_);
}

Canvas::Vertex Canvas::vertex(Vec2 world, Color color, Vec2 texture_pixel) const {
    const Vec2 screen = view_.to_screen(world);
    return {static_cast<float>(screen.x), static_cast<float>(screen.y), color,
            static_cast<float>(texture_pixel.x), static_cast<float>(texture_pixel.y)};
}

}  // namespace engine
