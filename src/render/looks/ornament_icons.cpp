/*
 * Draws garden ornaments and path furniture as small pictures made of filled shapes, in a fixed
 * space where y grows downwards and things stand on a common ground line. A switch on the look's
 * shape picks one drawing function, and the look's two colours, lightened or darkened, supply the
 * shading. There is no depth sorting: whatever is painted later covers what came before, so the
 * order of calls in each function matters. Decorations can be drawn straight onto a painter or as
 * an icon, while fixtures are drawn here as icons only.
 */
#include "render/looks/icons.h"

#include <vector>

#include "render/looks/animal_figure.h"
#include "render/looks/figure_frames.h"
#include "render/looks/icon_canvas.h"
#include "render/looks/palette.h"
#include "render/looks/scenery_drawings.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Affine;
using engine::Color;
using engine::ImagePainter;
using engine::Vec2;

// Heights are subtracted from this, so kGround - 24 is 24 units above the ground.
constexpr double kGround = kOrnamentGround;
constexpr Color kLeafGreen = Color::hex(0x4f8a3a);
constexpr Color kWater = Color::hex(0x7cc4ec);
constexpr Color kGlow = Color::hex(0xffe9a0);

// A box seen from the front, lit from the left: `top_left` and `size` of its front face, with a top
// face `depth` deep.
void box(ImagePainter& painter, Vec2 top_left, Vec2 size, double depth, Color color) {
    // The far edge is the near one moved right by the depth and up by 0.6 of it: a depth of 10
    // moves it 10 right and 6 up. The box therefore takes more room than `size`, on the right and
    // at the top.
    painter.fill_polygon(
        std::vector<Vec2>{top_left, top_left + Vec2{depth, -depth * 0.6},
                          top_left + Vec2{size.x + depth, -depth * 0.6}, top_left + Vec2{size.x, 0.0}},
        lighten(color, 0.18));
    painter.fill_polygon(
        std::vector<Vec2>{top_left + Vec2{size.x, 0.0}, top_left + Vec2{size.x + depth, -depth * 0.6},
                          top_left + Vec2{size.x + depth, size.y - depth * 0.6}, top_left + size},
        darken(color, 0.2));
    // The front goes on last and covers the seams with the top and side faces.
    painter.fill_polygon(rounded_rect(top_left, size, 0.5), color);
}

// `foot` is the middle of the bottom end, and the post grows upwards from it.
void post(ImagePainter& painter, Vec2 foot, double height, double width, Color color) {
    const Vec2 path[] = {foot, foot + Vec2{0.0, -height}};
    painter.fill_polygon(tapered_stroke(path, width, width), color);
}

// A stone animal on the pedestal: the elephant figure in shades of stone.
void statue(ImagePainter& painter, const DecorationLook& look) {
    // The height is taken from the ground line, so the pedestal's front always ends on it.
    box(painter, {26.0, 70.0}, {44.0, kGround - 70.0}, 6.0, look.accent);
    const Color stone = look.color;
    const AnimalStyle style{{stone, darken(stone, 0.12), lighten(stone, 0.3), darken(stone, 0.35),
                             darken(stone, 0.5), darken(stone, 0.5)}};
    // All three of the animal's colours are the same stone, so no coat colour shows through.
    const AnimalLook elephant{AnimalBody::ELEPHANT, 1.0, stone, stone, stone};
    // The figure's own space is small, with its ground at y = 0: the scaling makes one unit 62
    // wide and the translation puts its feet at y = 70, the upper edge of the pedestal's front. It
    // must stay in scope for the draw call.
    LocalFrame frame(painter, Affine::translation({50.0, 70.0}) * Affine::scaling(62.0));
    draw_animal_figure(painter, elephant, style, {AnimalAction::STANDING, 0, AnimalFacing::TOWARDS});
}

