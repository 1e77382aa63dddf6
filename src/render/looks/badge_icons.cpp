/*
 * Makes badge icons by painting a pale symbol on a badge of the look's colour. The symbols share
 * one grid centred on (50, 50), with y growing downward. Inner details such as the leaf's vein or
 * the television's screen are painted over the symbol in the badge's colour, so they look cut out
 * of it. Later shapes cover earlier ones, so the order of the calls within a symbol matters.
 */
#include "render/looks/icons.h"

#include <vector>

#include "render/looks/icon_canvas.h"
#include "render/looks/palette.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::ImagePainter;
using engine::Vec2;

constexpr Vec2 kCentre{50.0, 50.0};
constexpr Color kGlyph = Color::hex(0xfbf8f2);

void paw(ImagePainter& painter, Color glyph) {
    painter.fill_ellipse({50.0, 60.0}, {15.0, 12.0}, glyph);
    // The toes mirror each other about x 50, 31 with 69 and 43 with 57, and the inner two sit
    // higher.
    for (const Vec2 toe : {Vec2{31.0, 44.0}, Vec2{43.0, 34.0}, Vec2{57.0, 34.0}, Vec2{69.0, 44.0}})
        painter.fill_ellipse(toe, {6.0, 7.5}, glyph);
}

void leaf(ImagePainter& painter, Color glyph, Color badge) {
    const std::vector<Vec2> outline{{28.0, 72.0}, {30.0, 44.0}, {50.0, 28.0},
                                    {74.0, 24.0}, {72.0, 48.0}, {56.0, 68.0}};
    painter.fill_polygon(smooth_closed(outline), glyph);
    const Vec2 vein[] = {{26.0, 76.0}, {46.0, 54.0}, {68.0, 30.0}};
    // Painted after the leaf, since in the badge's colour it shows only against the pale shape. It
    // starts at (26, 76), a little outside the leaf, so the cut runs right through the edge.
    painter.stroke_polyline(smooth_open(vein), 2.5, badge);
}

void trophy(ImagePainter& painter, Color glyph) {
    std::vector<Vec2> cup{{30.0, 26.0}, {70.0, 26.0}};
    // Nine points from 0 to 180 degrees trace the bowl from (70, 40) through its bottom at (50,
    // 60) to (30, 40). They carry on from the rim's right corner, so the outline does not cross
    // itself.
    for (int i = 0; i <= 8; ++i) cup.push_back(polar({50.0, 40.0}, 22.5 * i, 20.0));
    painter.fill_polygon(cup, glyph);
    // The sign mirrors the handle about x 50: its upper end is at x 31 on the left and x 69 on the
    // right.
    for (const double side : {-1.0, 1.0}) {
        const Vec2 handle[] = {
            {50.0 + side * 19.0, 30.0}, {50.0 + side * 28.0, 34.0}, {50.0 + side * 20.0, 48.0}};
        painter.stroke_polyline(smooth_open(handle), 3.5, glyph);
    }
    // The stem starts at y 58, above the bowl's bottom at y 60, and ends at y 70, below the foot's
    // top at y 68. The overlaps leave no gaps between the parts.
    painter.fill_polygon(rounded_rect({46.0, 58.0}, {8.0, 12.0}, 1.0), glyph);
    painter.fill_polygon(rounded_rect({34.0, 68.0}, {32.0, 8.0}, 2.0), glyph);
}

void globe(ImagePainter& painter, Color glyph, Color badge) {
    painter.fill_ellipse(kCentre, {25.0, 25.0}, glyph);
    const Vec2 equator[] = {{25.0, 50.0}, {75.0, 50.0}};
    painter.stroke_polyline(equator, 2.5, badge);
    // Ellipses as tall as the globe but narrower, with half widths of 10 and 20 against its 25,
    // look like meridians on a ball.
    for (const double width : {10.0, 20.0}) {
        std::vector<Vec2> meridian = engine::ellipse_points(kCentre, {width, 25.0});
        // The stroke does not join its ends by itself, so the first point is repeated to close the
        // ring.
        meridian.push_back(meridian.front());
        painter.stroke_polyline(meridian, 2.5, badge);
    }
    // At these heights the globe is about 21.9 wide on either side of its middle, so lines
    // reaching 20 each way stay inside it.
    for (const double y : {38.0, 62.0}) {
        const Vec2 parallel[] = {{30.0, y}, {70.0, y}};
        painter.stroke_polyline(parallel, 2.0, badge);
    }
}

