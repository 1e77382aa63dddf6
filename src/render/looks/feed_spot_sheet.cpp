/*
 * Paints feeding places: a holder chosen by row and a heap of food whose size is chosen by column.
 * draw_holder paints the empty holder and returns the bed where its food lies, heap_of lists the
 * pieces in painting order, and on_bed turns each piece's place into a screen point for draw_food.
 * One shared heap layout thus serves all holders, stretched to the size of each bed.
 */
#include "render/looks/feed_spot_sheet.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "engine/color.h"
#include "render/looks/iso_solid.h"
#include "render/looks/palette.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::ImagePainter;
using engine::Vec2;

enum class Holder { SLAB, TROUGH, CRATE, RACK, BOWL, POST, BUCKET };
enum class Food { CHUNK, HAY, ROUND, STICK, SHRIMP, LEAF, FISH };

// One row of the sheet. Holder and food are independent, so a new pairing needs only another entry
// in the table.
struct FeedStyle {
    Holder holder;
    Color holder_color;
    Food food;
    std::array<Color, 3> food_colors;  // taken in turn
};

// The row number is the index here, so reordering the entries changes which picture a row shows.
constexpr std::array<FeedStyle, kFeedSpotRows> kStyles{{
    {Holder::SLAB,
     Color::hex(0x8e8b84),
     Food::CHUNK,
     {Color::hex(0xb5403a), Color::hex(0x94302c), Color::hex(0xc86458)}},
    {Holder::TROUGH,
     Color::hex(0x8a5a32),
     Food::HAY,
     {Color::hex(0xd9c064), Color::hex(0xb8a040), Color::hex(0xa4b54a)}},
    {Holder::CRATE,
     Color::hex(0xb0804c),
     Food::ROUND,
     {Color::hex(0xd8402f), Color::hex(0xf29a2e), Color::hex(0xf2d23c)}},
    {Holder::RACK,
     Color::hex(0x7a5230),
     Food::STICK,
     {Color::hex(0x7fae3c), Color::hex(0x5f8f2a), Color::hex(0x9cc452)}},
    {Holder::BOWL,
     Color::hex(0x7f97a8),
     Food::SHRIMP,
     {Color::hex(0xf08a7a), Color::hex(0xe8705e), Color::hex(0xf5a08c)}},
    {Holder::POST,
     Color::hex(0x7a5230),
     Food::LEAF,
     {Color::hex(0x5f9e3a), Color::hex(0x4a8a2e), Color::hex(0x7cb84a)}},
    {Holder::BUCKET,
     Color::hex(0x8aa0ae),
     Food::FISH,
     {Color::hex(0xc9d3dc), Color::hex(0x9fb1bf), Color::hex(0xb4c2cc)}},
}};

constexpr Color kWater = Color::hex(0x5aa0c8);
constexpr Color kWicker = Color::hex(0xc49a5a);
constexpr double kLayerHeight = 2.5;  // pixels between the heap's layers

// Where the food lies: a bed of half-extents `half_u` by `half_v` cells about (u, v), at height `z`.
struct Bed {
    double u = 0.0;
    double v = 0.0;
    double half_u = 0.0;
    double half_v = 0.0;
    double z = 0.0;
};

// A piece of food: where on the bed (-1 to 1 along u and v) and in which layer of the heap.
struct Place {
    double u;
    double v;
    int layer;
};

// A full heap; the first kSomeLeft of them are what is left of it.
constexpr std::array<Place, 15> kHeap{{{-0.6, -0.3, 0},
                                       {0.1, 0.5, 0},
                                       {0.6, -0.2, 0},
                                       {-0.2, -0.7, 0},
                                       {-0.7, 0.5, 0},
                                       {0.3, -0.7, 0},
                                       {0.7, 0.6, 0},
                                       {-0.1, 0.0, 0},
                                       {-0.4, 0.2, 1},
                                       {0.3, 0.1, 1},
                                       {0.0, -0.5, 1},
                                       {-0.1, 0.6, 1},
                                       {0.5, -0.5, 1},
                                       {-0.1, -0.1, 2},
                                       {0.2, 0.3, 2}}};
