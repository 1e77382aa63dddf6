/*
 * Paints a round sign as two stacked discs and lays one emblem over them, built from plain
 * ellipses, polygons and strokes. draw_sign sets up a Unit that maps emblem space to the target
 * and hands it, with the painter, to the one function the emblem selects. Those functions keep no
 * state: they place their points through the Unit and multiply lengths and stroke widths by its
 * radius themselves. Later shapes cover earlier ones, so the order of calls in each function is
 * its stacking order.
 */
#include "render/looks/sign_emblems.h"

#include <vector>

#include "render/looks/palette.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::ImagePainter;
using engine::Vec2;

constexpr Color kInk = Color::hex(0x3a2e28);
constexpr Color kWafer = Color::hex(0xd9a35b);
constexpr Color kScoop = Color::hex(0xf49ac1);
constexpr Color kCheese = Color::hex(0xf2c94c);
constexpr Color kPepperoni = Color::hex(0xc0392b);
constexpr Color kCrust = Color::hex(0xc8863d);
constexpr Color kPlate = Color::hex(0xfbfbf7);
constexpr Color kRibbon = Color::hex(0xd9402b);
constexpr Color kGiftBox = Color::hex(0x3a78c8);

// Emblems are drawn in a unit space: (0, 0) the sign's middle, 1 its radius.
struct Unit {
    Vec2 centre;
    double radius;
    // Positive y points down the sign. With centre (100, 100) and radius 8, at(0.5, -0.25) gives
    // (104, 98).
    Vec2 operator()(double x, double y) const { return centre + Vec2{x, y} * radius; }
    // Maps positions only; a width or size passed next to these points still has to be multiplied
    // by `radius`, or it would not grow with the sign.
    std::vector<Vec2> points(std::initializer_list<Vec2> units) const {
        std::vector<Vec2> out;
        for (const Vec2 p : units) out.push_back((*this)(p.x, p.y));
        return out;
    }
};

void cone(ImagePainter& painter, const Unit& at) {
    painter.fill_polygon(at.points({{-0.4, -0.1}, {0.4, -0.1}, {0.0, 0.75}}), kWafer);
    painter.stroke_polyline(at.points({{-0.2, 0.1}, {0.15, 0.45}}), 0.06 * at.radius, darken(kWafer, 0.3));
    // The scoop comes last because it reaches down to y = 0.13 and has to overlap the wafer's top
    // edge at -0.1.
    painter.fill_ellipse(at(0.0, -0.25), Vec2{0.42, 0.38} * at.radius, kScoop);
}

void slice(ImagePainter& painter, const Unit& at) {
    painter.fill_polygon(at.points({{-0.55, -0.45}, {0.55, -0.45}, {0.0, 0.7}}), kCheese);
    // At 0.2 wide around y = -0.5, the crust covers -0.6 to -0.4 and so hides the cheese's
    // straight edge at -0.45.
    painter.stroke_polyline(at.points({{-0.6, -0.5}, {0.6, -0.5}}), 0.2 * at.radius, kCrust);
    for (const Vec2 dot : {Vec2{-0.2, -0.2}, Vec2{0.2, -0.15}, Vec2{0.0, 0.2}})
        painter.fill_ellipse(at(dot.x, dot.y), Vec2{0.12, 0.12} * at.radius, kPepperoni);
}

void bread(ImagePainter& painter, const Unit& at) {
    painter.fill_ellipse(at(0.0, 0.05), Vec2{0.7, 0.42} * at.radius, kCrust);
    for (const double x : {-0.3, 0.0, 0.3})
        painter.stroke_polyline(at.points({{x - 0.1, -0.15}, {x + 0.1, 0.2}}), 0.08 * at.radius,
                                lighten(kCrust, 0.35));
}

void plate(ImagePainter& painter, const Unit& at) {
    painter.fill_ellipse(at(0.0, 0.0), Vec2{0.5, 0.5} * at.radius, kPlate);
    painter.fill_ellipse(at(0.0, 0.0), Vec2{0.32, 0.32} * at.radius, darken(kPlate, 0.08));
    painter.stroke_polyline(at.points({{-0.72, -0.5}, {-0.72, 0.55}}), 0.1 * at.radius, kInk);
    painter.stroke_polyline(at.points({{0.72, -0.5}, {0.72, 0.55}}), 0.12 * at.radius, kInk);
}

