/*
 * Draws the icon of a shop product from its shape and two colours. make_icon hands draw_icon a
 * callback that switches on the shape and calls one drawing function, which paints with flat
 * polygons, ellipses and lines. These functions share a grid about 100 units wide, centred on x =
 * 50 with y growing downwards, and are never told the icon's size. Within each one the order of
 * calls is the depth order: what is painted later covers what came before.
 */
#include "render/looks/icons.h"

#include <cmath>
#include <vector>

#include "render/looks/icon_canvas.h"
#include "render/looks/palette.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::ImagePainter;
using engine::Vec2;

constexpr Color PLATE = Color::hex(0xf4f1ea);
constexpr Color CONE = Color::hex(0xd9a45b);
constexpr Color kLettuce = Color::hex(0x6cb04a);
constexpr Color kMeat = Color::hex(0x7a4a2e);
constexpr Color kCherry = Color::hex(0xd0302a);
constexpr Color BOWL = Color::hex(0xe9dcc6);
constexpr Color kCrust = Color::hex(0xc98a44);

// Fakes a round body lit from the upper left: a darker ellipse shifted right and down, then a
// small highlight shifted left and up. The offsets scale with the radii, so it works at any size.
void shaded_ellipse(ImagePainter& painter, Vec2 centre, Vec2 radii, Color color) {
    painter.fill_ellipse(centre, radii, color);
    painter.fill_ellipse(centre + Vec2{radii.x * 0.2, radii.y * 0.25}, radii * 0.75, darken(color, 0.1));
    painter.fill_ellipse(centre + Vec2{-radii.x * 0.35, -radii.y * 0.35}, radii * 0.3, lighten(color, 0.35));
}

void plate(ImagePainter& painter, double y) {
    // The darker ellipse sits 2 units lower than the plate itself, so only its lower rim stays
    // visible and reads as the plate's thickness.
    painter.fill_ellipse({50.0, y}, {44.0, 16.0}, darken(PLATE, 0.1));
    painter.fill_ellipse({50.0, y - 2.0}, {44.0, 16.0}, PLATE);
    painter.fill_ellipse({50.0, y - 2.0}, {30.0, 10.0}, darken(PLATE, 0.05));
}

// The main colour is what the product is made of, the accent its topping, filling or print.
void cone(ImagePainter& painter, Color scoop, Color accent) {
    const std::vector<Vec2> wafer{{30.0, 44.0}, {70.0, 44.0}, {50.0, 94.0}};
    painter.fill_polygon(wafer, CONE);
    // The lines lean inwards to follow the wafer's taper. For i = 1 the first runs from x = 40 at
    // the top to 47 at y = 82, where the wafer still spans about 45 to 55, so the ends stay
    // inside.
    for (int i = 1; i < 4; ++i) {
        const Vec2 a[] = {{30.0 + 10.0 * i, 44.0}, {44.0 + 3.0 * i, 82.0}};
        const Vec2 b[] = {{70.0 - 10.0 * i, 44.0}, {56.0 - 3.0 * i, 82.0}};
        painter.stroke_polyline(a, 1.2, darken(CONE, 0.25));
        painter.stroke_polyline(b, 1.2, darken(CONE, 0.25));
    }
    // The scoop reaches down to y = 56, past the wafer's top edge at 44, which makes it look
    // seated in the cone. The accent scoop then overlaps this one.
    shaded_ellipse(painter, {50.0, 38.0}, {24.0, 18.0}, scoop);
    shaded_ellipse(painter, {50.0, 20.0}, {17.0, 14.0}, accent);
}