// The first five places are all in layer 0, so what is left lies flat on the bed. Keep it so when
// reordering kHeap, or pieces would float.
constexpr int kSomeLeft = 5;

// Scales the place to the bed and lifts it by its layer. On the trough's bed, 0.22 by 0.06 at
// height 8, the place (0.3, 0.1) in layer 1 becomes u = 0.066, v = 0.006 at height 10.5.
Vec2 on_bed(const Bed& bed, const Place& place) {
    return iso_project(
        {bed.u + place.u * bed.half_u, bed.v + place.v * bed.half_v, bed.z + place.layer * kLayerHeight});
}

// A round thing of `radius` pixels lying flat at height `z`, seen on the grid.
Vec2 iso_radii(double radius) { return {radius, radius / 2.0}; }

// A cylinder standing on the cell's centre: its wall, its rim and the inside the rim shows.
void draw_cylinder(ImagePainter& painter, double radius, double height, Color color, Color inside) {
    const Vec2 foot = iso_project({0.0, 0.0, 0.0});
    const Vec2 top = iso_project({0.0, 0.0, height});
    // The wall painted next covers the upper half of this ellipse; the lower half remains as the
    // rounded foot.
    painter.fill_ellipse(foot, iso_radii(radius), darken(color, 0.3));
    painter.fill_polygon(std::vector<Vec2>{{foot.x - radius, foot.y},
                                           {top.x - radius, top.y},
                                           {top.x + radius, top.y},
                                           {foot.x + radius, foot.y}},
                         engine::Paint::linear({foot.x - radius, 0.0}, lighten(color, 0.1),
                                               {foot.x + radius, 0.0}, darken(color, 0.3)));
    // Rim first, then the inside 1.5 pixels smaller, which leaves a ring. `radius` has to be above
    // 1.5; the bowl's 13 leaves an inside of 11.5 by 5.75.
    painter.fill_ellipse(top, iso_radii(radius), lighten(color, 0.2));
    painter.fill_ellipse(top, iso_radii(radius - 1.5), inside);
}

// A box whose top is hollow: the inside shows a shade darker, a little below the rim.
void draw_open_box(ImagePainter& painter, const IsoBox& box, Color color) {
    fill_box(painter, box, color);
    // Thickness of the rim in cells. A box has to be wider than twice this, 0.06, for any inside
    // to remain.
    constexpr double kWall = 0.03;
    const IsoFace inside{{box.u0 + kWall, box.v0 + kWall, box.z1},
                         {box.u1 - kWall, box.v0 + kWall, box.z1},
                         {box.u1 - kWall, box.v1 - kWall, box.z1},
                         {box.u0 + kWall, box.v1 - kWall, box.z1}};
    std::vector<Vec2> points;
    for (const IsoPoint& p : inside) points.push_back(iso_project(p));
    painter.fill_polygon(points, darken(color, 0.45));
}