void totem(ImagePainter& painter, const DecorationLook& look) {
    for (int block = 0; block < 3; ++block) {
        // Stacks the blocks from the ground up, with tops at 24, 48 and 72 above it.
        const double top = kGround - 24.0 * (block + 1);
        const Color color = block % 2 == 0 ? look.color : darken(look.color, 0.12);
        painter.fill_polygon(rounded_rect({36.0, top}, {28.0, 24.0}, 3.0), color);
        for (const double x : {43.0, 57.0}) painter.fill_ellipse({x, top + 8.0}, {3.5, 3.0}, look.accent);
        painter.fill_polygon(rounded_rect({43.0, top + 15.0}, {14.0, 4.0}, 2.0), darken(look.color, 0.4));
    }
    // The top of the stack, three blocks of 24. It has to change with the number or height of the
    // blocks, or the wings and the peak come loose.
    const double top = kGround - 72.0;
    // The two wings mirror each other about x = 50: 36 pairs with 64, and 14 with 86.
    painter.fill_polygon(std::vector<Vec2>{{36.0, top + 4.0}, {14.0, top - 6.0}, {36.0, top - 2.0}},
                         look.accent);
    painter.fill_polygon(std::vector<Vec2>{{64.0, top + 4.0}, {86.0, top - 6.0}, {64.0, top - 2.0}},
                         look.accent);
    painter.fill_polygon(std::vector<Vec2>{{40.0, top}, {50.0, top - 12.0}, {60.0, top}}, look.accent);
}

void fountain(ImagePainter& painter, const DecorationLook& look) {
    // The darker ellipse sits 6 lower than the basin's, and the strip left showing below reads as
    // its thickness. The water's smaller radii leave a stone rim of 7 at the sides.
    painter.fill_ellipse({50.0, kGround - 10.0}, {40.0, 12.0}, darken(look.color, 0.15));
    painter.fill_ellipse({50.0, kGround - 16.0}, {40.0, 12.0}, look.color);
    painter.fill_ellipse({50.0, kGround - 17.0}, {33.0, 8.5}, kWater);
    // Rises 34 from kGround - 18, ending at kGround - 52, the centre of the upper bowl, which then
    // covers its end.
    post(painter, {50.0, kGround - 18.0}, 34.0, 8.0, look.color);
    painter.fill_ellipse({50.0, kGround - 52.0}, {16.0, 5.0}, look.color);
    // The sign mirrors the jet: both start at x = 50 and come down at 22 and 78.
    for (const double side : {-1.0, 1.0}) {
        const Vec2 jet[] = {{50.0, kGround - 56.0},
                            {50.0 + side * 14.0, kGround - 74.0},
                            {50.0 + side * 28.0, kGround - 24.0}};
        painter.stroke_polyline(smooth_open(jet), 3.0, look.accent);
    }
    const Vec2 spout[] = {{50.0, kGround - 54.0}, {50.0, kGround - 82.0}};
    painter.stroke_polyline(spout, 3.5, look.accent);
}

void topiary(ImagePainter& painter, const DecorationLook& look) {
    painter.fill_polygon(
        std::vector<Vec2>{{34.0, kGround - 20.0}, {66.0, kGround - 20.0}, {61.0, kGround}, {39.0, kGround}},
        look.accent);
    // The stem ends at kGround - 34, inside the lowest ball, which reaches down to kGround - 27
    // and hides the stem's end.
    post(painter, {50.0, kGround - 20.0}, 14.0, 4.0, darken(look.accent, 0.4));
    // Going up, the balls shrink and overlap a little, so no gap shows: the lowest reaches kGround
    // - 57 and the next starts at kGround - 55.
    for (const auto& [centre, radius] :
         {std::pair{Vec2{50.0, kGround - 42.0}, 15.0}, std::pair{Vec2{50.0, kGround - 66.0}, 11.0},
          std::pair{Vec2{50.0, kGround - 82.0}, 6.0}}) {
        // Three discs make each ball: a shade moved down and right, the body, then a highlight
        // moved up and left, to match light from the left.
        painter.fill_ellipse(centre + Vec2{1.5, 2.0}, {radius, radius}, darken(look.color, 0.2));
        painter.fill_ellipse(centre, {radius, radius}, look.color);
        painter.fill_ellipse(centre + Vec2{-radius * 0.3, -radius * 0.3}, {radius * 0.45, radius * 0.45},
                             lighten(look.color, 0.18));
    }
}