void megaphone(ImagePainter& painter, Color glyph) {
    painter.fill_polygon(std::vector<Vec2>{{26.0, 42.0}, {66.0, 24.0}, {66.0, 76.0}, {26.0, 58.0}}, glyph);
    painter.fill_polygon(rounded_rect({20.0, 40.0}, {10.0, 20.0}, 2.0), glyph);
    painter.fill_polygon(rounded_rect({34.0, 58.0}, {8.0, 16.0}, 2.0), glyph);
    // Three strokes fan out at -30, 0 and 30 degrees from the middle of the horn's mouth at (66,
    // 50), each running from 10 to 16 units away.
    for (int i = 0; i < 3; ++i) {
        const Vec2 wave[] = {polar({66.0, 50.0}, -30.0 + 30.0 * i, 10.0),
                             polar({66.0, 50.0}, -30.0 + 30.0 * i, 16.0)};
        painter.stroke_polyline(wave, 2.5, glyph);
    }
}

void television(ImagePainter& painter, Color glyph, Color badge) {
    const Vec2 left[] = {{50.0, 30.0}, {38.0, 18.0}};
    const Vec2 right[] = {{50.0, 30.0}, {62.0, 18.0}};
    painter.stroke_polyline(left, 2.5, glyph);
    painter.stroke_polyline(right, 2.5, glyph);
    // Comes after the aerials, which meet at (50, 30) on its top edge, so that it covers their
    // joined ends.
    painter.fill_polygon(rounded_rect({22.0, 30.0}, {56.0, 40.0}, 5.0), glyph);
    // The screen ends at x 64 and the case at x 78, which leaves a strip for the two knobs at x
    // 70.
    painter.fill_polygon(rounded_rect({28.0, 36.0}, {36.0, 28.0}, 4.0), badge);
    painter.fill_ellipse({70.0, 42.0}, {2.5, 2.5}, badge);
    painter.fill_ellipse({70.0, 52.0}, {2.5, 2.5}, badge);
}

// A browser window with a pointer.
void web(ImagePainter& painter, Color glyph, Color badge) {
    painter.fill_polygon(rounded_rect({20.0, 26.0}, {60.0, 46.0}, 4.0), glyph);
    painter.fill_polygon(rounded_rect({25.0, 38.0}, {50.0, 29.0}, 2.0), badge);
    // The dots at x 27, 33 and 39 sit in the window's top bar, between its upper edge at y 26 and
    // the page at y 38.
    for (int i = 0; i < 3; ++i) painter.fill_ellipse({27.0 + 6.0 * i, 32.0}, {2.0, 2.0}, badge);
    const std::vector<Vec2> pointer{{52.0, 46.0}, {52.0, 76.0}, {59.0, 69.0}, {64.0, 80.0},
                                    {69.0, 78.0}, {64.0, 67.0}, {73.0, 66.0}};
    // Needs the badge-coloured page beneath it, as it has the same pale colour as the window
    // itself.
    painter.fill_polygon(pointer, glyph);
}

void video(ImagePainter& painter, Color glyph, Color badge) {
    painter.fill_polygon(rounded_rect({20.0, 30.0}, {60.0, 40.0}, 9.0), glyph);
    // The corners average to (49, 50), which places the triangle's weight close to the middle of
    // the frame.
    painter.fill_polygon(std::vector<Vec2>{{43.0, 38.0}, {61.0, 50.0}, {43.0, 62.0}}, badge);
}