// Draws the holder and answers where its food lies.
Bed draw_holder(ImagePainter& painter, const FeedStyle& style) {
    // The bed's height belongs to the holder's measurements: the trough's rim is at 9 and its food
    // starts at 8, so the lowest layer sits inside. Moving a rim means moving the bed too.
    const Color wood = style.holder_color;
    switch (style.holder) {
        case Holder::SLAB:
            fill_box(painter, {-0.26, 0.26, -0.18, 0.18, 0.0, 3.0}, wood);
            return {0.0, 0.0, 0.17, 0.1, 4.0};
        case Holder::TROUGH: {
            // The legs end at height 3, where the trough begins, and are painted first so that it
            // covers their tops.
            for (const double u : {-0.26, 0.22})
                fill_box(painter, {u, u + 0.04, -0.14, 0.14, 0.0, 3.0}, darken(wood, 0.2));
            draw_open_box(painter, {-0.3, 0.3, -0.12, 0.12, 3.0, 9.0}, wood);
            return {0.0, 0.0, 0.22, 0.06, 8.0};
        }
        case Holder::CRATE: {
            const IsoBox crate{-0.22, 0.22, -0.16, 0.16, 0.0, 8.0};
            draw_open_box(painter, crate, wood);
            // Slats go on the two seen walls only, halfway up the crate's height of 8.
            for (const IdRefs::DIRECTIONS side : {IdRefs::DIRECTIONS::E, IdRefs::DIRECTIONS::S}) {
                const Vec2 slat[] = {iso_project(crate.on_side(side, 0.0, 4.0)),
                                     iso_project(crate.on_side(side, 1.0, 4.0))};
                painter.stroke_polyline(slat, 0.8, darken(wood, 0.4));
            }
            return {0.0, 0.0, 0.15, 0.09, 7.0};
        }
        case Holder::RACK:
            for (const double u : {-0.2, 0.16}) fill_box(painter, {u, u + 0.04, -0.16, 0.16, 0.0, 5.0}, wood);
            // The bed has almost no extent along u, so the sticks, which run along u, lie side by
            // side across both supports.
            return {0.0, 0.0, 0.02, 0.12, 5.0};
        case Holder::BOWL:
            draw_cylinder(painter, 13.0, 4.0, style.holder_color, kWater);
            return {0.0, 0.0, 0.14, 0.14, 4.5};
        case Holder::POST: {
            // The post ends at 28, inside the basket that spans 22 to 30, so the basket painted
            // next hides its top.
            fill_box(painter, {-0.03, 0.03, -0.03, 0.03, 0.0, 28.0}, wood);
            draw_open_box(painter, {-0.13, 0.13, -0.13, 0.13, 22.0, 30.0}, kWicker);
            return {0.0, 0.0, 0.1, 0.1, 30.0};
        }
        case Holder::BUCKET:
            draw_cylinder(painter, 8.0, 10.0, style.holder_color, darken(style.holder_color, 0.5));
            return {0.0, 0.0, 0.08, 0.08, 9.0};
    }
    // Reached by a holder without a case: nothing is painted, and the pieces would gather at the
    // cell's centre.
    return {};
}