void flower_bed(ImagePainter& painter, const DecorationLook& look) {
    painter.fill_ellipse({50.0, kGround - 16.0}, {44.0, 18.0}, look.color);
    painter.fill_ellipse({50.0, kGround - 19.0}, {37.0, 13.0}, Color::hex(0x6b4a30));
    // The y values are offsets from the ground line, x is absolute.
    const Vec2 spots[] = {{30.0, -20.0}, {42.0, -14.0}, {55.0, -24.0}, {68.0, -17.0},
                          {48.0, -28.0}, {36.0, -27.0}, {62.0, -29.0}};
    for (const Vec2 spot : spots) {
        const Vec2 at = Vec2{spot.x, kGround + spot.y};
        painter.fill_ellipse(at + Vec2{0.0, 3.0}, {5.0, 3.0}, kLeafGreen);
        // Five petals 72 degrees apart close the circle. With centres 3.2 out and radii of 2.8
        // they overlap their neighbours, and the middle goes on last to cover where they meet.
        for (int petal = 0; petal < 5; ++petal)
            painter.fill_ellipse(polar(at, 72.0 * petal, 3.2), {2.8, 2.8}, look.accent);
        painter.fill_ellipse(at, {2.0, 2.0}, lighten(look.accent, 0.6));
    }
}

// A sign on posts: the board in the main colour, lines of writing in the accent.
void board(ImagePainter& painter, Color color, Color accent, bool one_post) {
    // The posts are painted first, so that the panel covers them where they meet.
    if (one_post) {
        post(painter, {50.0, kGround}, 40.0, 6.0, darken(color, 0.35));
    } else {
        post(painter, {28.0, kGround}, 44.0, 5.0, darken(color, 0.35));
        post(painter, {72.0, kGround}, 44.0, 5.0, darken(color, 0.35));
    }
    box(painter, {16.0, 18.0}, {64.0, 38.0}, 5.0, color);
    for (int line = 0; line < 3; ++line) {
        const Vec2 text[] = {{24.0, 28.0 + line * 9.0}, {line == 2 ? 52.0 : 72.0, 28.0 + line * 9.0}};
        painter.stroke_polyline(text, 3.5, accent);
    }
}

void bench(ImagePainter& painter, const FixtureLook& look) {
    for (const double x : {20.0, 76.0}) post(painter, {x, kGround}, 32.0, 5.0, look.accent);
    // The planks span 30 to 36 and 39 to 45. At depth 3 a top face rises 1.8, so the second
    // plank's fits in the gap of 3 between them.
    for (int plank = 0; plank < 2; ++plank)
        box(painter, {12.0, 30.0 + plank * 9.0}, {72.0, 6.0}, 3.0, look.color);
    // The deeper seat comes last, passing in front of the legs; its top face rises 6, from 58 to
    // 52, and stays clear of the backrest.
    box(painter, {10.0, 58.0}, {76.0, 7.0}, 10.0, look.color);
}

