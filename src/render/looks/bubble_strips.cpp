/*
 * Paints the pictures shown in thought and money bubbles and joins them into horizontal strips. A
 * frame number selects a picture, which is built from filled shapes in icon units and rendered by
 * draw_icon() at the requested pixel size. The strip makers call the same single-frame functions
 * once per frame, so a strip and a single bubble show the same artwork. Later shapes cover earlier
 * ones throughout, so the order of the fills matters.
 */
#include "render/looks/bubble_strips.h"

#include <algorithm>
#include <vector>

#include "engine/image_painter.h"
#include "render/looks/icon_canvas.h"
#include "render/looks/palette.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::ImagePainter;
using engine::Vec2;

constexpr Color kOutline = Color::hex(0x3b2f2a);
constexpr Color kCloud = Color::hex(0xfbfaf5);
constexpr Color kHappy = Color::hex(0x7cc35a);
constexpr Color kSad = Color::hex(0xe0664a);
constexpr Color kThumb = Color::hex(0xf2c25a);
constexpr Color kGood = Color::hex(0x3fa34d);
constexpr Color kBad = Color::hex(0xd64541);
constexpr Color kPorcelain = Color::hex(0xe8eef2);
constexpr Color kPorcelainShade = Color::hex(0x9fb3c2);
constexpr Color kWood = Color::hex(0xa8703d);
constexpr Color kBun = Color::hex(0xe0a24e);
constexpr Color kPatty = Color::hex(0x6b3a22);
constexpr Color kLettuce = Color::hex(0x6fbf4a);
constexpr Color kGold = Color::hex(0xf2c14e);
constexpr Color kGoldRim = Color::hex(0xc08a2a);
constexpr Color kNote = Color::hex(0x6fb36a);
constexpr Color kNoteInk = Color::hex(0x3f7f45);
constexpr Color kSack = Color::hex(0xb58a57);

// The cloud's middle and the room inside it for a picture, in icon units.
constexpr Vec2 kInside{56.0, 42.0};
// Used as a radius around kInside: 27 stays well within the cloud's half-height of 37.
constexpr double kRoom = 27.0;

// The two small ellipses trail away at the lower left. In the main one, the darker layer sits
// lower than the light layer above it, which leaves a shaded crescent along the bottom edge.
void cloud(ImagePainter& painter) {
    painter.fill_ellipse({14.0, 90.0}, {7.0, 6.0}, kCloud);
    painter.fill_ellipse({5.5, 98.0}, {4.0, 3.5}, kCloud);
    painter.fill_ellipse(kInside, {41.0, 37.0}, kCloud);
    painter.fill_ellipse(kInside + Vec2{0.0, 3.0}, {39.0, 34.0}, darken(kCloud, 0.05));
    painter.fill_ellipse(kInside + Vec2{-1.0, -1.0}, {38.0, 34.0}, kCloud);
}

// A positive `bend` smiles and a negative one frowns.
void face(ImagePainter& painter, Color color, double bend) {
    painter.fill_ellipse(kInside, {kRoom, kRoom}, kOutline);
    painter.fill_ellipse(kInside, {kRoom - 4.0, kRoom - 4.0}, color);
    for (const double side : {-1.0, 1.0})
        painter.fill_ellipse(kInside + Vec2{side * 9.0, -6.0}, {3.5, 5.0}, kOutline);
    std::vector<Vec2> mouth;
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        // A parabola that is 0 at both corners of the mouth and 1 in the middle. With y growing
        // downwards, a bend of 10 puts the corners at 4 and the middle at 14 below the centre; -10
        // swaps the two.
        const double curve = 1.0 - (2.0 * t - 1.0) * (2.0 * t - 1.0);
        mouth.push_back(kInside + Vec2{-12.0 + 24.0 * t, 9.0 - bend / 2.0 + bend * curve});
    }
    painter.stroke_polyline(mouth, 4.0, kOutline);
}

// A fist with its thumb up on a green disc, or down on a red one when `up` is false.
void thumb(ImagePainter& painter, bool up) {
    painter.fill_ellipse(kInside, {kRoom, kRoom}, darken(up ? kGood : kBad, 0.3));
    painter.fill_ellipse(kInside, {kRoom - 3.0, kRoom - 3.0}, up ? kGood : kBad);
    // Thumbs down is the same hand turned half a circle about the centre, so every part of the
    // hand must pass through here. The disc looks the same either way and does not need it.
    const auto place = [&](std::vector<Vec2> points) {
        return up ? points : rotated(std::move(points), kInside, 180.0);
    };
    const Color shade = darken(kThumb, 0.3);
    // Each shaded shape is one unit larger on every side than the light one laid over it, which
    // leaves a thin rim. The thumb follows the fist so that its rim stays visible where they
    // overlap.
    painter.fill_polygon(place(rounded_rect(kInside + Vec2{-13.0, -5.0}, {26.0, 21.0}, 6.0)), shade);
    painter.fill_polygon(place(rounded_rect(kInside + Vec2{-12.0, -4.0}, {24.0, 19.0}, 5.0)), kThumb);
    painter.fill_polygon(place(rounded_rect(kInside + Vec2{-12.0, -21.0}, {11.0, 20.0}, 5.0)), shade);
    painter.fill_polygon(place(rounded_rect(kInside + Vec2{-11.0, -20.0}, {9.0, 18.0}, 4.5)), kThumb);
    for (const double y : {2.0, 8.0}) {
        const std::vector<Vec2> crease{kInside + Vec2{2.0, y}, kInside + Vec2{11.0, y}};
        painter.stroke_polyline(place(crease), 2.0, shade);
    }
}