void cup(ImagePainter& painter, Color color, Color accent) {
    // The straw is painted first so that the accent shape on top covers its lower end and it seems
    // to go through.
    const Vec2 straw[] = {{54.0, 22.0}, {62.0, 4.0}, {72.0, 4.0}};
    painter.stroke_polyline(straw, 4.0, darken(color, 0.3));
    painter.fill_polygon(std::vector<Vec2>{{28.0, 30.0}, {72.0, 30.0}, {65.0, 94.0}, {35.0, 94.0}}, color);
    // The right part repeats the outline's corners at x = 72 and 65, so a change to the cup's
    // shape has to be made in both polygons.
    painter.fill_polygon(std::vector<Vec2>{{56.0, 30.0}, {72.0, 30.0}, {65.0, 94.0}, {56.0, 94.0}},
                         darken(color, 0.12));
    painter.fill_polygon(smooth_closed(std::vector<Vec2>{
                             {24.0, 32.0}, {34.0, 20.0}, {50.0, 14.0}, {66.0, 20.0}, {76.0, 32.0}}),
                         accent);
    painter.fill_polygon(rounded_rect({33.0, 56.0}, {34.0, 10.0}, 2.0), lighten(color, 0.35));
}

// Unlike the other shapes that have a topping, the main colour goes to the sauce here and the
// accent to the scoops.
void sundae(ImagePainter& painter, Color sauce, Color scoops) {
    painter.fill_polygon(std::vector<Vec2>{{20.0, 48.0}, {80.0, 48.0}, {60.0, 74.0}, {40.0, 74.0}},
                         PLATE.with_alpha(230));
    // Painted over the slightly see-through glass and inset from its edge, so a rim of glass
    // remains around the sauce.
    painter.fill_polygon(std::vector<Vec2>{{26.0, 52.0}, {74.0, 52.0}, {60.0, 70.0}, {40.0, 70.0}}, sauce);
    painter.fill_polygon(rounded_rect({46.0, 72.0}, {8.0, 14.0}, 2.0), PLATE);
    painter.fill_ellipse({50.0, 90.0}, {20.0, 5.0}, PLATE);
    // The two lower scoops hide the glass's upper edge, and the third lies over both. The drizzle,
    // cherry and stem have to follow, or the scoops would cover them.
    shaded_ellipse(painter, {38.0, 44.0}, {15.0, 13.0}, scoops);
    shaded_ellipse(painter, {62.0, 44.0}, {15.0, 13.0}, darken(scoops, 0.06));
    shaded_ellipse(painter, {50.0, 30.0}, {15.0, 13.0}, scoops);
    const Vec2 drizzle[] = {{36.0, 26.0}, {44.0, 34.0}, {52.0, 24.0}, {60.0, 34.0}, {66.0, 30.0}};
    painter.stroke_polyline(drizzle, 3.0, sauce);
    painter.fill_ellipse({50.0, 14.0}, {6.0, 6.0}, kCherry);
    const Vec2 stem[] = {{50.0, 10.0}, {56.0, 2.0}};
    painter.stroke_polyline(stem, 1.5, darken(kCherry, 0.5));
}

void pastry(ImagePainter& painter, Color color, Color accent) {
    painter.fill_ellipse({50.0, 56.0}, {40.0, 30.0}, color);
    const std::vector<Vec2> icing = smooth_closed(std::vector<Vec2>{{14.0, 52.0},
                                                                    {30.0, 30.0},
                                                                    {55.0, 26.0},
                                                                    {82.0, 36.0},
                                                                    {88.0, 56.0},
                                                                    {70.0, 66.0},
                                                                    {46.0, 70.0},
                                                                    {22.0, 64.0}});
    painter.fill_polygon(icing, accent);
    // The hole is not cut out, only painted as a darker ellipse, so it has to come after the
    // icing.
    painter.fill_ellipse({50.0, 50.0}, {13.0, 9.0}, darken(color, 0.35));
    const Color sprinkles[] = {Color::hex(0xf6f2ea), Color::hex(0x4ab0e0), Color::hex(0xf0d040)};
    for (int i = 0; i < 12; ++i) {
        // Twelve sprinkles sit 30 degrees apart at distances of 24 and 28 in turn, and each is
        // turned a further 40 degrees, so the ring looks scattered yet comes out the same each
        // time.
        const Vec2 at = polar({50.0, 48.0}, 30.0 * i, 24.0 + 4.0 * (i % 2));
        const Vec2 bit[] = {at, polar(at, 40.0 * i, 4.0)};
        painter.stroke_polyline(bit, 2.0, sprinkles[i % 3]);
    }
}

