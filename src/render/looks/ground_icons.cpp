/*
 * Paints the icons of terrains, paths, lakes and fences in fixed canvas coordinates; the icon size
 * goes to draw_icon and does not enter the drawing code. Each make_icon overload passes draw_icon
 * a darkened colour of the look and a callback that paints from back to front. Terrains and paths
 * share one diamond tile with marks laid over it, while lakes and fences have shapes of their own.
 * Scattered marks come from fixed seeds, so a look gives the same arrangement on each call.
 */
#include "render/looks/icons.h"

#include <cstdint>
#include <vector>

#include "render/looks/icon_canvas.h"
#include "render/looks/palette.h"
#include "render/looks/shapes.h"

namespace zoo {

namespace {

using engine::Color;
using engine::ImagePainter;
using engine::Vec2;

// The swatch tile: a cell's diamond, twice as wide as high, standing on a sliver of its side.
constexpr Vec2 kLeft{4.0, 48.0};
// The four corners must stay a parallelogram, because scattered spans the tile from kLeft alone:
// (46, -23) to kTop plus (46, 23) to kBottom makes (92, 0), which lands on kRight.
constexpr Vec2 kTop{50.0, 25.0};
constexpr Vec2 kRight{96.0, 48.0};
constexpr Vec2 kBottom{50.0, 71.0};
constexpr double kSide = 7.0;

// Fixed points spread over the diamond, the same for every swatch.
std::vector<Vec2> scattered(int count, std::uint32_t salt) {
    std::vector<Vec2> points;
    // The state must not be 0, or the shifts below would return 0 for ever; the small salts used
    // here cannot cancel the constant. Points are drawn one after another, so a larger count keeps
    // the earlier points and adds new ones.
    std::uint32_t state = 0x2545f491u ^ salt;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state & 0xffffu) / 65535.0;
    };
    for (int i = 0; i < count; ++i) {
        // The range 0.12 to 0.88 keeps marks off the tile's rim; u = v = 0.5 is the centre, (50,
        // 48). Separate statements fix which draw becomes u, an order that a single expression
        // would leave open.
        const double u = 0.12 + 0.76 * next();
        const double v = 0.12 + 0.76 * next();
        points.push_back(kLeft + (kTop - kLeft) * u + (kBottom - kLeft) * v);
    }
    return points;
}

void tile(ImagePainter& painter, Color top, Color side) {
    const Vec2 down{0.0, kSide};
    // The left face is darkened less than the right one, so the light seems to come from the left.
    // The top is painted last and covers the upper edges of both faces.
    painter.fill_polygon(std::vector<Vec2>{kLeft, kBottom, kBottom + down, kLeft + down}, darken(side, 0.12));
    painter.fill_polygon(std::vector<Vec2>{kBottom, kRight, kRight + down, kBottom + down},
                         darken(side, 0.28));
    painter.fill_polygon(std::vector<Vec2>{kLeft, kTop, kRight, kBottom}, top);
}