void toilet(ImagePainter& painter) {
    painter.fill_polygon(rounded_rect(kInside + Vec2{2.0, -22.0}, {14.0, 18.0}, 3.0), kPorcelainShade);
    painter.fill_ellipse(kInside + Vec2{-4.0, 0.0}, {18.0, 6.0}, kPorcelainShade);
    // The flat top of the bowl runs through the middle of the rim ellipse, so the bowl covers the
    // rim's front half; the opening is painted again at the end.
    const Vec2 bowl[] = {kInside + Vec2{-20.0, 0.0}, kInside + Vec2{12.0, 0.0}, kInside + Vec2{6.0, 14.0},
                         kInside + Vec2{-6.0, 16.0}, kInside + Vec2{-14.0, 10.0}};
    painter.fill_polygon(smooth_closed(bowl, 4), kPorcelain);
    painter.fill_polygon(rounded_rect(kInside + Vec2{-6.0, 14.0}, {12.0, 10.0}, 2.0), kPorcelain);
    painter.fill_ellipse(kInside + Vec2{-4.0, 0.0}, {14.0, 3.5}, kPorcelainShade);
}

void bench(ImagePainter& painter) {
    const Color dark = darken(kWood, 0.35);
    // The legs start behind the seat plank, which is painted afterwards and hides their upper
    // ends.
    for (const double x : {-18.0, 14.0})
        painter.fill_polygon(rounded_rect(kInside + Vec2{x, -2.0}, {4.5, 22.0}, 1.0), dark);
    painter.fill_polygon(rounded_rect(kInside + Vec2{-24.0, -20.0}, {48.0, 8.0}, 2.0), kWood);
    painter.fill_polygon(rounded_rect(kInside + Vec2{-24.0, -6.0}, {48.0, 8.0}, 2.0), kWood);
}

// Stacked from the bottom up, each layer overlapping the one below so that no gap shows between
// them.
void burger(ImagePainter& painter) {
    painter.fill_polygon(rounded_rect(kInside + Vec2{-20.0, 6.0}, {40.0, 12.0}, 5.0), kBun);
    painter.fill_polygon(rounded_rect(kInside + Vec2{-22.0, -1.0}, {44.0, 9.0}, 4.0), kPatty);
    painter.fill_polygon(rounded_rect(kInside + Vec2{-22.0, -5.0}, {44.0, 6.0}, 3.0), kLettuce);
    painter.fill_ellipse(kInside + Vec2{0.0, -10.0}, {21.0, 13.0}, kBun);
    painter.fill_polygon(rounded_rect(kInside + Vec2{-21.0, -10.0}, {42.0, 6.0}, 2.0), kBun);
    // The middle seed sits 2 units higher to follow the curve of the bun.
    for (const double x : {-9.0, 0.0, 9.0})
        painter.fill_ellipse(kInside + Vec2{x, -15.0 + (x == 0.0 ? -2.0 : 0.0)}, {1.6, 1.2},
                             lighten(kBun, 0.6));
}

// A red ring struck through, over what is missing.
void missing(ImagePainter& painter) {
    // The ring is closed and must be painted after the picture it crosses out. The slash ends 19
    // units out on both axes, about 26.9 from the centre, and so just meets the ring's radius of
    // 27.
    painter.stroke_polyline(ellipse_points(kInside, {kRoom, kRoom}, 4.0), 6.0, kBad, true);
    const Vec2 slash[] = {kInside + Vec2{-19.0, -19.0}, kInside + Vec2{19.0, 19.0}};
    painter.stroke_polyline(slash, 6.0, kBad);
}

// The cloud goes first as the background. Frames 0 to 3 are complete pictures, while the later
// ones are an object with the missing sign on top. A new frame needs its own case, or it shows the
// burger.
void draw_thought(ImagePainter& painter, int frame) {
    cloud(painter);
    switch (frame) {
        case 0:
            return face(painter, kHappy, 10.0);
        case 1:
            return face(painter, kSad, -10.0);
        case 2:
            return thumb(painter, true);
        case 3:
            return thumb(painter, false);
        case 4:
            toilet(painter);
            return missing(painter);
        case 5:
            bench(painter);
            return missing(painter);
        default:
            burger(painter);
            return missing(painter);
    }
}