void gift(ImagePainter& painter, const Unit& at) {
    // The box spans y from -0.3 to 0.55, the same ends as the upright ribbon, and the lower edges
    // of the bow's loops, at -0.4 + 0.1, touch its top.
    painter.fill_polygon(rounded_rect(at(-0.5, -0.3), Vec2{1.0, 0.85} * at.radius, 0.05 * at.radius),
                         kGiftBox);
    painter.stroke_polyline(at.points({{0.0, -0.3}, {0.0, 0.55}}), 0.16 * at.radius, kRibbon);
    painter.stroke_polyline(at.points({{-0.5, 0.1}, {0.5, 0.1}}), 0.16 * at.radius, kRibbon);
    painter.fill_ellipse(at(-0.16, -0.4), Vec2{0.16, 0.1} * at.radius, kRibbon);
    painter.fill_ellipse(at(0.16, -0.4), Vec2{0.16, 0.1} * at.radius, kRibbon);
}

void person(ImagePainter& painter, const Unit& at, double x, bool skirt, Color color) {
    painter.fill_ellipse(at(x, -0.45), Vec2{0.13, 0.13} * at.radius, color);
    if (skirt) {
        painter.fill_polygon(
            at.points({{x - 0.1, -0.28}, {x + 0.1, -0.28}, {x + 0.25, 0.3}, {x - 0.25, 0.3}}), color);
    } else {
        painter.fill_polygon(rounded_rect(at(x - 0.15, -0.28), Vec2{0.3, 0.58} * at.radius, 0.06 * at.radius),
                             color);
    }
    // The legs start at 0.25, inside the body that ends at 0.3, so no gap opens between the two.
    painter.stroke_polyline(at.points({{x - 0.07, 0.25}, {x - 0.07, 0.62}}), 0.1 * at.radius, color);
    painter.stroke_polyline(at.points({{x + 0.07, 0.25}, {x + 0.07, 0.62}}), 0.1 * at.radius, color);
}

void toilet(ImagePainter& painter, const Unit& at) {
    person(painter, at, -0.35, false, Color::hex(0x2f6fb5));
    person(painter, at, 0.35, true, Color::hex(0xd9406b));
    painter.stroke_polyline(at.points({{0.0, -0.65}, {0.0, 0.65}}), 0.05 * at.radius, kInk);
}

void paw(ImagePainter& painter, const Unit& at) {
    painter.fill_ellipse(at(0.0, 0.22), Vec2{0.36, 0.3} * at.radius, kInk);
    for (const Vec2 toe : {Vec2{-0.45, -0.12}, Vec2{-0.17, -0.42}, Vec2{0.17, -0.42}, Vec2{0.45, -0.12}})
        painter.fill_ellipse(at(toe.x, toe.y), Vec2{0.14, 0.17} * at.radius, kInk);
}

void signal(ImagePainter& painter, const Unit& at, Color color) {
    painter.fill_ellipse(at(0.0, 0.45), Vec2{0.12, 0.12} * at.radius, color);
    for (const double arc : {0.35, 0.62, 0.9}) {
        std::vector<Vec2> points;
        // Steps of 10 degrees from -135 to -45 hit both ends exactly, giving ten points for each
        // arc.
        for (double degrees = -135.0; degrees <= -45.0; degrees += 10.0)
            points.push_back(polar(at(0.0, 0.45), degrees, arc * at.radius));
        painter.stroke_polyline(points, 0.12 * at.radius, color);
    }
}

}  // namespace

void draw_sign(ImagePainter& painter, SignEmblem emblem, Vec2 centre, double radius, Color ground,
               Color rim) {
    painter.fill_ellipse(centre, {radius, radius}, rim);
    painter.fill_ellipse(centre, Vec2{radius, radius} * 0.82, ground);
    // The ground reaches 0.82 of the radius and the unit 0.8, so an emblem that stays within
    // distance 1 of the middle leaves the rim clear: for a radius of 10 that is 8 against 8.2.
    const Unit at{centre, radius * 0.8};
    // There is no default: a new emblem needs its own case, and without one the sign shows just
    // the two discs.
    switch (emblem) {
        case SignEmblem::CONE:
            return cone(painter, at);
        case SignEmblem::SLICE:
            return slice(painter, at);
        case SignEmblem::BREAD:
            return bread(painter, at);
        case SignEmblem::PLATE:
            return plate(painter, at);
        case SignEmblem::GIFT:
            return gift(painter, at);
        case SignEmblem::TOILET:
            return toilet(painter, at);
        case SignEmblem::PAW:
            return paw(painter, at);
        case SignEmblem::SIGNAL:
            return signal(painter, at, rim);
    }
}

}  // namespace zoo