void terrain_marks(ImagePainter& painter, const TerrainLook& look) {
    const Color speck = look.speckle;
    switch (look.pattern) {
        case TerrainPattern::GRASS:
        case TerrainPattern::SAVANNA: {
            const bool dry = look.pattern == TerrainPattern::SAVANNA;
            // Both grounds share salt 1, so the 22 dry blades stand where the first 22 of the 30
            // green ones do, but longer and leaning more.
            for (const Vec2 at : scattered(dry ? 22 : 30, 1)) {
                const Vec2 blade[] = {at, at + Vec2{dry ? 3.0 : 1.0, dry ? -7.0 : -4.0}};
                painter.stroke_polyline(blade, 1.4, speck);
            }
            return;
        }
        case TerrainPattern::SAND:
            for (const Vec2 at : scattered(40, 2)) painter.fill_ellipse(at, {1.1, 0.8}, speck);
            // A salt of its own keeps the ripples from starting on the grains above.
            for (const Vec2 at : scattered(5, 8)) {
                const Vec2 ripple[] = {at + Vec2{-8.0, 0.0}, at + Vec2{0.0, -2.0}, at + Vec2{8.0, 0.0}};
                painter.stroke_polyline(smooth_open(ripple), 1.0, darken(look.color, 0.08));
            }
            return;
        case TerrainPattern::SNOW:
            // Drifts go first so that the specks stay visible on top of them.
            for (const Vec2 at : scattered(9, 9))
                painter.fill_ellipse(at, {7.0, 3.0}, lighten(look.color, 0.5));
            for (const Vec2 at : scattered(14, 10)) painter.fill_ellipse(at, {1.0, 1.0}, speck);
            return;
        case TerrainPattern::DIRT:
            for (const Vec2 at : scattered(16, 3)) painter.fill_ellipse(at, {2.6, 1.5}, speck);
            return;
        case TerrainPattern::GRAVEL:
            for (const Vec2 at : scattered(26, 4)) {
                painter.fill_ellipse(at, {2.4, 1.6}, speck);
                // The small highlight sits up and to the left, in keeping with the light on the
                // tile's sides.
                painter.fill_ellipse(at + Vec2{-0.6, -0.5}, {1.0, 0.6}, lighten(speck, 0.3));
            }
            return;
        case TerrainPattern::LEAVES:
            for (const Vec2 at : scattered(18, 5))
                painter.fill_polygon(rotated(engine::ellipse_points(at, {3.0, 1.4}), at, at.x * 7.0), speck);
            return;
        case TerrainPattern::WEEDS:
            for (const Vec2 at : scattered(12, 6)) {
                for (const double lean : {-2.5, 0.0, 2.5}) {
                    const Vec2 blade[] = {at, at + Vec2{lean, -5.0}};
                    painter.stroke_polyline(blade, 1.2, speck);
                }
            }
            return;
        case TerrainPattern::ANTHILLS:
            for (const Vec2 at : scattered(16, 7)) painter.fill_ellipse(at, {1.0, 0.8}, speck);
            for (const Vec2 at : {Vec2{34.0, 46.0}, Vec2{62.0, 54.0}, Vec2{56.0, 38.0}}) {
                // The whole hill is painted dark, then its left half is covered with a lighter
                // triangle, so the order matters. Around (34, 46) the base runs from 27 to 41 and
                // the tip is at y 38.
                painter.fill_polygon(
                    std::vector<Vec2>{at + Vec2{-7.0, 2.0}, at + Vec2{0.0, -8.0}, at + Vec2{7.0, 2.0}},
                    darken(look.color, 0.2));
                painter.fill_polygon(
                    std::vector<Vec2>{at + Vec2{-7.0, 2.0}, at + Vec2{0.0, -8.0}, at + Vec2{0.0, 2.0}},
                    lighten(look.color, 0.08));
            }
            return;
    }
}