void pasta(ImagePainter& painter, Color color, Color accent) {
    plate(painter, 64.0);
    for (int i = 0; i < 7; ++i) {
        std::vector<Vec2> strand;
        for (int step = 0; step <= 8; ++step)
            strand.push_back({26.0 + step * 6.0, 56.0 + 6.0 * std::sin(step * 1.3 + i) + (i - 3) * 2.0});
        painter.stroke_polyline(strand, 2.4, i % 2 == 0 ? color : darken(color, 0.1));
    }
    painter.fill_ellipse({50.0, 50.0}, {14.0, 8.0}, accent);
    painter.fill_ellipse({46.0, 48.0}, {4.0, 2.5}, lighten(accent, 0.3));
}

void bowl(ImagePainter& painter, Color food, Color topping) {
    // The food is a whole ellipse from y = 36 to 56. The bowl, painted later from y = 46
    // downwards, hides its lower half and leaves what looks like the surface inside the rim.
    painter.fill_ellipse({50.0, 46.0}, {38.0, 10.0}, food);
    painter.fill_ellipse({42.0, 42.0}, {12.0, 4.0}, lighten(food, 0.2));
    for (const Vec2 at :
         {Vec2{36.0, 46.0}, Vec2{50.0, 42.0}, Vec2{62.0, 47.0}, Vec2{70.0, 43.0}, Vec2{44.0, 49.0}})
        painter.fill_ellipse(at, {4.0, 2.6}, topping);
    std::vector<Vec2> body{{12.0, 46.0}};
    // Angles fall from 180 to 0 through 90, which points down, so the points trace the lower half
    // circle from the left rim to the right one.
    for (int i = 0; i <= 10; ++i) body.push_back(polar({50.0, 46.0}, 180.0 - 18.0 * i, 38.0));
    painter.fill_polygon(body, BOWL);
    painter.fill_polygon(std::vector<Vec2>{{50.0, 84.0},
                                           polar({50.0, 46.0}, 90.0, 38.0),
                                           polar({50.0, 46.0}, 36.0, 38.0),
                                           {88.0, 46.0},
                                           {70.0, 46.0}},
                         darken(BOWL, 0.1));
    painter.fill_polygon(rounded_rect({36.0, 82.0}, {28.0, 6.0}, 2.0), darken(BOWL, 0.2));
}

void shirt(ImagePainter& painter, Color color, Color accent) {
    const std::vector<Vec2> cloth{{36.0, 14.0}, {44.0, 18.0}, {56.0, 18.0}, {64.0, 14.0},
                                  {90.0, 28.0}, {80.0, 44.0}, {70.0, 40.0}, {70.0, 88.0},
                                  {30.0, 88.0}, {30.0, 40.0}, {20.0, 44.0}, {10.0, 28.0}};
    painter.fill_polygon(cloth, color);
    // The shaded side reuses the right-hand corners of the cloth. They have to move together, or
    // the shade would spill over the edge.
    painter.fill_polygon(
        std::vector<Vec2>{
            {56.0, 18.0}, {64.0, 14.0}, {90.0, 28.0}, {80.0, 44.0}, {70.0, 40.0}, {70.0, 88.0}, {58.0, 88.0}},
        darken(color, 0.1));
    painter.fill_polygon(star({50.0, 54.0}, 5, 14.0, 6.0), accent);
}