void heart(ImagePainter& painter, Color glyph) {
    painter.fill_ellipse({39.0, 42.0}, {13.0, 13.0}, glyph);
    painter.fill_ellipse({61.0, 42.0}, {13.0, 13.0}, glyph);
    // At y 46 the lobes' outer edges are at about x 26.6 and 73.4, so these corners continue them
    // almost without a step down to the point.
    painter.fill_polygon(std::vector<Vec2>{{26.5, 46.0}, {73.5, 46.0}, {50.0, 76.0}}, glyph);
}

void coin(ImagePainter& painter, Color glyph, Color badge) {
    painter.fill_ellipse(kCentre, {24.0, 24.0}, glyph);
    // Leaves a pale ring 6 units wide and gives the pale star a darker ground to show against.
    painter.fill_ellipse(kCentre, {18.0, 18.0}, lighten(badge, 0.55));
    painter.fill_polygon(star(kCentre, 5, 11.0, 5.0), glyph);
}

void map(ImagePainter& painter, Color glyph, Color badge) {
    const std::vector<Vec2> panels[] = {{{20.0, 30.0}, {40.0, 24.0}, {40.0, 70.0}, {20.0, 76.0}},
                                        {{40.0, 24.0}, {60.0, 30.0}, {60.0, 76.0}, {40.0, 70.0}},
                                        {{60.0, 30.0}, {80.0, 24.0}, {80.0, 70.0}, {60.0, 76.0}}};
    // The panels share their edges at x 40 and x 60 and slant in turn. Darkening the middle one
    // makes the seams look like folds.
    for (std::size_t i = 0; i < 3; ++i) painter.fill_polygon(panels[i], i == 1 ? darken(glyph, 0.1) : glyph);
    const Vec2 route[] = {{26.0, 64.0}, {40.0, 50.0}, {56.0, 58.0}, {68.0, 40.0}};
    painter.stroke_polyline(route, 2.5, badge);
    // The dot's centre is 4 above the route's end at (68, 40), and its radius of 5 covers that
    // end.
    painter.fill_ellipse({68.0, 36.0}, {5.0, 5.0}, badge);
}

// There is no default case, so a value without a case leaves the badge bare. A new IconShape needs
// its case here.
void glyph(ImagePainter& painter, IconShape icon, Color badge) {
    switch (icon) {
        case IconShape::PAW:
            paw(painter, kGlyph);
            return;
        case IconShape::LEAF:
            leaf(painter, kGlyph, badge);
            return;
        case IconShape::STAR:
            // With a point up, the star reaches 28 above its centre but only about 22.7 below, so
            // moving it 3 down balances it on the badge.
            painter.fill_polygon(star(kCentre + Vec2{0.0, 3.0}, 5, 28.0, 12.0), kGlyph);
            return;
        case IconShape::TROPHY:
            trophy(painter, kGlyph);
            return;
        case IconShape::GLOBE:
            globe(painter, kGlyph, badge);
            return;
        case IconShape::MEGAPHONE:
            megaphone(painter, kGlyph);
            return;
        case IconShape::TV:
            television(painter, kGlyph, badge);
            return;
        case IconShape::WEB:
            web(painter, kGlyph, badge);
            return;
        case IconShape::VIDEO:
            video(painter, kGlyph, badge);
            return;
        case IconShape::HEART:
            heart(painter, kGlyph);
            return;
        case IconShape::COIN:
            coin(painter, kGlyph, badge);
            return;
        case IconShape::MAP:
            map(painter, kGlyph, badge);
            return;
    }
}

}  // namespace

// The look's colour goes both to the badge and to the symbol's inner details, so the two must stay
// the same for the details to look cut out.
engine::Image make_icon(const IconLook& look, int size) {
    return draw_badge_icon(size, look.color,
                           [&](ImagePainter& painter) { glyph(painter, look.icon, look.color); });
}

}  // namespace zoo