void path_marks(ImagePainter& painter, const PathLook& look) {
    const Color line = darken(look.color, 0.18);
    // Joins the points at the same fraction t of two opposite edges, so the seam runs parallel to
    // the other two. For t = 0.2 the first paving seam goes from (13.2, 43.4) to (59.2, 66.4).
    const auto across = [&](double t, Vec2 from_a, Vec2 from_b, Vec2 to_a, Vec2 to_b) {
        const Vec2 seam[] = {lerp(from_a, from_b, t), lerp(to_a, to_b, t)};
        painter.stroke_polyline(seam, 1.2, line);
    };
    switch (look.pattern) {
        case PathPattern::PAVED:
            // Four seams in each direction divide the tile into 5 by 5 slabs.
            for (int i = 1; i < 5; ++i) {
                across(i / 5.0, kLeft, kTop, kBottom, kRight);
                across(i / 5.0, kLeft, kBottom, kTop, kRight);
            }
            break;
        case PathPattern::WOOD:
            // Six seams make seven planks, laid from one edging to the other.
            for (int i = 1; i < 7; ++i) across(i / 7.0, kLeft, kTop, kBottom, kRight);
            break;
        case PathPattern::STONE:
            for (const Vec2 at : scattered(9, 11)) {
                std::vector<Vec2> stone = regular_polygon(at, 6, 6.0, at.x * 5.0);
                // Squashes the hexagon about its own centre so that it seems to lie on the ground:
                // a radius of 6 becomes 3.3 in height.
                for (Vec2& corner : stone) corner.y = at.y + (corner.y - at.y) * 0.55;
                painter.fill_polygon(stone, lighten(look.color, 0.1));
                // A polyline does not close itself, so the first corner is repeated for the
                // outline; the fill has to come before this.
                stone.push_back(stone.front());
                painter.stroke_polyline(stone, 1.0, line);
            }
            break;
        case PathPattern::GRAVEL:
            for (const Vec2 at : scattered(45, 12)) painter.fill_ellipse(at, {1.4, 1.0}, line);
            break;
        case PathPattern::DIRT:
            for (const Vec2 at : scattered(10, 13)) painter.fill_ellipse(at, {2.2, 1.3}, line);
            break;
    }
    // The edging is 4 wide and shifted 2 inward, so it lies along the tile's border. It comes
    // after the marks to cover the ends of the seams, and it leaves the other two edges open,
    // where the path would run on.
    const Vec2 inward{0.0, 2.0};
    const Vec2 upper_edge[] = {kLeft + inward, kTop + inward};
    const Vec2 lower_edge[] = {kBottom - inward, kRight - inward};
    painter.stroke_polyline(upper_edge, 4.0, look.edge_color);
    painter.stroke_polyline(lower_edge, 4.0, look.edge_color);
}

void lake(ImagePainter& painter, const LakeLook& look) {
    const std::vector<Vec2> shore{{8.0, 52.0},  {22.0, 30.0}, {50.0, 24.0}, {80.0, 28.0},
                                  {94.0, 48.0}, {78.0, 70.0}, {46.0, 76.0}, {18.0, 68.0}};
    painter.fill_polygon(smooth_closed(shore), look.shore);
    // Shrinking the shore's own points keeps a rim of shore all round: (8, 52) moves to about
    // (14.9, 51.6). The darker middle is shrunk about a point further down and to the right, so it
    // sits off centre.
    painter.fill_polygon(smooth_closed(scaled_about(shore, {51.0, 50.0}, {0.84, 0.78})), look.water);
    painter.fill_polygon(smooth_closed(scaled_about(shore, {56.0, 56.0}, {0.5, 0.42})),
                         darken(look.water, 0.1));
    for (const Vec2 at : {Vec2{36.0, 42.0}, Vec2{62.0, 52.0}}) {
        const Vec2 ripple[] = {at, at + Vec2{6.0, -1.5}, at + Vec2{12.0, 0.0}};
        painter.stroke_polyline(smooth_open(ripple), 2.0, lighten(look.water, 0.45));
    }
}