void plush(ImagePainter& painter, Color color, Color accent) {
    // The ears come before the head, which then covers their inner parts.
    for (const double x : {26.0, 74.0}) {
        painter.fill_ellipse({x, 26.0}, {13.0, 13.0}, color);
        painter.fill_ellipse({x, 26.0}, {7.0, 7.0}, accent);
    }
    shaded_ellipse(painter, {50.0, 56.0}, {36.0, 34.0}, color);
    painter.fill_ellipse({50.0, 68.0}, {14.0, 11.0}, accent);
    painter.fill_ellipse({50.0, 63.0}, {5.0, 3.5}, darken(color, 0.7));
    for (const double x : {38.0, 62.0}) painter.fill_ellipse({x, 50.0}, {3.5, 4.0}, darken(color, 0.7));
}

void stickers(ImagePainter& painter, Color color, Color accent) {
    // Only the sheet is tilted; the stickers keep their own upright places on it.
    painter.fill_polygon(rotated(rounded_rect({18.0, 12.0}, {64.0, 78.0}, 4.0), {50.0, 50.0}, -6.0), PLATE);
    painter.fill_polygon(star({38.0, 34.0}, 5, 14.0, 6.0), color);
    painter.fill_ellipse({64.0, 36.0}, {11.0, 11.0}, accent);
    painter.fill_polygon(star({52.0, 68.0}, 6, 14.0, 8.0), lighten(color, 0.2));
}

void burger(ImagePainter& painter, Color bun, Color accent) {
    // Built from the bottom up, each layer overlapping the one below. The accent layer hangs
    // points down over the meat, and the lettuce then hides its straight upper edge.
    painter.fill_polygon(rounded_rect({14.0, 68.0}, {72.0, 16.0}, 7.0), darken(bun, 0.1));
    painter.fill_polygon(rounded_rect({12.0, 56.0}, {76.0, 12.0}, 6.0), kMeat);
    painter.fill_polygon(
        std::vector<Vec2>{
            {12.0, 56.0}, {88.0, 56.0}, {80.0, 64.0}, {66.0, 58.0}, {52.0, 66.0}, {38.0, 58.0}, {22.0, 64.0}},
        accent);
    painter.fill_polygon(smooth_closed(std::vector<Vec2>{{10.0, 52.0},
                                                         {30.0, 50.0},
                                                         {50.0, 54.0},
                                                         {70.0, 50.0},
                                                         {90.0, 52.0},
                                                         {80.0, 56.0},
                                                         {20.0, 56.0}}),
                         kLettuce);
    std::vector<Vec2> top{{12.0, 50.0}};
    for (int i = 0; i <= 12; ++i) top.push_back(polar({50.0, 50.0}, 180.0 + 15.0 * i, 38.0));
    // Flattens the half circle towards y = 50: its top, 38 units up at y = 12, ends at 19.6 while
    // the ends stay on the line.
    for (Vec2& point : top) point.y = 50.0 + (point.y - 50.0) * 0.8;
    painter.fill_polygon(top, bun);
    for (int i = 0; i < 7; ++i)
        painter.fill_ellipse({30.0 + i * 7.0, 30.0 + (i % 2) * 5.0}, {1.8, 1.2}, PLATE);
}

void plated(ImagePainter& painter, Color color, Color accent) {
    plate(painter, 66.0);
    shaded_ellipse(painter, {40.0, 58.0}, {16.0, 9.0}, color);
    shaded_ellipse(painter, {62.0, 60.0}, {12.0, 7.0}, accent);
    // The leaf goes on last, covering the place where the two heaps meet.
    painter.fill_ellipse({54.0, 52.0}, {6.0, 4.0}, kLettuce);
}

void sandwich(ImagePainter& painter, Color bread, Color filling) {
    const std::vector<Vec2> slice{{14.0, 80.0}, {86.0, 80.0}, {22.0, 24.0}};
    // One triangle serves every layer. The lowest is shifted furthest and painted first, so each
    // later layer leaves a strip of the one beneath showing along the lower edge.
    painter.fill_polygon(moved(slice, {4.0, 8.0}), darken(bread, 0.15));
    painter.fill_polygon(moved(slice, {2.0, 4.0}), filling);
    painter.fill_polygon(moved(slice, {2.0, 1.0}), kLettuce);
    painter.fill_polygon(slice, bread);
    // Shrinking about a point near the triangle's middle leaves a border of the bread colour all
    // round, which reads as crust.
    painter.fill_polygon(scaled_about(slice, {38.0, 64.0}, {0.78, 0.78}), lighten(bread, 0.25));
}