// `index` is the piece's number in painting order. It turns the piece, so the same index gives the
// same picture each time and no random numbers are needed.
void draw_food(ImagePainter& painter, Food food, Vec2 at, Color color, int index) {
    const double turn = 37.0 * index;  // pieces lie every way
    switch (food) {
        case Food::CHUNK:
            painter.fill_ellipse(at, {3.2, 2.2}, color);
            painter.fill_ellipse(at + Vec2{-0.8, -0.8}, {1.3, 0.6}, lighten(color, 0.5));
            return;
        case Food::HAY:
            // Four strokes through the same middle, 45 degrees apart, make a star of stalks in two
            // alternating shades.
            for (int stalk = 0; stalk < 4; ++stalk) {
                const double degrees = turn + 45.0 * stalk;
                const Vec2 stroke[] = {polar(at, degrees, 3.6), polar(at, degrees + 180.0, 3.6)};
                painter.stroke_polyline(stroke, 1.1, stalk % 2 == 0 ? color : lighten(color, 0.25));
            }
            return;
        case Food::ROUND:
            painter.fill_ellipse(at, {2.6, 2.4}, color);
            painter.fill_ellipse(at + Vec2{-0.9, -0.9}, {0.8, 0.7}, lighten(color, 0.6));
            return;
        case Food::STICK: {
            const Vec2 along = polar({0.0, 0.0}, 26.6, 1.0);  // the grid's u axis on screen
            const Vec2 stick[] = {at - along * 8.0, at + along * 8.0};
            painter.stroke_polyline(stick, 2.2, color);
            for (const double node : {-4.0, 1.5, 6.0})
                painter.fill_ellipse(at + along * node, {0.7, 1.2}, darken(color, 0.35));
            return;
        }
        case Food::SHRIMP: {
            std::vector<Vec2> curl;
            // Seven points 40 degrees apart trace 240 degrees of a circle, leaving a gap that
            // makes the body look curled.
            for (int step = 0; step <= 6; ++step) curl.push_back(polar(at, turn + 200.0 + 40.0 * step, 2.2));
            painter.stroke_polyline(curl, 1.6, color);
            return;
        }
        case Food::LEAF: {
            const Vec2 sprig[] = {at + Vec2{0.0, 2.0}, polar(at, turn - 90.0, 2.5)};
            painter.stroke_polyline(sprig, 0.9, darken(color, 0.4));
            // The leaf is centred on the sprig's end and painted after it, so it hides the end of
            // the stalk.
            painter.fill_polygon(rotated(engine::ellipse_points(polar(at, turn - 90.0, 2.5), {3.6, 1.7}),
                                         polar(at, turn - 90.0, 2.5), turn),
                                 color);
            return;
        }
        case Food::FISH: {
            // Five tilts in turn, from -60 to 40 degrees in steps of 25; the sixth piece starts
            // again at -60.
            const double degrees = -60.0 + 25.0 * (index % 5);  // heads up out of the bucket
            const Vec2 head = polar(at, degrees, 2.5);
            painter.fill_polygon(rotated(engine::ellipse_points(at, {4.0, 1.5}), at, degrees), color);
            // The fin starts 3.6 pixels from the middle, inside the body's half length of 4, so
            // the two join without a gap.
            const Vec2 tail = polar(at, degrees + 180.0, 3.6);
            painter.fill_polygon(
                std::vector<Vec2>{tail, polar(tail, degrees + 150.0, 2.4), polar(tail, degrees - 150.0, 2.4)},
                darken(color, 0.2));
            painter.fill_ellipse(head, {0.5, 0.5}, Color::hex(0x202830));
            return;
        }
    }
}

// The pieces of a heap, from the back to the front and from the bottom layer up.
std::vector<Place> heap_of(int column) {
    // Column 0 is the full heap of 15, column 1 the 5 that are left, and any other number gives an
    // empty holder.
    const int pieces = column == 0 ? static_cast<int>(kHeap.size()) : column == 1 ? kSomeLeft : 0;
    std::vector<Place> places(kHeap.begin(), kHeap.begin() + pieces);
    // Layers come first, so upper pieces cover lower ones. Within a layer a smaller u + v is
    // further back: (-0.7, 0.5) sums to -0.2 and is painted before (0.6, -0.2) with 0.4. Equal
    // sums keep the table's order.
    std::ranges::stable_sort(places, [](const Place& a, const Place& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.u + a.v < b.u + b.v;
    });
    return places;
}

}  // namespace

// Reaches far higher than most holders need because of the post: its bed is at 30 and the top
// layer at 35, with the leaves rising above that.
StandingFrame feed_spot_frame() { return {{-24.0, -44.0}, {24.0, 14.0}}; }

// A row out of range is clamped to the nearest one, while `column` goes to heap_of as it is.
void draw_feed_spot(ImagePainter& painter, int row, int column) {
    const FeedStyle& style = kStyles.at(static_cast<std::size_t>(std::clamp(row, 0, kFeedSpotRows - 1)));
    // The holder has to come first: it returns the bed, and the food is painted over it.
    const Bed bed = draw_holder(painter, style);
    int index = 0;
    for (const Place& place : heap_of(column)) {
        // Colour and turn follow the sorted order, so a piece can look different in the two heaps:
        // the one at (-0.7, 0.5) is number 2 in the small heap and number 3 in the full one.
        draw_food(painter, style.food, on_bed(bed, place), style.food_colors[index % 3], index);
        ++index;
    }
}

}  // namespace zoo
