/*
 * Makes the pictures that stand for staff: the quest and tired badges, the happiness faces, the
 * portraits and the station tab icons. Badges and faces are drawing functions handed to draw_icon,
 * and their shapes stay within 0 to 100 on both axes whatever `pixels` is. Portraits take another
 * path: the full staff figure is drawn on a one-cell sheet that frames just its upper part, and
 * its layers are then composed with the member's skin and hair colours.
 */
#include "render/looks/staff_icons.h"

#include <vector>

#include "render/looks/figure_sheet.h"
#include "render/looks/icon_canvas.h"
#include "render/looks/icons.h"
#include "render/looks/palette.h"
#include "render/looks/shapes.h"
#include "render/looks/staff_figure.h"

namespace zoo {

namespace {

using engine::Color;
using engine::ImagePainter;
using engine::Vec2;

// The same value as kStaffOutline, which the portraits use; change both together to keep badges
// and portraits alike.
constexpr Color kOutline = Color::hex(0x2a211c);
constexpr Color kGold = Color::hex(0xf5c431);
constexpr Color kInk = Color::hex(0x3a2a12);
constexpr Color kBubble = Color::hex(0xe3ecf7);
constexpr Color kSleep = Color::hex(0x41609a);
constexpr Color kMarketingBadge = Color::hex(0xc4487e);

// The part of a standing member a portrait shows, in world pixels from its feet: head, hat and shoulders.
constexpr double kPortraitSide = 12.5;
// The 0.3 cancels the head's own offset of -0.3, which puts the head at 6.25, the middle of 12.5.
// The feet lie 23.6 - 12.5 = 11.1 below the bottom edge, so the picture cuts the figure at the
// chest.
constexpr Vec2 kPortraitFeet{kPortraitSide / 2.0 + 0.3, 23.6};

void quest_badge(ImagePainter& painter) {
    const std::vector<Vec2> tail{{40.0, 76.0}, {60.0, 76.0}, {50.0, 96.0}};
    painter.fill_polygon(tail, kGold);
    // Drawn after the tail so that the box, which ends at 80, covers the tail's flat top at 76.
    painter.fill_polygon(
        rounded_rect({18.0, 4.0}, {64.0, 76.0}, 18.0),
        engine::Paint::linear({18.0, 4.0}, lighten(kGold, 0.25), {82.0, 80.0}, darken(kGold, 0.12)));
    painter.fill_polygon(rounded_rect({43.0, 14.0}, {14.0, 38.0}, 6.0), kInk);
    painter.fill_ellipse({50.0, 64.0}, {7.5, 7.5}, kInk);
}

void letter_z(ImagePainter& painter, Vec2 top_left, double size, double width) {
    const Vec2 z[] = {top_left, top_left + Vec2{size, 0.0}, top_left + Vec2{0.0, size},
                      top_left + Vec2{size, size}};
    painter.stroke_polyline(z, width, kSleep);
}

void tired_bubble(ImagePainter& painter) {
    painter.fill_ellipse({54.0, 44.0}, {42.0, 36.0}, kBubble);
    painter.fill_ellipse({22.0, 84.0}, {8.0, 8.0}, kBubble);
    painter.fill_ellipse({10.0, 96.0}, {4.0, 4.0}, kBubble);
    letter_z(painter, {26.0, 34.0}, 22.0, 7.0);
    letter_z(painter, {60.0, 22.0}, 15.0, 5.5);
}

Color face_color(HAPPINESS_PICTURES face) {
    switch (face) {
        case HAPPINESS_PICTURES::LOW:
            return Color::hex(0xe0553d);
        case HAPPINESS_PICTURES::MEDIUM:
            break;
        case HAPPINESS_PICTURES::HIGH:
            return Color::hex(0x5cbf4a);
    }
    return Color::hex(0xf2c230);
}

void face(ImagePainter& painter, HAPPINESS_PICTURES mood) {
    const Color skin = face_color(mood);
    painter.fill_ellipse(
        {50.0, 50.0}, {44.0, 44.0},
        engine::Paint::linear({20.0, 10.0}, lighten(skin, 0.25), {80.0, 90.0}, darken(skin, 0.15)));
    for (const double x : {35.0, 65.0}) painter.fill_ellipse({x, 38.0}, {6.0, 8.5}, kInk);
    const double bend = mood == HAPPINESS_PICTURES::HIGH  ? 14.0
                        : mood == HAPPINESS_PICTURES::LOW ? -12.0
                                                          : 0.0;
    // As y grows downwards, a bend of 14 puts the mouth's ends at 60.4 and its middle at 74.4, a
    // smile; -12 gives 70.8 and 58.8, a frown.
    const Vec2 mouth[] = {{28.0, 66.0 - bend * 0.4}, {50.0, 66.0 + bend * 0.6}, {72.0, 66.0 - bend * 0.4}};
    painter.stroke_polyline(smooth_open(mouth), 7.0, kInk);
}

}  // namespace

engine::Image make_quest_icon(int pixels) { return draw_icon(pixels, kOutline, quest_badge); }

engine::Image make_tired_icon(int pixels) { return draw_icon(pixels, kOutline, tired_bubble); }

engine::Image make_staff_portrait(STAFF_SHEETS kind, const StaffTints& tints, int pixels) {
    FigureSheet sheet(pixels, pixels);
    sheet.place(0, 0, pixels, kPortraitSide, kPortraitFeet);
    draw_staff_figure(sheet.figures(), kind, {StaffAction::STANDING, 0, StaffFacing::TOWARDS});
    // The tints go by the order of StaffLayer: white for the fixed colours, then skin, then hair.
    return compose_layers(sheet.layers(kStaffOutline),
                          {engine::kWhite, tints.skin, tints.hair, engine::kWhite});
}

engine::Image make_happiness_face(HAPPINESS_PICTURES mood, int pixels) {
    return draw_icon(pixels, kOutline, [mood](ImagePainter& painter) { face(painter, mood); });
}

engine::Image make_station_tab_icon(StationTabIcon icon, int pixels) {
    // Two tabs show a portrait with default tints; marketing leaves the switch and gets the
    // megaphone, as would a new icon without a case.
    switch (icon) {
        case StationTabIcon::ZOOKEEPERS:
            return make_staff_portrait(STAFF_SHEETS::ZOOKEEPER_MALE, {}, pixels);
        case StationTabIcon::SOCIAL_MEDIA:
            return make_staff_portrait(STAFF_SHEETS::SOCIAL_MEDIA_FEMALE, {}, pixels);
        case StationTabIcon::MARKETING:
            break;
    }
    return make_icon(IconLook{IconShape::MEGAPHONE, kMarketingBadge}, pixels);
}

}  // namespace zoo
