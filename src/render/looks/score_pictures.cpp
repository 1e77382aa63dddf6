/*
 * Draws the small pictures of the score and its reviews from filled shapes in icon units, where
 * the middle lies near 50. The public function picks a picture, and a draw_icon or draw_badge_icon
 * callback paints it. Later fills cover earlier ones, so the order of calls inside each glyph
 * decides what is seen.
 */
#include "render/looks/score_pictures.h"

#include <cmath>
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

constexpr Color kGold = Color::hex(0xffc83d);
constexpr Color kGoldEdge = Color::hex(0x8a5a10);
constexpr Color kDimFace = Color::hex(0x6e543e);
constexpr Color kGlyph = Color::hex(0xfbf8f2);
constexpr Color kGroupBadge = Color::hex(0x3f8fb0);
constexpr Color kSocialBadge = Color::hex(0xc4487e);
constexpr Vec2 kStarCentre{50.0, 53.0};

// The dim face and the lit star both use this outline, so their edges coincide where the half star
// changes colour. The centre is at 53 because the top tip rises 47 units while the lower tips drop
// only about 38, so the star spans roughly 6 to 91.
std::vector<Vec2> star_outline() { return star(kStarCentre, 5, 47.0, 20.0); }

// Gold lit from the top left, with a soft gleam on the upper tips.
void lit_star(ImagePainter& painter) {
    painter.fill_polygon(star_outline(), engine::Paint::linear({30.0, 10.0}, lighten(kGold, 0.35),
                                                               {70.0, 95.0}, darken(kGold, 0.12)));
    painter.fill_polygon(star(kStarCentre + Vec2{-3.0, -4.0}, 5, 22.0, 10.0), lighten(kGold, 0.25));
}

engine::Image star_picture(int size, bool half) {
    return draw_icon(size, kGoldEdge, [&](ImagePainter& painter) {
        if (!half) {
            lit_star(painter);
            return;
        }
        // The whole star goes down dim first, then the lit star is painted over it through a clip
        // that lets only the left half pass.
        painter.fill_polygon(star_outline(), kDimFace);
        const double scale = painter.transform().length_scale();
        // The clip is in whole pixels while the star is in icon units, hence the scale: at 0.64
        // pixels per unit the centre at 50 becomes 32.
        painter.set_clip({0, 0, static_cast<int>(std::lround(kStarCentre.x * scale)), size});
        lit_star(painter);
        painter.reset_clip();
    });
}

// A head above rounded shoulders, standing on `feet` with a head of `head` radius.
void person(ImagePainter& painter, Vec2 feet, double head, Color color) {
    // All proportions follow from the head radius. With feet at y 70 and a radius of 10, the neck
    // is at 44, the head's centre at 33 and its top at 23.
    const Vec2 neck = feet + Vec2{0.0, -head * 2.6};
    painter.fill_polygon(
        smooth_closed(std::vector<Vec2>{feet + Vec2{-head * 1.7, 0.0}, neck + Vec2{-head * 1.4, head * 0.5},
                                        neck + Vec2{0.0, -head * 0.1}, neck + Vec2{head * 1.4, head * 0.5},
                                        feet + Vec2{head * 1.7, 0.0}}),
        color);
    painter.fill_ellipse(neck + Vec2{0.0, -head * 1.1}, {head, head}, color);
}

// Two grown-ups behind a child.
void group_glyph(ImagePainter& painter) {
    const Color back = darken(kGlyph, 0.14);
    person(painter, {33.0, 70.0}, 10.0, back);
    person(painter, {67.0, 70.0}, 10.0, back);
    // The child comes last because its shoulders overlap both adults; their darker shade keeps the
    // three apart.
    person(painter, {50.0, 78.0}, 8.5, kGlyph);
}

// A phone whose screen shows a heart in a speech bubble.
void social_media_glyph(ImagePainter& painter) {
    painter.fill_polygon(rounded_rect({32.0, 18.0}, {36.0, 64.0}, 7.0), kGlyph);
    painter.fill_polygon(rounded_rect({36.0, 26.0}, {28.0, 46.0}, 3.0), darken(kSocialBadge, 0.25));
    painter.fill_ellipse({50.0, 77.0}, {2.5, 2.5}, darken(kGlyph, 0.3));
    const Color bubble = lighten(kSocialBadge, 0.75);
    painter.fill_polygon(rounded_rect({39.0, 34.0}, {22.0, 18.0}, 5.0), bubble);
    // The tail starts at y 50, inside the bubble that ends at 52, so no gap shows between them.
    painter.fill_polygon(std::vector<Vec2>{{42.0, 50.0}, {48.0, 50.0}, {41.0, 57.0}}, bubble);
    // Two circles and a downward triangle make the heart.
    painter.fill_ellipse({46.5, 41.0}, {3.4, 3.4}, kSocialBadge);
    painter.fill_ellipse({53.5, 41.0}, {3.4, 3.4}, kSocialBadge);
    painter.fill_polygon(std::vector<Vec2>{{43.3, 42.2}, {56.7, 42.2}, {50.0, 48.5}}, kSocialBadge);
}

}  // namespace

engine::Image make_score_picture(ScorePicture picture, int size) {
    switch (picture) {
        case ScorePicture::FULL_STAR:
            return star_picture(size, false);
        case ScorePicture::HALF_STAR:
            return star_picture(size, true);
        case ScorePicture::GROUP:
            return draw_badge_icon(size, kGroupBadge, group_glyph);
        case ScorePicture::SOCIAL_MEDIA:
            return draw_badge_icon(size, kSocialBadge, social_media_glyph);
    }
    // Reached only by a value outside the enum, which gets an image with nothing painted on it.
    return engine::Image(size, size);
}

}  // namespace zoo
