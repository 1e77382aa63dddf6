/*
 * Draws through a RecordingCanvas, which keeps the triangles, texts and clip changes it receives
 * in `draws`, `texts` and `clips`, so the expectations compare plain numbers instead of rendered
 * pixels. Filled polygons are judged by geometry, with the helpers below measuring area and
 * containment, so the tests do not depend on how a shape is split into triangles. Polylines are
 * compared as sorted corner positions for the same reason. The view and tint are state of the
 * canvas and have to be set before the drawing calls they should affect.
 */
#include "engine/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/recording_canvas.h"

namespace engine {
namespace {

using test::RecordingCanvas;

// Shoelace formula: the cross products of neighbouring points add up to twice the signed area, and
// the absolute value makes the winding irrelevant. For (0,0), (10,0), (0,10) the terms are 0, 100
// and 0, giving 50. An empty list gives 0 because the loop never runs.
double area(const std::vector<Vec2>& points) {
    double twice = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        // The modulo joins the last point back to the first, so callers pass open point lists.
        const Vec2 b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2.0;
}

// Even-odd test: a ray runs from p towards greater x, and each edge it crosses flips the answer,
// so an odd number of crossings means inside. It works for concave shapes and either winding. A
// point exactly on an edge may come out either way, so callers should test points clearly inside
// or outside.
bool contains(const std::vector<Vec2>& polygon, Vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        // The strict comparison on both ends counts a corner at the height of p for only one side,
        // so two edges meeting there are not miscounted. It also skips horizontal edges, which
        // keeps the division from having b.y equal to a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

Vec2 position(const RecordingCanvas::Vertex& v) { return {v.x, v.y}; }

struct PolygonCase {
    const char* name;
    std::vector<Vec2> points;
};

// Two checks complement each other. The summed area changes when triangles overlap or leave a gap,
// and the centroid check notices a triangle that fills a notch, such as the inner corner of the L.
// The L shape has an area of 20 x 5 + 5 x 15 = 175 in both windings.
TEST(CanvasFillPolygon, TrianglesCoverExactlyThePolygon) {
    const std::vector<PolygonCase> cases = {
        {"triangle", {{0, 0}, {10, 0}, {0, 10}}},
        {"diamond", {{0, -16}, {32, 0}, {0, 16}, {-32, 0}}},
        {"L shape", {{0, 0}, {20, 0}, {20, 5}, {5, 5}, {5, 20}, {0, 20}}},
        {"L shape, other winding", {{0, 20}, {5, 20}, {5, 5}, {20, 5}, {20, 0}, {0, 0}}},
        {"U shape", {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}}},
        {"star",
         {{0, -10}, {3, -3}, {10, -3}, {4, 2}, {6, 10}, {0, 5}, {-6, 10}, {-4, 2}, {-10, -3}, {-3, -3}}},
        {"corner on a straight edge", {{0, 0}, {10, 0}, {20, 0}, {20, 5}, {5, 5}, {5, 20}, {0, 20}}},
    };
    for (const PolygonCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        canvas.fill_polygon(c.points, kWhite);
        // These two are assertions rather than expectations because the code after them indexes
        // draws[0] and reads the indices three at a time.
        ASSERT_EQ(canvas.draws.size(), 1u);
        const RecordingCanvas::Draw& draw = canvas.draws[0];
        ASSERT_EQ(draw.indices.size() % 3, 0u);
        double covered = 0.0;
        for (std::size_t t = 0; t < draw.indices.size(); t += 3) {
            const std::vector<Vec2> triangle = {position(draw.vertices[draw.indices[t]]),
                                                position(draw.vertices[draw.indices[t + 1]]),
                                                position(draw.vertices[draw.indices[t + 2]])};
            covered += area(triangle);
            const Vec2 centroid = (triangle[0] + triangle[1] + triangle[2]) / 3.0;
            // Triangles without area are tolerated, as the point (10,0) on the straight edge of
            // the last case may produce one. Its centroid would lie on the outline, where
            // contains() gives no dependable answer.
            if (area(triangle) > 0.0) {
                EXPECT_TRUE(contains(c.points, centroid)) << "triangle " << t / 3;
            }
        }
        EXPECT_NEAR(covered, area(c.points), 1e-6);
    }
}

TEST(CanvasFillPolygon, FewerThanThreePointsDrawNothing) {
    RecordingCanvas canvas;
    const std::vector<Vec2> line = {{0, 0}, {10, 0}};
    canvas.fill_polygon(line, kWhite);
    EXPECT_TRUE(canvas.draws.empty());
}

// A world point goes to the screen as (point - origin) x zoom, so (20,20) becomes ((20-10) x 2,
// (20-20) x 2) = (20,0). Tinting multiplies each channel and divides by 255: 200 x 128 / 255 is
// about 100.4 and is stored as 100.
TEST(Canvas, ViewMapsWorldToScreenAndTintMultipliesEveryColour) {
    RecordingCanvas canvas;
    canvas.set_view({{10, 20}, 2.0});
    canvas.set_tint({128, 128, 128, 255});

    const std::vector<Vec2> triangle = {{10, 20}, {20, 20}, {10, 30}};
    canvas.fill_polygon(triangle, {200, 100, 50, 255});
    ASSERT_EQ(canvas.draws.size(), 1u);
    const auto& vertices = canvas.draws[0].vertices;
    EXPECT_EQ(position(vertices[0]), (Vec2{0, 0}));
    EXPECT_EQ(position(vertices[1]), (Vec2{20, 0}));
    EXPECT_EQ(position(vertices[2]), (Vec2{0, 20}));
    EXPECT_EQ(vertices[0].color, (Color{100, 50, 25, 255}));

    // The sprite's own tint is multiplied by the canvas tint as well. Alpha 128 stays 128 because
    // the canvas tint has alpha 255.
    canvas.draw_sprite({.texture = 1,
                        .source = {0, 0, 4, 4},
                        .position = {0, 0},
                        .size = {4, 4},
                        .tint = {255, 0, 255, 128}});
    EXPECT_EQ(canvas.draws.back().vertices[0].color, (Color{128, 0, 128, 128}));

    canvas.draw_text("a", {10, 20}, 8, kWhite);
    ASSERT_EQ(canvas.texts.size(), 1u);
    EXPECT_EQ(canvas.texts[0].color, (Color{128, 128, 128, 255}));
    // The font size follows the zoom, 8 x 2, so text keeps its proportion to the shapes around it.
    EXPECT_EQ(canvas.texts[0].size, 16.0);
}

// At zoom 2 a 200 x 100 screen shows 100 x 50 world units, so its top left is (50,25) and the
// centre lands on ((100-50) x 2, (50-25) x 2) = (100,50). The coordinates are exact binary
// fractions, which is why the round trip can be compared without a tolerance.
TEST(View, CentredViewShowsItsCentreInTheMiddleAndRoundTrips) {
    const View view = View::centred_on({100, 50}, {200, 100}, 2.0);
    EXPECT_EQ(view.to_screen({100, 50}), (Vec2{100, 50}));
    EXPECT_EQ(view.to_world(view.to_screen({-37.5, 12.25})), (Vec2{-37.5, 12.25}));
}

// Texture coordinates are in pixels, not 0 to 1: a source at x 16 with width 16 runs from 16 to
// 32. Flipping swaps only u between the left and right corners, while the positions stay the same.
// Vertex 0 is the top left corner and vertex 2 the bottom right one.
TEST(CanvasDrawSprite, SourceRectangleGivesTexturePixelsAndFlipSwapsThem) {
    RecordingCanvas canvas;
    canvas.draw_sprite({.texture = 7, .source = {16, 0, 16, 8}, .position = {5, 5}, .size = {32, 16}});
    canvas.draw_sprite(
        {.texture = 7, .source = {16, 0, 16, 8}, .position = {5, 5}, .size = {32, 16}, .flip_x = true});
    ASSERT_EQ(canvas.draws.size(), 2u);
    for (const auto& draw : canvas.draws) {
        EXPECT_EQ(draw.texture, 7u);
        ASSERT_EQ(draw.vertices.size(), 4u);
        EXPECT_EQ(position(draw.vertices[0]), (Vec2{5, 5}));
        EXPECT_EQ(position(draw.vertices[2]), (Vec2{37, 21}));
    }
    const auto& plain = canvas.draws[0].vertices;
    EXPECT_EQ((Vec2{plain[0].u, plain[0].v}), (Vec2{16, 0}));
    EXPECT_EQ((Vec2{plain[2].u, plain[2].v}), (Vec2{32, 8}));
    const auto& flipped = canvas.draws[1].vertices;
    EXPECT_EQ((Vec2{flipped[0].u, flipped[0].v}), (Vec2{32, 0}));
    EXPECT_EQ((Vec2{flipped[2].u, flipped[2].v}), (Vec2{16, 8}));
}

// Makes vertex lists comparable with ==. Rounding to a millionth removes floating-point noise, and
// sorting by x, then y, removes the order in which the vertices were emitted.
std::vector<Vec2> sorted_positions(const RecordingCanvas::Draw& draw) {
    std::vector<Vec2> points;
    for (const auto& v : draw.vertices)
        points.push_back({std::round(v.x * 1e6) / 1e6, std::round(v.y * 1e6) / 1e6});
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return points;
}

// A repeated point would form a segment of no length, which has no direction to offset from. What
// remains is one segment of two triangles, with half the width, 1, on each side and ends flush at
// x = 0 and x = 10.
TEST(CanvasDrawPolyline, OpenLineIsARectangleOfItsWidthAndRepeatsAreIgnored) {
    RecordingCanvas canvas;
    const std::vector<Vec2> line = {{0, 0}, {0, 0}, {10, 0}, {10, 0}};
    canvas.draw_polyline(line, 2.0, kWhite);
    ASSERT_EQ(canvas.draws.size(), 1u);
    EXPECT_EQ(canvas.draws[0].indices.size(), 6u);
    EXPECT_EQ(sorted_positions(canvas.draws[0]), (std::vector<Vec2>{{0, -1}, {0, 1}, {10, -1}, {10, 1}}));
}

// The last point repeats the first although the line is also marked closed, and this must not add
// a fifth segment. At each corner the outer and inner edges are extended until they meet, so (0,0)
// yields (-1,-1) and (1,1), and the whole outline has only eight distinct corners.
TEST(CanvasDrawPolyline, ClosedOutlineMeetsInMiters) {
    RecordingCanvas canvas;
    const std::vector<Vec2> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    canvas.draw_polyline(square, 2.0, kWhite, true);
    ASSERT_EQ(canvas.draws.size(), 1u);
    EXPECT_EQ(canvas.draws[0].indices.size(), 4u * 6u);
    EXPECT_EQ(sorted_positions(canvas.draws[0]),
              (std::vector<Vec2>{{-1, -1}, {-1, 11}, {1, 1}, {1, 9}, {9, 1}, {9, 9}, {11, -1}, {11, 11}}));
}

// With the repeat dropped only one point is left, and even a closed line has no segment to draw.
TEST(CanvasDrawPolyline, SinglePointDrawsNothing) {
    RecordingCanvas canvas;
    const std::vector<Vec2> dot = {{3, 3}, {3, 3}};
    canvas.draw_polyline(dot, 2.0, kWhite, true);
    EXPECT_TRUE(canvas.draws.empty());
}

// The anchor names the part of the text box that sits on the given point, so the recorded top left
// moves back by a share of the box. CENTER subtracts half of it, 200 - 20 and 100 - 10, and
// BOTTOM_RIGHT all of it, 200 - 40 and 100 - 20.
TEST(CanvasDrawText, AnchorPicksThePointOfTheTextBox) {
    struct Case {
        TextAnchor anchor;
        Vec2 top_left;
    };
    // "abcd" at size 10 is 20 x 10 world pixels, 40 x 20 on screen at zoom 2; the point is at (200, 100).
    const std::vector<Case> cases = {
        {TextAnchor::TOP_LEFT, {200, 100}},    {TextAnchor::TOP, {180, 100}},
        {TextAnchor::TOP_RIGHT, {160, 100}},   {TextAnchor::LEFT, {200, 90}},
        {TextAnchor::CENTER, {180, 90}},       {TextAnchor::RIGHT, {160, 90}},
        {TextAnchor::BOTTOM_LEFT, {200, 80}},  {TextAnchor::BOTTOM, {180, 80}},
        {TextAnchor::BOTTOM_RIGHT, {160, 80}},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        canvas.set_view({{0, 0}, 2.0});
        canvas.draw_text("abcd", {100, 50}, 10, kWhite, c.anchor);
        ASSERT_EQ(canvas.texts.size(), 1u);
        EXPECT_EQ(canvas.texts[0].top_left, c.top_left) << static_cast<int>(c.anchor);
    }
}

// Every push and pop records the clip then in force. The second rectangle is cut to x 50..100 and
// y 60..100, hence 50 x 40. The third does not meet it, and its size stops at zero instead of
// going negative. The last pop records nullopt, meaning no clip at all.
TEST(CanvasClip, NestedClipsIntersectAndPopsRestoreTheOuterOne) {
    RecordingCanvas canvas;
    canvas.push_clip({0, 0, 100, 100});
    canvas.push_clip({50, 60, 100, 100});
    canvas.push_clip({200, 0, 10, 10});
    canvas.pop_clip();
    canvas.pop_clip();
    canvas.pop_clip();
    const std::vector<std::optional<PixelRect>> expected = {
        PixelRect{0, 0, 100, 100}, PixelRect{50, 60, 50, 40}, PixelRect{200, 60, 0, 0},
        PixelRect{50, 60, 50, 40}, PixelRect{0, 0, 100, 100}, std::nullopt,
    };
    EXPECT_EQ(canvas.clips, expected);
    EXPECT_TRUE(expected[2]->empty());
}

}  // namespace
}  // namespace engine