void lamp(ImagePainter& painter, const FixtureLook& look) {
    // The halo is translucent and goes first, so the lantern stays crisp on top of it.
    painter.fill_ellipse({50.0, 24.0}, {24.0, 24.0}, kGlow.with_alpha(110));
    post(painter, {50.0, kGround}, 58.0, 5.0, look.color);
    painter.fill_polygon(rounded_rect({40.0, kGround - 4.0}, {20.0, 6.0}, 2.0), look.color);
    painter.fill_polygon(std::vector<Vec2>{{40.0, 16.0}, {60.0, 16.0}, {57.0, 34.0}, {43.0, 34.0}},
                         look.accent);
    // The glass is the same outline drawn smaller, which leaves the accent colour showing around
    // it as a frame.
    painter.fill_polygon(std::vector<Vec2>{{44.0, 19.0}, {56.0, 19.0}, {54.0, 31.0}, {46.0, 31.0}}, kGlow);
    painter.fill_polygon(std::vector<Vec2>{{37.0, 17.0}, {50.0, 8.0}, {63.0, 17.0}}, look.color);
}

void pot(ImagePainter& painter, const FixtureLook& look) {
    for (int i = 0; i < 7; ++i) {
        const Vec2 root{50.0 + (i - 3) * 3.0, kGround - 30.0};
        // The leaves fan out evenly about straight up (-90 degrees): i = 0 points to -156, i = 6
        // to -24. Length falls by 4 a step from the middle, from 36 to 24 at the outermost.
        const Vec2 tip = polar(root, -90.0 + (i - 3) * 22.0, 36.0 - std::abs(i - 3) * 4.0);
        painter.fill_polygon(tapered_limb(root, 4.0, tip, 1.0),
                             i % 2 == 0 ? kLeafGreen : lighten(kLeafGreen, 0.2));
    }
    // Painted after the leaves: their roots at kGround - 30 lie below the pot's upper edge at
    // kGround - 34, so they seem to grow out of it.
    painter.fill_polygon(
        std::vector<Vec2>{{28.0, kGround - 34.0}, {72.0, kGround - 34.0}, {64.0, kGround}, {36.0, kGround}},
        look.color);
    painter.fill_polygon(rounded_rect({25.0, kGround - 38.0}, {50.0, 8.0}, 2.0), lighten(look.color, 0.12));
    // The band is straight while the pot narrows downwards. At the band's lower edge the pot's
    // left side is at x = 32, so a band starting at 33 stays within it.
    painter.fill_polygon(rounded_rect({33.0, kGround - 22.0}, {34.0, 5.0}, 2.0), look.accent);
}

}  // namespace

// Draws in the painter's current coordinates, so a caller can place the ornament with a transform.
// A shape without a case draws nothing.
void draw_decoration(ImagePainter& painter, const DecorationLook& look) {
    switch (look.shape) {
        case DecorationShape::STATUE:
            statue(painter, look);
            return;
        case DecorationShape::TOTEM:
            totem(painter, look);
            return;
        case DecorationShape::FOUNTAIN:
            fountain(painter, look);
            return;
        case DecorationShape::TOPIARY:
            topiary(painter, look);
            return;
        case DecorationShape::FLOWER_BED:
            flower_bed(painter, look);
            return;
        case DecorationShape::BOARD:
            // A decoration's board stands on two posts, a fixture's on one.
            board(painter, look.color, look.accent, false);
            return;
    }
}

// Goes through draw_decoration, so the icon and the ornament drawn elsewhere with it cannot drift
// apart.
engine::Image make_icon(const DecorationLook& look, int size) {
    return draw_icon(size, darken(look.color, 0.6),
                     [&](ImagePainter& painter) { draw_decoration(painter, look); });
}

engine::Image make_icon(const FixtureLook& look, int size) {
    return draw_icon(size, darken(look.color, 0.6), [&](ImagePainter& painter) {
        // The returns leave only the lambda; draw_icon still finishes and gives back the image.
        switch (look.shape) {
            case FixtureShape::BENCH:
                bench(painter, look);
                return;
            case FixtureShape::LAMP:
                lamp(painter, look);
                return;
            case FixtureShape::POT:
                pot(painter, look);
                return;
            case FixtureShape::BOARD:
                board(painter, look.color, look.accent, true);
                return;
        }
    });
}

}  // namespace zoo