void croissant(ImagePainter& painter, Color color, Color accent) {
    const Vec2 outer_centre{50.0, 84.0};
    const Vec2 inner_centre{50.0, 80.0};
    std::vector<Vec2> crescent;
    for (int i = 0; i <= 14; ++i) crescent.push_back(polar(outer_centre, 195.0 + 150.0 * i / 14.0, 42.0));
    // The inner arc runs backwards so that the points form one loop. Run forwards, the outline
    // would cross itself. In the middle the two arcs lie at y = 42 and y = 62, which makes the
    // body 20 units thick there.
    for (int i = 14; i >= 0; --i) crescent.push_back(polar(inner_centre, 205.0 + 130.0 * i / 14.0, 18.0));
    painter.fill_polygon(smooth_closed(crescent, 2), color);
    painter.fill_polygon(smooth_closed(scaled_about(crescent, {50.0, 60.0}, {0.8, 0.55}), 2),
                         lighten(color, 0.15));
    // The angles are mirrored about 270, which is straight up. Radii of 20 and 40 stop the ridges
    // just short of the arcs at 18 and 42.
    for (const double angle : {228.0, 252.0, 288.0, 312.0}) {
        const Vec2 ridge[] = {polar(inner_centre, angle, 20.0), polar(outer_centre, angle, 40.0)};
        painter.stroke_polyline(ridge, 2.0, accent);
    }
}

void pizza(ImagePainter& painter, Color cheese, Color topping) {
    const std::vector<Vec2> slice{{16.0, 22.0}, {84.0, 22.0}, {50.0, 94.0}};
    painter.fill_polygon(slice, cheese);
    // The crust spans y = 14 to 26 and is a little wider than the slice, so it has to follow the
    // cheese to hide its straight edge at y = 22.
    painter.fill_polygon(rounded_rect({12.0, 14.0}, {76.0, 12.0}, 6.0), kCrust);
    for (const Vec2 at : {Vec2{36.0, 38.0}, Vec2{60.0, 40.0}, Vec2{48.0, 62.0}})
        shaded_ellipse(painter, at, {7.0, 7.0}, topping);
}

}  // namespace

engine::Image make_icon(const ProductLook& look, int size) {
    // The callback borrows look by reference, so it has to run before make_icon returns.
    return draw_icon(size, darken(look.color, 0.6), [&](ImagePainter& painter) {
        const Color c = look.color;
        const Color a = look.accent;
        // There is no default case, so a compiler can warn when a new ProductShape has no drawing;
        // such a value would paint nothing here.
        switch (look.shape) {
            case ProductShape::CONE:
                cone(painter, c, a);
                return;
            case ProductShape::CUP:
                cup(painter, c, a);
                return;
            case ProductShape::SUNDAE:
                sundae(painter, c, a);
                return;
            case ProductShape::PASTRY:
                pastry(painter, c, a);
                return;
            case ProductShape::PASTA:
                pasta(painter, c, a);
                return;
            case ProductShape::BOWL:
                bowl(painter, c, a);
                return;
            case ProductShape::SHIRT:
                shirt(painter, c, a);
                return;
            case ProductShape::PLUSH:
                plush(painter, c, a);
                return;
            case ProductShape::STICKERS:
                stickers(painter, c, a);
                return;
            case ProductShape::BURGER:
                burger(painter, c, a);
                return;
            case ProductShape::PLATE:
                plated(painter, c, a);
                return;
            case ProductShape::SANDWICH:
                sandwich(painter, c, a);
                return;
            case ProductShape::CROISSANT:
                croissant(painter, c, a);
                return;
            case ProductShape::PIZZA:
                pizza(painter, c, a);
                return;
        }
    });
}

}  // namespace zoo