// A fence piece running up to the right, between two posts.
void fence(ImagePainter& painter, const FenceLook& look) {
    const Vec2 near_foot{18.0, 84.0};
    const Vec2 far_foot{82.0, 62.0};
    const double height = 44.0;
    const Vec2 up{0.0, -height};
    // Maps a fraction t of the run and a fraction of the height to the canvas, with 0 at the
    // ground and 1 at the top: along(0.5, 0.5) is (50, 51).
    const auto along = [&](double t, double rise) { return lerp(near_foot, far_foot, t) + up * rise; };
    switch (look.style) {
        case FenceStyle::PICKET:
            for (int i = 0; i <= 8; ++i) {
                // Nine pickets run from t = 0.06 to 0.94, with the same margin at both ends. They
                // stand about 7 apart and are 6 wide, so a narrow gap remains.
                const Vec2 foot = along(0.06 + 0.11 * i, 0.0);
                painter.fill_polygon(
                    std::vector<Vec2>{foot + Vec2{-3.0, 0.0}, foot + Vec2{-3.0, -height * 0.82},
                                      foot + Vec2{0.0, -height}, foot + Vec2{3.0, -height * 0.82},
                                      foot + Vec2{3.0, 0.0}},
                    i % 2 == 0 ? look.color : darken(look.color, 0.08));
            }
            // Painted after the pickets, so the rails pass in front of them.
            for (const double rise : {0.3, 0.65}) {
                const Vec2 rail[] = {along(0.0, rise), along(1.0, rise)};
                painter.stroke_polyline(rail, 4.0, darken(look.color, 0.2));
            }
            break;
        case FenceStyle::CORRAL:
            for (const double rise : {0.3, 0.6, 0.9}) {
                const Vec2 rail[] = {along(0.0, rise), along(1.0, rise)};
                painter.stroke_polyline(rail, 6.0, look.color);
            }
            break;
        case FenceStyle::CONCRETE:
            painter.fill_polygon(
                std::vector<Vec2>{along(0.0, 0.0), along(0.0, 1.0), along(1.0, 1.0), along(1.0, 0.0)},
                look.color);
            // This lighter strip, offset up and to the right, gives the wall its thickness.
            painter.fill_polygon(std::vector<Vec2>{along(0.0, 1.0), along(0.0, 1.0) + Vec2{4.0, -4.0},
                                                   along(1.0, 1.0) + Vec2{4.0, -4.0}, along(1.0, 1.0)},
                                 lighten(look.color, 0.2));
            for (const double t : {0.33, 0.66}) {
                const Vec2 seam[] = {along(t, 0.05), along(t, 0.95)};
                painter.stroke_polyline(seam, 1.2, darken(look.color, 0.2));
            }
            break;
        case FenceStyle::STEEL:
            // Starts at 1 and stops at 11, since the ends of the run belong to the posts.
            for (int i = 1; i < 12; ++i) {
                const Vec2 bar[] = {along(i / 12.0, 0.05), along(i / 12.0, 0.95)};
                painter.stroke_polyline(bar, 1.8, look.color);
            }
            for (const double rise : {0.06, 0.95}) {
                const Vec2 rail[] = {along(0.0, rise), along(1.0, rise)};
                painter.stroke_polyline(rail, 3.5, look.color);
            }
            break;
    }
    // The posts come last to hide the ends of rails and walls, and rise 6 above the fence. The
    // darker strip on each ends flush with the post's right edge, away from the light.
    for (const Vec2 foot : {near_foot, far_foot}) {
        painter.fill_polygon(rounded_rect(foot + Vec2{-4.0, -height - 6.0}, {8.0, height + 6.0}, 1.5),
                             look.post_color);
        painter.fill_polygon(rounded_rect(foot + Vec2{1.0, -height - 6.0}, {3.0, height + 6.0}, 1.0),
                             darken(look.post_color, 0.18));
    }
}

}  // namespace

engine::Image make_icon(const TerrainLook& look, int size) {
    // The callback captures by reference, so it is valid only while this call runs.
    return draw_icon(size, darken(look.color, 0.5), [&](ImagePainter& painter) {
        tile(painter, look.color, look.color);
        terrain_marks(painter, look);
    });
}

engine::Image make_icon(const PathLook& look, int size) {
    return draw_icon(size, darken(look.edge_color, 0.5), [&](ImagePainter& painter) {
        tile(painter, look.color, look.edge_color);
        path_marks(painter, look);
    });
}

engine::Image make_icon(const LakeLook& look, int size) {
    return draw_icon(size, darken(look.shore, 0.5), [&](ImagePainter& painter) { lake(painter, look); });
}

engine::Image make_icon(const FenceLook& look, int size) {
    return draw_icon(size, darken(look.post_color, 0.55),
                     [&](ImagePainter& painter) { fence(painter, look); });
}

}  // namespace zoo