void coin(ImagePainter& painter, Vec2 at, double radius) {
    painter.fill_ellipse(at, {radius, radius}, kGoldRim);
    painter.fill_ellipse(at + Vec2{-radius * 0.06, -radius * 0.08}, {radius * 0.8, radius * 0.8}, kGold);
    painter.fill_polygon(
        rounded_rect(at + Vec2{-radius * 0.12, -radius * 0.5}, {radius * 0.24, radius}, radius * 0.1),
        kGoldRim);
}

// A coin seen edge on in a stack.
void stacked_coin(ImagePainter& painter, Vec2 at, double width) {
    // The same ellipse 3 units lower shows below the face as the coin's edge.
    painter.fill_ellipse(at + Vec2{0.0, 3.0}, {width, width * 0.38}, kGoldRim);
    painter.fill_ellipse(at, {width, width * 0.38}, kGold);
}

// `at` is the centre of the note and also the pivot, so turning it does not move it. The inner
// panel is inset by 5 on each side, 52 by 24, and takes the same rotation to stay parallel to the
// border.
void note(ImagePainter& painter, Vec2 at, double degrees) {
    const Vec2 size{62.0, 34.0};
    painter.fill_polygon(rotated(rounded_rect(at - size / 2.0, size, 4.0), at, degrees), kNote);
    painter.fill_polygon(
        rotated(rounded_rect(at - size / 2.0 + Vec2{5.0, 5.0}, size - Vec2{10.0, 10.0}, 3.0), at, degrees),
        lighten(kNote, 0.25));
    painter.fill_ellipse(at, {8.0, 9.0}, kNoteInk);
}

void sack(ImagePainter& painter) {
    const Vec2 body[] = {{30.0, 38.0}, {70.0, 38.0}, {88.0, 70.0}, {80.0, 94.0}, {20.0, 94.0}, {12.0, 70.0}};
    painter.fill_polygon(smooth_closed(body, 5), kSack);
    const Vec2 neck[] = {{36.0, 38.0}, {64.0, 38.0}, {72.0, 18.0}, {50.0, 26.0}, {28.0, 18.0}};
    painter.fill_polygon(smooth_closed(neck, 4), lighten(kSack, 0.1));
    // The tie lies across y = 38, where body and neck meet, and hides the seam.
    painter.fill_polygon(rounded_rect({32.0, 34.0}, {36.0, 7.0}, 3.0), darken(kSack, 0.35));
    coin(painter, {50.0, 68.0}, 17.0);
}

void draw_money(ImagePainter& painter, int frame) {
    switch (frame) {
        case 0:
            return coin(painter, {50.0, 56.0}, 24.0);
        case 1:
            coin(painter, {36.0, 62.0}, 22.0);
            return coin(painter, {64.0, 44.0}, 22.0);
        case 2:
            // Goes from the bottom coin at y = 84 up to the top one at 40, so each coin covers
            // part of the one beneath.
            for (int i = 0; i < 5; ++i) stacked_coin(painter, {50.0, 84.0 - i * 11.0}, 28.0);
            return;
        case 3:
            return note(painter, {50.0, 54.0}, -12.0);
        case 4:
            note(painter, {44.0, 46.0}, -18.0);
            note(painter, {54.0, 56.0}, 6.0);
            return coin(painter, {74.0, 76.0}, 16.0);
        // Any frame above 4 shows the sack, so a further picture needs its own case before this
        // one.
        default:
            return sack(painter);
    }
}

// Places square frames side by side, frame i starting at x = i * size; with a size of 32, frame 2
// starts at 64. `frame` is called with the index and the size, and has to return an image of that
// size to fill its cell exactly.
template <typename Frame>
engine::Image strip(int frames, int size, Frame&& frame) {
    engine::Image image(frames * size, size);
    ImagePainter painter(image);
    for (int i = 0; i < frames; ++i) painter.draw_image(frame(i, size), i * size, 0);
    return image;
}

}  // namespace

engine::Image make_thought_bubble(int frame, int pixels) {
    // Out-of-range numbers are accepted: a negative frame shows the first picture and one past the
    // end shows the last.
    const int shown = std::clamp(frame, 0, kThoughtBubbleFrames - 1);
    return draw_icon(pixels, kOutline, [shown](ImagePainter& painter) { draw_thought(painter, shown); });
}

engine::Image make_money_bubble(int frame, int pixels) {
    const int shown = std::clamp(frame, 0, kMoneyBubbleFrames - 1);
    // The clamped number is captured by value, so the drawing callback does not depend on this
    // function's locals.
    return draw_icon(pixels, kOutline, [shown](ImagePainter& painter) { draw_money(painter, shown); });
}

engine::Image make_thought_bubble_strip() {
    return strip(kThoughtBubbleFrames, kThoughtBubbleSize, make_thought_bubble);
}

engine::Image make_money_bubble_strip() {
    return strip(kMoneyBubbleFrames, kMoneyBubbleSize, make_money_bubble);
}

}  // namespace zoo
